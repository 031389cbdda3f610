# Lagrange: the examples, extrapolation, any order of x values, equal x values.
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
type Text1(0) 4
click cmdINPUT
type Text1(1) 7
type Text1(2) 1
type Text1(3) 4
type Text1(4) 2
type Text1(5) 343
type Text1(6) 1
type Text1(7) 64
type Text1(8) 8
type Text1(9) 1.4
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.744"
type Text1(9) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="27"
type Text1(9) 10
click cmdFIND
show Label5 Text
> Label5 (label): Text="1000"
type Text1(9) 2
click cmdFIND
show Label5 Text
> Label5 (label): Text="8"
say -- two equal x values are refused, also when x is one of them
> -- two equal x values are refused, also when x is one of them
type Text1(3) 7
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
type Text1(9) 7
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
show Label5 Text
> Label5 (label): Text="8"
say -- a sum beyond the Single range
> -- a sum beyond the Single range
type Text1(3) 4
type Text1(5) 3e38
type Text1(9) 100
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="8"
