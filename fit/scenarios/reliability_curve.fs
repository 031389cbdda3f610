# CURVE: whatever "lsqpoly.txt" is (absent, empty, a folder, out of range) the window says why
# it draws nothing; an export that cannot be written is reported and the fit stays.
say no file
> no file
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="There is no file "lsqpoly.txt" here to read the points from."

say an empty file
> an empty file
file lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="The file is empty: it should start with the number of points."

say a folder where the file should be
> a folder where the file should be
rm lsqpoly.txt
mkdir lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="The file "lsqpoly.txt" could not be read."
show PlotFIT Series
> PlotFIT (plot): Series=[]
rm lsqpoly.txt

say a value beyond the Double range
> a value beyond the Double range
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 1E309
type Text1(4) 2
type Text1(5) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 1E309
>   | 2
>   | 2
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="Line 3 (y1) is not a number: "1E309"."

say values near the largest Double: the line fits, its powers of x pass the Double range
> values near the largest Double: the line fits, its powers of x pass the Double range
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 1E308
type Text1(4) -1E308
type Text1(5) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 1E308
>   | 2
>   | -1E308
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text=""
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=2 (1, 1E+308)..(2, -1E+308), "p(x)" line &H000000FF& n=401 pieces=1 (0.95, 1.1E+308)..(2.05, -1.1E+308)]
show TextCOEF Text
> TextCOEF (textbox): Text="-Infinity Infinity"
show LabelSCALED Text
> LabelSCALED (label): Text="These powers of x pass the Double range. Exact in t = (x − 1.5)/0.5, highest power first: -1E+308 0"

say a parabola through them: its coefficients pass the Double range, nothing is drawn
> a parabola through them: its coefficients pass the Double range, nothing is drawn
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 0
type Text1(2) 1
type Text1(3) 2
type Text1(4) 1.7E308
type Text1(5) -1.7E308
type Text1(6) 1.7E308
type Text1(7) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 0
>   | 1.7E308
>   | 1
>   | -1.7E308
>   | 2
>   | 1.7E308
>   | 2
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text="The values are too large to fit: the polynomial passes the Double range. Nothing is drawn."
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=3 (0, 1.7E+308)..(2, 1.7E+308)]

say a good fit; an export that cannot be written is a message (headless the plot has no
> a good fit; an export that cannot be written is a message (headless the plot has no
say picture to write, so every export takes that path) and the fit stays
> picture to write, so every export takes that path) and the fit stays
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text1(2) 3
type Text1(3) 2
type Text1(4) 4
type Text1(5) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1 1"
answer /no/such/folder/fit.png
click cmdPNG
> filedialog save "Export PNG" -> "/no/such/folder/fit.png"
> msgbox 48 "Export" "The picture could not be written to "/no/such/folder/fit.png"."
answer /no/such/folder/fit.svg
click cmdSVG
> filedialog save "Export SVG" -> "/no/such/folder/fit.svg"
> msgbox 48 "Export" "The picture could not be written to "/no/such/folder/fit.svg"."
answer cancel
click cmdPNG
> filedialog save "Export PNG" -> ""
show TextCOEF Text
> TextCOEF (textbox): Text="1 1"
show PlotFIT Series
> PlotFIT (plot): Series=["data" points &H00000000& n=2 (1, 2)..(3, 4), "p(x)" line &H000000FF& n=401 pieces=1 (0.9, 1.9)..(3.1, 4.1)]
