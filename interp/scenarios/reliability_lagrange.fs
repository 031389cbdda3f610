# LAGRANGE: a product or a sum beyond its range is reported by the failure trap; two equal x
# values are refused before any division. The boxes and the last result stay, and Find
# answers again on good data.
include order3.steps
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
type Text1(0) 3
click cmdINPUT
rows find
"order 3: y = x^2 at 1, 2, 4" 1 2 4 1 4 16 1.2
> order 3: y = x^2 at 1, 2, 4
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"a term beyond the Double range: y = 1E308 and x far outside" 1 2 4 1E308 4 16 1000
> a term beyond the Double range: y = 1E308 and x far outside
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1E308"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"a sum beyond the Single range: y = 1E38 at x = -3, where its weight is 35/3" 1 2 4 1E38 4 16 -3
> a sum beyond the Single range: y = 1E38 at x = -3, where its weight is 35/3
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1E38"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"two equal x values: refused, nothing divided" 1 2 2 1 4 16 -3
> two equal x values: refused, nothing divided
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"the same window answers again (x = -3 shows the Single rounding of the sum)" 1 2 4 1 4 16 -3
> the same window answers again (x = -3 shows the Single rounding of the sum)
> Label5 (label): Text="9.000001"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"and at x = 3" 1 2 4 1 4 16 3
> and at x = 3
> Label5 (label): Text="9"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
end
