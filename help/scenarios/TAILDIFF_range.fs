# TAILDIFF.md: the refusals of Newton's forward formula with the start and the end exchanged: with
# x = 1, 2, 3, 4 (y = x^3) an x from 2 to 5 is answered.
define four
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 64
end
define at
click cmdFIND
show Label5 Text
end
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
do four
type Text1(9) 5
do at
> Label5 (label): Text="125"
type Text1(9) 5.01
do at
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
> Label5 (label): Text="125"
type Text1(9) 2
do at
> Label5 (label): Text="8"
type Text1(9) 1.99
do at
> msgbox 64 "Range Error" "In Newton's Backward Interpolation the interpolated value of x must be in the ending neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Forward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="8"
type Text1(9) 1
do at
> msgbox 64 "Range Error" "In Newton's Backward Interpolation the interpolated value of x must be in the ending neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Forward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="8"
