# CURVE reads the file LSQPOLY wrote and shows the fit: coefficients, statistics and the series.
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
type Text1(7) 5
type Text1(8) 10
type Text1(9) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 4
>   | 0
>   | 1
>   | 1
>   | 2
>   | 2
>   | 5
>   | 3
>   | 10
>   | 2
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show frmCURVE Caption
> frmCURVE: Caption="Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1 0 1"
show LabelSCALED Visible Text
> LabelSCALED (label): Visible=False Text=""
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 1    RSS = 0 with 1 degree of freedom    residual standard deviation = 0"
show LabelMSG Text
> LabelMSG (label): Text=""
show PlotFIT
> PlotFIT (plot): Left=120 Top=120 Width=9000 Height=4080 Visible=True Titles="Least-squares polynomial" "x" "y" View=x -0.315..3.315 y 0.503875..11.418625 (auto) Series=["data" points &H00000000& n=4 (0, 1)..(3, 10), "p(x)" line &H000000FF& n=401 pieces=1 (-0.15, 1.0225)..(3.15, 10.9225)]
show PlotFIT Points:data
> PlotFIT (plot): Points:data=[(0, 1) (1, 2) (2, 5) (3, 10)]
show PlotRES Series
> PlotRES (plot): Series=["residuals" points &H00FF0000& n=4 (0, 0)..(3, 0), "zero" line &H00808080& n=2 pieces=1 (-0.15, 0)..(3.15, 0)]
say zoom and pan by keys through the model, then reset
> zoom and pan by keys through the model, then reset
key PlotFIT +
show PlotFIT View
> PlotFIT (plot): View=x 0.048..2.952 y 1.59535..10.32715
key PlotFIT l
show PlotFIT View
> PlotFIT (plot): View=x 0.3384..3.2424 y 1.59535..10.32715
key PlotFIT 0
show PlotFIT View
> PlotFIT (plot): View=x -0.315..3.315 y 0.503875..11.418625 (auto)
say export needs the on-screen view
> export needs the on-screen view
answer /no/such/folder/fit.png
click cmdPNG
> filedialog save "Export PNG" -> "/no/such/folder/fit.png"
> msgbox 48 "Export" "The picture could not be written to "/no/such/folder/fit.png"."
answer cancel
click cmdSVG
> filedialog save "Export SVG" -> ""

say noisy data: the least-squares line, its R² and residuals
> noisy data: the least-squares line, its R² and residuals
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 5
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 5
type Text1(6) 1.1
type Text1(7) 1.9
type Text1(8) 3.2
type Text1(9) 3.8
type Text1(10) 5.1
type Text1(11) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 5
>   | 1
>   | 1.1
>   | 2
>   | 1.9
>   | 3
>   | 3.2
>   | 4
>   | 3.8
>   | 5
>   | 5.1
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="0.99 0.0500000000000002"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 0.989200645942673    RSS = 0.107 with 3 degrees of freedom    residual standard deviation = 0.188856206322871"
show PlotRES Points:residuals
> PlotRES (plot): Points:residuals=[(1, 0.0599999999999999) (2, -0.13) (3, 0.18) (4, -0.21) (5, 0.0999999999999995)]

