# TAILDIFF: overflow in the backward differences and the series is reported by the failure
# trap; the boxes and the last result stay, and Find answers again on good data.
include order3.steps
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
type Text1(0) 3
click cmdINPUT
rows find
"order 3: y = x^2 at 1, 2, 3" 1 2 3 1 4 9 2.8
> order 3: y = x^2 at 1, 2, 3
> Label5 (label): Text="7.84"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
"a difference beyond the Double range: y = 1E308, -1E308, 1E308" 1 2 3 1E308 -1E308 1E308 2.8
> a difference beyond the Double range: y = 1E308, -1E308, 1E308
> failure 6 "Overflow"
> Label5 (label): Text="7.84"
> Text1(4) (textbox): Text="1E308"
> Text1(5) (textbox): Text="-1E308"
> Text1(6) (textbox): Text="1E308"
"x = -1E308, 0, 1E308: the range bound 1E308 + 1E308 is beyond the Double range" -1E308 0 1E308 1 4 9 2.8
> x = -1E308, 0, 1E308: the range bound 1E308 + 1E308 is beyond the Double range
> failure 6 "Overflow"
> Label5 (label): Text="7.84"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
end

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
