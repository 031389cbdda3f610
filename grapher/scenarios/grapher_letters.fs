# GRAPHER: constant letters of any script are one constant each, named as typed and kept by
# letter between plots; characters the notation does not read are refused by name.
open GRAPHER
> window frmGRAPHER shown "Grapher"
type TextFROM -1
type TextTO 1
say -- α - β is a line at -1, not 0
> -- α - β is a line at -1, not 0
type Textfx α-β
answer 1
answer 2
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'α'. You should input an integer or fraction number, otherwise you will get an error." -> "1"
> inputbox "Give Input" "Enter the value of 'β'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show PlotF Titles Series
> PlotF (plot): Titles="f(x) = α-β" "x" "f(x)" Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-1, -1)..(1, -1)]
say -- β kept from the last plot, γ asked
> -- β kept from the last plot, γ asked
type Textfx β*x+γ
answer 5
click cmdPLOT
> inputbox "Give Input" "Enter the value of 'γ'. You should input an integer or fraction number, otherwise you will get an error." -> "5"
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-1, 3)..(1, 7)]
show LabelMSG Text
> LabelMSG (label): Text="As before: β = 2 (empty the f(x) box to give new values)."
say -- a comma, a sign the notation does not use
> -- a comma, a sign the notation does not use
type Textfx 1,5x
click cmdPLOT
> msgbox 48 "Grapher" "Error in f(x) at position 2: found ','. Use a point for decimals: 1.5, not 1,5."
type Textfx 2×x
click cmdPLOT
> msgbox 48 "Grapher" "Error in f(x) at position 2: found '×': a product is written *"
say -- pi is the number, in f(x) and in the range
> -- pi is the number, in f(x) and in the range
type Textfx sin(x)+pi
type TextFROM -pi
type TextTO 2*pi
click cmdPLOT
show PlotF Series
> PlotF (plot): Series=["f(x)" line &H00C00000& n=2001 pieces=1 (-3.14159265358979, 3.14159265358979)..(6.28318530717959, 3.14159265358979)]
