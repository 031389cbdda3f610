# CURVE says plainly why it draws nothing, whatever the file holds.
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="There is no file "lsqpoly.txt" here to read the points from."
show PlotFIT Series
> PlotFIT (plot): Series=[]
show TextCOEF Text
> TextCOEF (textbox): Text=""
file lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="The file is empty: it should start with the number of points."
file lsqpoly.txt abc
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="Line 1 should be the number of points, a whole number, but it is "abc"."
file lsqpoly.txt 3
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="The file should hold 8 lines for 3 points, but it holds 1."

say fewer distinct x values than the order plus one: the points, no curve
> fewer distinct x values than the order plus one: the points, no curve
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 1
type Text1(3) 2
type Text1(4) 5
type Text1(5) 6
type Text1(6) 7
type Text1(7) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 5
>   | 1
>   | 6
>   | 2
>   | 7
>   | 2
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="A polynomial of order 2 needs at least 3 different x values; the file has 2. Nothing is drawn."
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=3 (1, 5)..(2, 7)]
show TextCOEF Text
> TextCOEF (textbox): Text=""

say x values a rounding apart: the fit is not unique
> x values a rounding apart: the fit is not unique
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 1.000000000000001
type Text1(3) 1.000000000000002
type Text1(4) 2
type Text1(5) 1
type Text1(6) 2
type Text1(7) 3
type Text1(8) 4
type Text1(9) 3
click cmdDRAW
> write "lsqpoly.txt"
>   | 4
>   | 1
>   | 1
>   | 1.000000000000001
>   | 2
>   | 1.000000000000002
>   | 3
>   | 2
>   | 4
>   | 3
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="Warning: the fit is not unique. The x values are too close together for order 3 (numerical rank 2 of 4), so no curve is drawn."
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=4 (1, 1)..(2, 4)]

say values whose squares overflow: fitted in units of a power of two, RSS beyond the Double range
> values whose squares overflow: fitted in units of a power of two, RSS beyond the Double range
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1e300
type Text1(5) -1e300
type Text1(6) 1e300
type Text1(7) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 1e300
>   | 2
>   | -1e300
>   | 3
>   | 1e300
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text=""
show TextCOEF Text
> TextCOEF (textbox): Text="0 3.33333333333333E+299"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = -1.24381084843059E-31    RSS = 2.66666666666667E+600 with 1 degree of freedom    residual standard deviation = 1.63299316185545E+300"

say a count of 0
> a count of 0
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 0
click cmdINPUT
type Text1(1) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 0
>   | 2
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="A polynomial of order 2 needs at least 3 different x values; the file has 0. Nothing is drawn."

say order 0 needs one x value, said in the singular
> order 0 needs one x value, said in the singular
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 0
click cmdINPUT
type Text1(1) 0
click cmdDRAW
> write "lsqpoly.txt"
>   | 0
>   | 0
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="A polynomial of order 0 needs at least 1 different x value; the file has 0. Nothing is drawn."
