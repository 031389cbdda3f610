# LAGRANGE: a product or a sum beyond its range is reported by the failure trap; two equal x
# values are refused before any division. The boxes and the last result stay, and Find
# answers again on good data.
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 4
type Text1(4) 1
type Text1(5) 4
type Text1(6) 16
type Text1(7) 1.2
click cmdFIND
show Label5 Text
> Label5 (label): Text="1.44"

say a term beyond the Double range: y = 1E308 and x far outside
> a term beyond the Double range: y = 1E308 and x far outside
type Text1(4) 1E308
type Text1(7) 1000
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="1.44"
show Text1(4) Text
> Text1(4) (textbox): Text="1E308"

say a sum beyond the Single range: y = 1E38 at x = -3, where its weight is 35/3
> a sum beyond the Single range: y = 1E38 at x = -3, where its weight is 35/3
type Text1(4) 1E38
type Text1(7) -3
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="1.44"

say two equal x values: refused, nothing divided
> two equal x values: refused, nothing divided
type Text1(4) 1
type Text1(3) 2
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
show Label5 Text
> Label5 (label): Text="1.44"

say the same window answers again (x = -3 shows the Single rounding of the sum)
> the same window answers again (x = -3 shows the Single rounding of the sum)
type Text1(3) 4
click cmdFIND
show Label5 Text
> Label5 (label): Text="9.000001"
type Text1(7) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="9"
