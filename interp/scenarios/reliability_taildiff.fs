# TAILDIFF: overflow in the backward differences and the series is reported by the failure
# trap; the boxes and the last result stay, and Find answers again on good data.
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1
type Text1(5) 4
type Text1(6) 9
type Text1(7) 2.8
click cmdFIND
show Label5 Text
> Label5 (label): Text="7.84"

say a difference beyond the Double range: y = 1E308, -1E308, 1E308
> a difference beyond the Double range: y = 1E308, -1E308, 1E308
type Text1(4) 1E308
type Text1(5) -1E308
type Text1(6) 1E308
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="7.84"
show Text1(5) Text
> Text1(5) (textbox): Text="-1E308"

say x = -1E308, 0, 1E308: the range bound 1E308 + 1E308 is beyond the Double range
> x = -1E308, 0, 1E308: the range bound 1E308 + 1E308 is beyond the Double range
type Text1(1) -1E308
type Text1(2) 0
type Text1(3) 1E308
type Text1(4) 1
type Text1(5) 4
type Text1(6) 9
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="7.84"

say a fresh window: 1E308 among the data is large but finite, then the cubes at 1..4 at x = 3.6
> a fresh window: 1E308 among the data is large but finite, then the cubes at 1..4 at x = 3.6
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 1E308
type Text1(9) 3.6
click cmdFIND
show Label5 Text
> Label5 (label): Text="4.16E+307"
type Text1(8) 64
click cmdFIND
show Label5 Text
> Label5 (label): Text="46.656"

say refusals keep the result: x beyond the last step, x in the starting neighbourhood
> refusals keep the result: x beyond the last step, x in the starting neighbourhood
type Text1(9) 5.5
click cmdFIND
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
type Text1(9) 1
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Backward Interpolation the interpolated value of x must be in the ending neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Forward Interpolation or Lagrange Interpolation."
show Label5 Text
> Label5 (label): Text="46.656"
