# Newton's forward interpolation: its refusals in their order and the results it shows.
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 4
type Text1(4) 7
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 64
say -- the spacing is tested before the x box is looked at
> -- the spacing is tested before the x box is looked at
click cmdFIND
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
say -- a step beyond the Single range fails before the empty x box is looked at
> -- a step beyond the Single range fails before the empty x box is looked at
type Text1(1) 0
type Text1(2) 1E39
type Text1(3) 2E39
type Text1(4) 3E39
click cmdFIND
> failure 6 "Overflow"
say -- a step that a Single holds only as a subnormal is not equidistant
> -- a step that a Single holds only as a subnormal is not equidistant
type Text1(1) 1E-40
type Text1(2) 2E-40
type Text1(3) 3E-40
type Text1(4) 4E-40
click cmdFIND
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
click cmdFIND
> msgbox 48 "Type Mismatch Error" "The value of 'x' for interpolation is empty or required integer or fraction number."
type Text1(9) -0.5
click cmdFIND
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
type Text1(9) 3.1
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
show Label5 Visible
> Label5 (label): Visible=False
say -- the examples: row 0, halfway starts at row 1, x(m), one step under x(0)
> -- the examples: row 0, halfway starts at row 1, x(m), one step under x(0)
type Text1(9) 1.4
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.744"
type Text1(9) 1.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="5.25"
type Text1(9) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="27"
type Text1(9) 0
click cmdFIND
show Label5 Text
> Label5 (label): Text="0"
say -- a changed y value: the whole table is built again
> -- a changed y value: the whole table is built again
type Text1(8) 65
type Text1(9) 1.4
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.808"
say -- two equal x values are a zero step
> -- two equal x values are a zero step
type Text1(2) 1
click cmdFIND
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
say -- steps of a tenth are equidistant; the step is held as a Single (0.100000001490116)
> -- steps of a tenth are equidistant; the step is held as a Single (0.100000001490116)
type Text1(1) 0
type Text1(2) 0.1
type Text1(3) 0.2
type Text1(4) 0.3
type Text1(5) 0
type Text1(6) 0.01
type Text1(7) 0.04
type Text1(8) 0.09
type Text1(9) 0.04
click cmdFIND
show Label5 Text
> Label5 (label): Text="0.00159999995231629"
say -- descending x values: every x is refused
> -- descending x values: every x is refused
type Text1(1) 4
type Text1(2) 3
type Text1(3) 2
type Text1(4) 1
type Text1(9) 2
click cmdFIND
> msgbox 64 "Range Error" "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, Which is not supported here."
type Text1(9) 6
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."

open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
say -- fifteen points compute: the series ends with the last difference of the starting row
> -- fifteen points compute: the series ends with the last difference of the starting row
type Text1(0) 15
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 5
type Text1(6) 6
type Text1(7) 7
type Text1(8) 8
type Text1(9) 9
type Text1(10) 10
type Text1(11) 11
type Text1(12) 12
type Text1(13) 13
type Text1(14) 14
type Text1(15) 15
type Text1(16) 1
type Text1(17) 8
type Text1(18) 27
type Text1(19) 64
type Text1(20) 125
type Text1(21) 216
type Text1(22) 343
type Text1(23) 512
type Text1(24) 729
type Text1(25) 1000
type Text1(26) 1331
type Text1(27) 1728
type Text1(28) 2197
type Text1(29) 2744
type Text1(30) 3375
type Text1(31) 1.2
click cmdFIND
show Label5 Text
> Label5 (label): Text="1.728"
type Text1(31) 8
click cmdFIND
show Label5 Text
> Label5 (label): Text="512"
type Text1(31) 8.5
click cmdFIND
> msgbox 64 "Range Error" "In Newton's Forward Interpolation the interpolated value of x must be in the starting neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's Backward Interpolation or Lagrange Interpolation."
show Label5 Text
> Label5 (label): Text="512"
