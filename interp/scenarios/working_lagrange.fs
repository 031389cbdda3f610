# The working behind the value: the table the method used, kept with the value shown.
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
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
> Label5 (label): Text="3.375"
steps
> frmLAGRANGE steps: 4 rows
>   note: Each term yᵢ·Lᵢ(x) at x = 1.5; the last sum is the value.
>   | i | x | y | L(x) | y·L(x) | sum
>   | 1 | 1 | 1 | 0.3125 | 0.3125 | 0.3125
>   | 2 | 2 | 8 | 0.9375 | 7.5 | 7.8125
>   | 3 | 3 | 27 | -0.3125 | -8.4375 | -0.625
>   | 4 | 4 | 64 | 0.0625 | 4 | 3.375
say -- F2: the Working window beside the window, with the table and the picture of the points, the polynomial and the asked x
> -- F2: the Working window beside the window, with the table and the picture of the points, the polynomial and the asked x
press F2
> window frmWORKING shown "Working — Lagrange Interpolation"
show frmWORKING Caption
> frmWORKING: Caption="Working — Lagrange Interpolation"
show LabelNOTE Text
> LabelNOTE (label): Text="Each term yᵢ·Lᵢ(x) at x = 1.5; the last sum is the value."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","x","y","L(x)","y·L(x)","sum"] Rows=4 | 1 1 1 0.3125 0.3125 0.3125 | 2 2 8 0.9375 7.5 7.8125 | 3 3 27 -0.3125 -8.4375 -0.625 | 4 4 64 0.0625 4 3.375
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Lagrange Interpolation" "x" "y" Series=["p(x)" line &H00C00000& n=401 pieces=1 (1, 1)..(4, 64), "points of the series" points &H000000C0& n=4 (1, 1)..(4, 64), "asked x" points &H00008000& n=1 (1.5, 3.375)..(1.5, 3.375)]
