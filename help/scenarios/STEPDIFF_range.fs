# STEPDIFF.md, Refusals: an x down to one step below the first x is answered, below that it is out
# of range; the first half of the table ends at the x numbered m + 1, m = (n - 1)/2 rounded (a
# half to the even one), and any x above it, the last x included, gets the starting-
# neighbourhood message. The table is y = x^3 at x = 1, 2, ..., n.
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
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
do four
say one step below the first x, and a little more
> one step below the first x, and a little more
type Text1(9) 0
do at
> Label5 (label): Text="0"
type Text1(9) -0.01
do at
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
> Label5 (label): Text="0"
say the 3rd x of 4 points ends the first half
> the 3rd x of 4 points ends the first half
type Text1(9) 3
do at
> Label5 (label): Text="27"
type Text1(9) 3.01
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="27"
say the last x and beyond
> the last x and beyond
type Text1(9) 4
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="27"
type Text1(9) 5
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="27"
say 2 points: the 1st x only
> 2 points: the 1st x only
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 1
type Text1(4) 8
type Text1(5) 1
do at
> Label5 (label): Text="1"
type Text1(5) 1.5
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="1"
say 6 points: the 3rd x (m = 2.5 rounds to 2)
> 6 points: the 3rd x (m = 2.5 rounds to 2)
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) 6
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 5
type Text1(6) 6
type Text1(7) 1
type Text1(8) 8
type Text1(9) 27
type Text1(10) 64
type Text1(11) 125
type Text1(12) 216
type Text1(13) 3
do at
> Label5 (label): Text="27"
type Text1(13) 3.5
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="27"
say 8 points: the 5th x (m = 3.5 rounds to 4)
> 8 points: the 5th x (m = 3.5 rounds to 4)
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) 8
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 5
type Text1(6) 6
type Text1(7) 7
type Text1(8) 8
type Text1(9) 1
type Text1(10) 8
type Text1(11) 27
type Text1(12) 64
type Text1(13) 125
type Text1(14) 216
type Text1(15) 343
type Text1(16) 512
type Text1(17) 5
do at
> Label5 (label): Text="125"
type Text1(17) 5.5
do at
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
> Label5 (label): Text="125"