say order 10 over [1000, 1020]
> order 10 over [1000, 1020]
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 21
click cmdINPUT
type Text1(1) 1000
type Text1(2) 1001
type Text1(3) 1002
type Text1(4) 1003
type Text1(5) 1004
type Text1(6) 1005
type Text1(7) 1006
type Text1(8) 1007
type Text1(9) 1008
type Text1(10) 1009
type Text1(11) 1010
type Text1(12) 1011
type Text1(13) 1012
type Text1(14) 1013
type Text1(15) 1014
type Text1(16) 1015
type Text1(17) 1016
type Text1(18) 1017
type Text1(19) 1018
type Text1(20) 1019
type Text1(21) 1020
type Text1(22) 1
type Text1(23) 0
type Text1(24) 1
type Text1(25) 0
type Text1(26) 1
type Text1(27) 0
type Text1(28) 1
type Text1(29) 0
type Text1(30) 1
type Text1(31) 0
type Text1(32) 1
type Text1(33) 0
type Text1(34) 1
type Text1(35) 0
type Text1(36) 1
type Text1(37) 0
type Text1(38) 1
type Text1(39) 0
type Text1(40) 1
type Text1(41) 0
type Text1(42) 1
type Text1(43) 10
click cmdDRAW
> write "lsqpoly.txt"
>   | 21
>   | 1000
>   | 1
>   | 1001
>   | 0
>   | 1002
>   | 1
>   | 1003
>   | 0
>   | 1004
>   | 1
>   | 1005
>   | 0
>   | 1006
>   | 1
>   | 1007
>   | 0
>   | 1008
>   | 1
>   | 1009
>   | 0
>   | 1010
>   | 1
>   | 1011
>   | 0
>   | 1012
>   | 1
>   | 1013
>   | 0
>   | 1014
>   | 1
>   | 1015
>   | 0
>   | 1016
>   | 1
>   | 1017
>   | 0
>   | 1018
>   | 1
>   | 1019
>   | 0
>   | 1020
>   | 1
>   | 10
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelSCALED Visible Text
> LabelSCALED (label): Visible=False Text=""
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 0.160743904669874    RSS = 4.39610335649113 with 10 degrees of freedom    residual standard deviation = 0.663031172456555"
show LabelMSG Text
> LabelMSG (label): Text=""

say x values near both ends of the Double range: the curve is drawn over finite x, not NaN
> x values near both ends of the Double range: the curve is drawn over finite x, not NaN
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1E308
type Text1(2) -1E308
type Text1(3) 0
type Text1(4) 1
type Text1(5) 2
type Text1(6) 3
type Text1(7) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1E308
>   | 1
>   | -1E308
>   | 2
>   | 0
>   | 3
>   | 2
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=3 (1E+308, 1)..(0, 3), "p(x)" line &H000000FF& n=401 pieces=1 (-1.1E+308, 1.735)..(1.1E+308, 0.635)]
show PlotRES Series
> PlotRES (plot): Series=["residuals" points &H00FF0000& n=3 (1E+308, 0)..(0, 0), "zero" line &H00808080& n=2 pieces=1 (-1.1E+308, 0)..(1.1E+308, 0)]

say two equal large x values: the curve spans a share of x, where a unit either side would vanish
> two equal large x values: the curve spans a share of x, where a unit either side would vanish
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1E300
type Text1(2) 1E300
type Text1(3) 1
type Text1(4) 2
type Text1(5) 0
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1E300
>   | 1
>   | 1E300
>   | 2
>   | 0
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=2 (1E+300, 1)..(1E+300, 2), "p(x)" line &H000000FF& n=401 pieces=1 (9.5E+299, 1.5)..(1.05E+300, 1.5)]

say y = 1E300 x and y = 1E-300 x fit as y = x does: y is fitted in units of a power of two
> y = 1E300 x and y = 1E-300 x fit as y = x does: y is fitted in units of a power of two
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1E300
type Text1(5) 2E300
type Text1(6) 3E300
type Text1(7) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 1E300
>   | 2
>   | 2E300
>   | 3
>   | 3E300
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text=""
show TextCOEF Text
> TextCOEF (textbox): Text="1E+300 0"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 1    RSS = 0 with 1 degree of freedom    residual standard deviation = 0"
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=3 (1, 1E+300)..(3, 3E+300), "p(x)" line &H000000FF& n=401 pieces=1 (0.9, 9E+299)..(3.1, 3.1E+300)]
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1E-300
type Text1(5) 2E-300
type Text1(6) 3E-300
type Text1(7) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 1E-300
>   | 2
>   | 2E-300
>   | 3
>   | 3E-300
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1E-300 -1.10520612465889E-316"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 1    RSS = 4.58055230394931E-633 with 1 degree of freedom    residual standard deviation = 6.76797801218215E-317"
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=3 (1, 1E-300)..(3, 3E-300), "p(x)" line &H000000FF& n=401 pieces=1 (0.9, 9E-301)..(3.1, 3.1E-300)]
