# GRAPHER: values beyond the Double range, division by zero and ln of a negative are gaps, not
# failures; a constant or range end beyond the Double range is refused by a message; after
# each refusal the typed texts stay, the last curve is gone (it was not drawn from them), and
# Plot draws again.
open GRAPHER
> window frmGRAPHER shown "Grapher"
type Textfx x^2
type TextFROM -1
type TextTO 1
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-1, 1)..(1, 1)]

say exp(x) beyond the Double range and 1/x at its pole: gaps
> exp(x) beyond the Double range and 1/x at its pole: gaps
type Textfx exp(x)
type TextFROM 700
type TextTO 720
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (700, 1.014232054735E+304)..(720, NaN)]
show LabelMSG Text
> LabelMSG (label): Text="f(x) is undefined at 1022 of 2001 sample points (first at x = 709.79: overflow (a value beyond the Double range)); the curve has gaps there."
type Textfx 1/x
type TextFROM -1
type TextTO 1
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=2 (-1, -1)..(1, 1)]
show LabelMSG Text
> LabelMSG (label): Text="f(x) is undefined at 1 of 2001 sample points (first at x = 0: division by zero); the curve has gaps there."

say a constant beyond the Double range: refused, the last curve is gone
> a constant beyond the Double range: refused, the last curve is gone
type Textfx a*x
answer 1E309
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "1E309"
> msgbox 0 "Range Error" "The value of 'a' is too large."
show PlotF Series
> PlotF (plot): Series=[]
show Textfx Text
> Textfx (textbox): Text="a*x"

say a range end beyond the Double range: refused, the last curve is gone
> a range end beyond the Double range: refused, the last curve is gone
type Textfx x
type TextFROM -1E309
click cmdPLOT
> msgbox 0 "Range Error" "The left end of the x range is too large."
show PlotF Series
> PlotF (plot): Series=[]
show TextFROM Text
> TextFROM (textbox): Text="-1E309"

say the window draws again
> the window draws again
type TextFROM 0
type TextTO 2
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (0, 0)..(2, 2)]
