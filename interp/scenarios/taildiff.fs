# Newton's backward interpolation end to end: the same window, its refusals and results.
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
show frmTAILDIFF Caption Width Height
> frmTAILDIFF: Caption="Newton's Backward Interpolation" Width=5085 Height=2790
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 4
type Text1(4) 5
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 64
click cmdFIND
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
type Text1(3) 3
type Text1(4) 4
click cmdFIND
> msgbox 48 "Type Mismatch Error" "The value of 'x' for interpolation is empty or required integer or fraction number."
say -- beyond one step over the end, and below the ending neighbourhood
> -- beyond one step over the end, and below the ending neighbourhood
type Text1(9) 5.01
click cmdFIND
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
type Text1(9) 1.99
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Backward Interpolation the interpolated value of x must be in the ending neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Forward Interpolation or Lagrange Interpolation."
show Label5 Visible
> Label5 (label): Visible=False
say -- near the end, at the end, one step over it, at x(n - 1 - m), halfway before the end
> -- near the end, at the end, one step over it, at x(n - 1 - m), halfway before the end
type Text1(9) 3.6
click cmdFIND
show frmTAILDIFF Width Height
> frmTAILDIFF: Width=7165 Height=3390
show Label5 Text
> Label5 (label): Text="46.656"
show cmdEXIT Left Top Visible
> cmdEXIT (button): Left=4775 Top=120 Visible=True
type Text1(9) 4
click cmdFIND
show Label5 Text
> Label5 (label): Text="64"
type Text1(9) 5
click cmdFIND
show Label5 Text
> Label5 (label): Text="125"
type Text1(9) 2
click cmdFIND
show Label5 Text
> Label5 (label): Text="8"
type Text1(9) 3.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="41"
say -- a zero step
> -- a zero step
type Text1(3) 2
click cmdFIND
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
say -- descending x values are refused
> -- descending x values are refused
type Text1(1) 4
type Text1(2) 3
type Text1(3) 2
type Text1(4) 1
type Text1(9) 2
click cmdFIND
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
type Text1(9) -5
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Backward Interpolation the interpolated value of x must be in the ending neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Forward Interpolation or Lagrange Interpolation."
show Label5 Text
> Label5 (label): Text="41"
click cmdEXIT
> end
