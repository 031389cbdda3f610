# Divided differences: the examples, equal x values, and x beyond the last midpoint.
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 4
type Text1(4) 7
type Text1(5) 1
type Text1(6) 8
type Text1(7) 64
type Text1(8) 343
say -- below the first x, row 0, halfway starts at the later x, row 2
> -- below the first x, row 0, halfway starts at the later x, row 2
type Text1(9) 0
click cmdFIND
show Label5 Text
> Label5 (label): Text="0"
type Text1(9) 1.4
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.744"
type Text1(9) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="-29"
type Text1(9) 5
click cmdFIND
show Label5 Text
> Label5 (label): Text="157"
say -- beyond the midpoint of the last two x values the last two points still make a line
> -- beyond the midpoint of the last two x values the last two points still make a line
type Text1(9) 6
click cmdFIND
show Label5 Text
> Label5 (label): Text="250"
type Text1(9) 100
click cmdFIND
show Label5 Text
> Label5 (label): Text="8992"
say -- two equal x values are refused before anything is computed
> -- two equal x values are refused before anything is computed
type Text1(4) 2
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
show Label5 Text
> Label5 (label): Text="8992"
say -- equal only once stored as Singles
> -- equal only once stored as Singles
type Text1(4) 2.00000001
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
say -- out of order: the polynomial through every point
> -- out of order: the polynomial through every point
type Text1(1) 7
type Text1(2) 1
type Text1(3) 4
type Text1(4) 2
type Text1(5) 343
type Text1(6) 1
type Text1(7) 64
type Text1(8) 8
type Text1(9) 5
click cmdFIND
show Label5 Text
> Label5 (label): Text="125"
say -- y values too large for a Single
> -- y values too large for a Single
type Text1(5) 1e39
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="125"
say -- the value is stored as it is read: the failure comes before the later boxes are looked at
> -- the value is stored as it is read: the failure comes before the later boxes are looked at
type Text1(9)
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="125"
type Text1(5) 343
type Text1(1) 1e39
type Text1(3)
click cmdFIND
> failure 6 "Overflow"
say -- LAGRANGE holds Doubles: the same boxes get the field message
> -- LAGRANGE holds Doubles: the same boxes get the field message
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1e39
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'x-set' is empty or required integer or fraction number."
