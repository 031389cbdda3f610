# CURVE played on reference datasets copied whole into the folder: certified coefficients come
# out to their digits, and the statistics line names the residual standard deviation.
file lsqpoly.txt < ../tests/data/Wampler1.lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1 1 1 1 1 1"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 1    RSS = 0 with 15 degrees of freedom    residual standard deviation = 0"
show LabelSCALED Visible
> LabelSCALED (label): Visible=False
file lsqpoly.txt < ../tests/data/Wampler5.lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1 1 1 1 1 1"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 0.0022466892157494    RSS = 8.3554268E+15 with 15 degrees of freedom    residual standard deviation = 23601450.2379268"
file lsqpoly.txt < ../tests/data/Filip.lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="-0.0000402962525080401 -0.00246781078275477 -0.0670191154593405 -1.06221498588946 -10.8753180355342 -75.1242017393753 -354.478233703347 -1127.97394098371 -2316.37108160892 -2772.17959193341 -1467.48961422979"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = 0.99672741618562    RSS = 0.000795851382172939 with 71 degrees of freedom    residual standard deviation = 0.00334801051324543"
show LabelSCALED Visible
> LabelSCALED (label): Visible=False

say x^3 - 3x on x = 1000 ... 1020: exact coefficients, zeros below their uncertainty shown as 0
> x^3 - 3x on x = 1000 ... 1020: exact coefficients, zeros below their uncertainty shown as 0
file lsqpoly.txt < ../tests/data/cubic-far.lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1 0 -3 0"
show LabelSCALED Visible
> LabelSCALED (label): Visible=False

say x^5 - x near x = 1E4, its y rounded near 1E20: digits lost in the conversion are not shown
> x^5 - x near x = 1E4, its y rounded near 1E20: digits lost in the conversion are not shown
file lsqpoly.txt < ../tests/data/quintic-far.lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="1.135716095275 -6791.91556758 135960620.349 -1360830223190 6.8102758657E+15 -1.36328105385E+19"
show LabelSCALED Visible Text
> LabelSCALED (label): Visible=True Text="These powers of x lose digits. Exact in t = (x − 10010)/10, highest power first: 113571.609527458 500506750.009178 1002000984204.69 1.00300300099601E+15 5.02003002000503E+17 1.005010010005E+20"

say a constant y: the slope is 0, not rounding noise
> a constant y: the slope is 0, not rounding noise
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 5
type Text1(5) 5
type Text1(6) 5
type Text1(7) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 5
>   | 2
>   | 5
>   | 3
>   | 5
>   | 1
> start "Support\CURVE.exe" 2
open CURVE
> window frmCURVE shown "Curve Fit"
show TextCOEF Text
> TextCOEF (textbox): Text="0 5"
show LabelSTATS Text
> LabelSTATS (label): Text="R² = undefined (every y is the same)    RSS = 0 with 1 degree of freedom    residual standard deviation = 0"

say a file that is not there
> a file that is not there
file lsqpoly.txt < ../tests/data/no-such-file.txt
> script error: cannot read ../tests/data/no-such-file.txt
