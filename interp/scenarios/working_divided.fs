# The working behind the value: the table the method used, kept with the value shown.
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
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
type Text1(9) 1.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="5.25"
steps
> frmDIVIDED steps: 4 rows
>   note: The divided differences; the series takes the points marked used, with the differences on row 2 as its coefficients.
>   | i | x | y | order 1 | order 2 | order 3 | used
>   | 1 | 1 | 1 | 7 | 6 | 1 | 
>   | 2 | 2 | 8 | 19 | 9 |  | yes
>   | 3 | 3 | 27 | 37 |  |  | yes
>   | 4 | 4 | 64 |  |  |  | yes
say -- F2: the Working window beside the window, with the table and the picture of the points, the polynomial and the asked x
> -- F2: the Working window beside the window, with the table and the picture of the points, the polynomial and the asked x
press F2
> window frmWORKING shown "Working — Interpolation-Divided Difference"
show frmWORKING Caption
> frmWORKING: Caption="Working — Interpolation-Divided Difference"
show LabelNOTE Text
> LabelNOTE (label): Text="The divided differences; the series takes the points marked used, with the differences on row 2 as its coefficients."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","x","y","order 1","order 2","order 3","used"] Rows=4 | 1 1 1 7 6 1  | 2 2 8 19 9  yes | 3 3 27 37   yes | 4 4 64    yes
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Interpolation-Divided Difference" "x" "y" Series=["p(x)" line &H00C00000& n=401 pieces=1 (1, 7)..(4, 64), "points of the series" points &H000000C0& n=3 (2, 8)..(4, 64), "other points" points &H00808080& n=1 (1, 1)..(1, 1), "asked x" points &H00008000& n=1 (1.5, 5.25)..(1.5, 5.25)]
