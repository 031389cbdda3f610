# DIVIDED: a divided difference beyond the Single range is reported by the failure trap; two
# equal x values are refused before any division; x beyond the data no longer runs off the
# table. The boxes and the last result stay, and Find answers again on good data.
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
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

say a divided difference beyond the Single range: y = 3E38, -3E38 one step apart
> a divided difference beyond the Single range: y = 3E38, -3E38 one step apart
type Text1(4) 3E38
type Text1(5) -3E38
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="1.44"
show Text1(4) Text
> Text1(4) (textbox): Text="3E38"
show Text1(5) Text
> Text1(5) (textbox): Text="-3E38"

say a typed y value beyond the Single range
> a typed y value beyond the Single range
type Text1(4) 1E39
click cmdFIND
> failure 6 "Overflow"
show Label5 Text
> Label5 (label): Text="1.44"

say two equal x values: refused, nothing divided
> two equal x values: refused, nothing divided
type Text1(4) 1
type Text1(5) 4
type Text1(2) 1
click cmdFIND
> msgbox 64 "Range Error" "Two x-data points are equal. Every x value must be different."
show Label5 Text
> Label5 (label): Text="1.44"

say the same window answers again
> the same window answers again
type Text1(2) 2
type Text1(7) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="10"

say x far beyond the data: the last two points, never a subscript failure
> x far beyond the data: the last two points, never a subscript failure
type Text1(7) 100
click cmdFIND
show Label5 Text
> Label5 (label): Text="592"

say x values not ascending: every point is used from row 0
> x values not ascending: every point is used from row 0
type Text1(1) 4
type Text1(3) 1
type Text1(4) 16
type Text1(6) 1
type Text1(7) 3
click cmdFIND
show Label5 Text
> Label5 (label): Text="9"
