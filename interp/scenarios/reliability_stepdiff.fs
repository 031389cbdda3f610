# STEPDIFF: overflow in the difference table and in the series is reported by the failure
# trap; the boxes and the last result stay, and Find answers again on good data. The mended
# faults: orders past the table, steps equal within rounding, 12 to 15 points.
include order3.steps
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) 3
click cmdINPUT
rows find
"order 3: y = x^2 at 1, 2, 3" 1 2 3 1 4 9 1.2
> order 3: y = x^2 at 1, 2, 3
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
"a difference beyond the Double range: y = 1E308, -1E308, 1E308" 1 2 3 1E308 -1E308 1E308 1.2
> a difference beyond the Double range: y = 1E308, -1E308, 1E308
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1E308"
> Text1(5) (textbox): Text="-1E308"
> Text1(6) (textbox): Text="1E308"
"a typed x value beyond the Double range" 1 2 3 1 4 9 1E309
> a typed x value beyond the Double range
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
"the same window answers again" 1 2 3 1 4 9 1.3
> the same window answers again
> Label5 (label): Text="1.69"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
"steps equal within rounding: 0, 0.1, 0.2 are equidistant" 0 0.1 0.2 1 4 9 0
> steps equal within rounding: 0, 0.1, 0.2 are equidistant
> Label5 (label): Text="1"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
"a zero step: not equidistant, no division by zero" 0 0 0.2 1 4 9 0
> a zero step: not equidistant, no division by zero
> msgbox 64 "Range Error" "x-data points are not equidistant. For this type of values you will have to call Lagrange's Interpolation."
> Label5 (label): Text="1"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="9"
end

say orders past the table, negative past the table, and 0 are refused
> orders past the table, negative past the table, and 0 are refused
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
type Text1(0) -16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) 0.4
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16 and greater than 0."
show cmdFIND Visible
> cmdFIND (button): Visible=False

say 15 points compute where the full series used to overflow: y = x^2 at 1..15
> 15 points compute where the full series used to overflow: y = x^2 at 1..15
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
type Text1(17) 4
type Text1(18) 9
type Text1(19) 16
type Text1(20) 25
type Text1(21) 36
type Text1(22) 49
type Text1(23) 64
type Text1(24) 81
type Text1(25) 100
type Text1(26) 121
type Text1(27) 144
type Text1(28) 169
type Text1(29) 196
type Text1(30) 225
type Text1(31) 1.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.25"
