# DIVIDED: a divided difference beyond the Single range is reported by the failure trap; two
# equal x values are refused before any division; x beyond the data no longer runs off the
# table. The boxes and the last result stay, and Find answers again on good data.
include order3.steps
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
type Text1(0) 3
click cmdINPUT
rows find
"order 3: y = x^2 at 1, 2, 4" 1 2 4 1 4 16 1.2
> order 3: y = x^2 at 1, 2, 4
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"a divided difference beyond the Single range: y = 3E38, -3E38 one step apart" 1 2 4 3E38 -3E38 16 1.2
> a divided difference beyond the Single range: y = 3E38, -3E38 one step apart
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="3E38"
> Text1(5) (textbox): Text="-3E38"
> Text1(6) (textbox): Text="16"
"a typed y value beyond the Single range" 1 2 4 1E39 -3E38 16 1.2
> a typed y value beyond the Single range
> failure 6 "Overflow"
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1E39"
> Text1(5) (textbox): Text="-3E38"
> Text1(6) (textbox): Text="16"
"two equal x values: refused, nothing divided" 1 1 4 1 4 16 1.2
> two equal x values: refused, nothing divided
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
> Label5 (label): Text="1.44"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"the same window answers again" 1 2 4 1 4 16 3
> the same window answers again
> Label5 (label): Text="10"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"x far beyond the data: the last two points, never a subscript failure" 1 2 4 1 4 16 100
> x far beyond the data: the last two points, never a subscript failure
> Label5 (label): Text="592"
> Text1(4) (textbox): Text="1"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="16"
"x values not ascending: every point is used from row 0" 4 2 1 16 4 1 3
> x values not ascending: every point is used from row 0
> Label5 (label): Text="9"
> Text1(4) (textbox): Text="16"
> Text1(5) (textbox): Text="4"
> Text1(6) (textbox): Text="1"
end
