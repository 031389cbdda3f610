# The working behind CURVE's fit: each point with its fitted value and residual.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 4
click cmdINPUT
type Text1(1) 0
type Text1(2) 1
type Text1(3) 2
type Text1(4) 3
type Text1(5) 1
type Text1(6) 2
type Text1(7) 2
type Text1(8) 5
type Text1(9) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 4
>   | 0
>   | 1
>   | 1
>   | 2
>   | 2
>   | 2
>   | 3
>   | 5
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
steps frmCURVE
> frmCURVE steps: 4 rows
>   note: Each residual is y minus the fitted value; their squares add up to the residual sum of squares.
>   | i | x | y | fitted | residual
>   | 1 | 0 | 1 | 0.7 | 0.3
>   | 2 | 1 | 2 | 1.9 | 0.1
>   | 3 | 2 | 2 | 3.1 | -1.1
>   | 4 | 3 | 5 | 4.3 | 0.7
say -- F2: the Working window beside CURVE, with the residual table and the residuals against x
> -- F2: the Working window beside CURVE, with the residual table and the residuals against x
press F2
> window frmWORKING shown "Working — Curve Fit"
show frmWORKING Caption
> frmWORKING: Caption="Working — Curve Fit"
show LabelNOTE Text
> LabelNOTE (label): Text="Each residual is y minus the fitted value; their squares add up to the residual sum of squares."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","x","y","fitted","residual"] Rows=4 | 1 0 1 0.7 0.3 | 2 1 2 1.9 0.1 | 3 2 2 3.1 -1.1 | 4 3 5 4.3 0.7
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Residuals" "x" "y - p(x)" Series=["residuals" points &H00FF0000& n=4 (0, 0.3)..(3, 0.7), "zero" line &H00808080& n=2 pieces=1 (-0.15, 0)..(3.15, 0)]
