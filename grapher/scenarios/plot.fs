# GRAPHER: typing f(x), its constants, the range checks and the gaps where f is undefined.
open GRAPHER
> window frmGRAPHER shown "Grapher"
click cmdPLOT
> msgbox 48 "Grapher" "Type a function of x to plot."
type Textfx 2*x+
click cmdPLOT
> msgbox 48 "Grapher" "Error in f(x) = 2*x+ at position 5: expected x, a digit, a constant, a function or '(', found the end"
type Textfx X^2 - 1
click cmdPLOT
> msgbox 48 "Type Mismatch Error" "The left end of the x range is empty or not a number."
type TextFROM -2
click cmdPLOT
> msgbox 48 "Type Mismatch Error" "The right end of the x range is empty or not a number."
type TextTO abc
click cmdPLOT
> msgbox 48 "Type Mismatch Error" "The right end of the x range is empty or not a number."
type TextTO -2
click cmdPLOT
> msgbox 0 "Range Error" "The right end of the x range must be greater than the left end."
type TextTO 1e999
click cmdPLOT
> msgbox 0 "Range Error" "The right end of the x range is too large."
type TextFROM -1e308
type TextTO 1e308
click cmdPLOT
> msgbox 0 "Range Error" "The x range is too wide to be drawn."
type TextFROM -2
type TextTO 2
click cmdPLOT
show PlotF
> PlotF (plot): Left=120 Top=600 Width=9000 Height=5760 Visible=True Titles="f(x) = x^2-1" "x" "f(x)" View=x -2..2 y -1.2..3.2 (auto) Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-2, 3)..(2, 3)]
show LabelMSG Text
> LabelMSG (label): Text=""

say constants asked with the suite's prompt; a wrong answer stops
> constants asked with the suite's prompt; a wrong answer stops
type Textfx a*x+b
answer 2
answer 1/2
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'b'. You should input an integer or fraction number, otherwise you will get an error." -> "1/2"
> msgbox 48 "Type Mismatch Error" "The value of 'b' is empty or not an integer or fraction number."
answer 2
answer -1
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'b'. You should input an integer or fraction number, otherwise you will get an error." -> "-1"
show PlotF Titles Series View
> PlotF (plot): Titles="f(x) = a*x+b" "x" "f(x)" Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-2, -5)..(2, 3)] View=x -2..2 y -5.4..3.4 (auto)
say the values are kept: the same function plots again at once, a new letter alone is asked
> the values are kept: the same function plots again at once, a new letter alone is asked
click cmdPLOT
show LabelMSG Text
> LabelMSG (label): Text="As before: a = 2, b = -1 (empty the f(x) box to give new values)."
type Textfx a*x+c
answer 5
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'c'. You should input an integer or fraction number, otherwise you will get an error." -> "5"
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-2, 1)..(2, 9)]
say ordinary numbers: fractions and numbers of several digits
> ordinary numbers: fractions and numbers of several digits
type Textfx x^2/10+1.5*x-12
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-2, -14.6)..(2, -8.6)]
say an emptied function box forgets them
> an emptied function box forgets them
type Textfx 
type Textfx a*x+b
answer cancel
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> ""
> msgbox 48 "Type Mismatch Error" "The value of 'a' is empty or not an integer or fraction number."

say ln of a negative leaves a gap
> ln of a negative leaves a gap
type Textfx lnx
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-2, NaN)..(2, 0.693147180559945)]
show LabelMSG Text
> LabelMSG (label): Text="f(x) is undefined at 1001 of 2001 sample points (first at x = -2: ln of a number that is not positive); the curve has gaps there."

say a pole breaks the line instead of joining its two sides
> a pole breaks the line instead of joining its two sides
type Textfx 1/(x-c)
answer 0.3
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'c'. You should input an integer or fraction number, otherwise you will get an error." -> "0.3"
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2002 pieces=2 (-2, -0.434782608695652)..(2, 0.588235294117647)]
show LabelMSG Text
> LabelMSG (label): Text="The curve is broken at 1 pole."
type Textfx 1/(x-1)
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=2 (-2, -0.333333333333333)..(2, 1)]
show LabelMSG Text
> LabelMSG (label): Text="f(x) is undefined at 1 of 2001 sample points (first at x = 1: division by zero); the curve has gaps there."
type Textfx tanx
type TextFROM 0
type TextTO 5
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2003 pieces=3 (0, 0)..(5, -3.38051500624659)]
show LabelMSG Text
> LabelMSG (label): Text="The curve is broken at 2 poles."

say undefined everywhere
> undefined everywhere
type Textfx ln(0-x^2-1)
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=[]
show LabelMSG Text
> LabelMSG (label): Text="f(x) is undefined everywhere from 0 to 5: ln of a number that is not positive. Nothing is drawn."

say zoom by keys and reset to the home view
> zoom by keys and reset to the home view
type Textfx x^2
type TextFROM -2
type TextTO 2
click cmdPLOT
show PlotF View
> PlotF (plot): View=x -2..2 y -0.2..4.2 (auto)
key PlotF +
key PlotF a
show PlotF View
> PlotF (plot): View=x -1.92..1.28 y 0.24..3.76
click cmdRESET
show PlotF View
> PlotF (plot): View=x -2..2 y -0.2..4.2 (auto)
# A letter outside ASCII is one constant, asked for once by its own name, as the front ends do.
open GRAPHER
> window frmGRAPHER shown "Grapher"
type Textfx é*x
type TextFROM 0
type TextTO 1
answer 2
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'é'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (0, 0)..(1, 2)]
# A range in the subnormal numbers is sampled and viewed as any other (the screen test sees it
# drawn), and says nothing because nothing is wrong.
type Textfx x
type TextFROM 0
type TextTO 1e-310
click cmdPLOT
show LabelMSG Text
> LabelMSG (label): Text=""
show PlotF View Series
> PlotF (plot): View=x 0..9.99999999999997E-311 y -5.00000000000221E-312..1.05000000000002E-310 (auto) Series=["f(x)" line &H00C00000& n=2001 pieces=1 (0, 0)..(9.99999999999997E-311, 9.99999999999997E-311)]
