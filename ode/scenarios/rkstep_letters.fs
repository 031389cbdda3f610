# RKSTEP: constant letters of any script are one constant each, named as typed; characters the
# notation does not read are refused by name and position.
open RKSTEP
> window frmRKSTEP shown "RK4 Method"
type TextX0 0
type TextY0 0
type TextXEND 1
type TextN 10
say -- y' = α - β is -1: y(1) = -1
> -- y' = α - β is -1: y(1) = -1
type Textfx α-β
answer 1
answer 2
click cmdSOLVE
> inputbox "Give Input" "Enter the value of 'α'. You should input an integer or fraction number, otherwise you will get an error." -> "1"
> inputbox "Give Input" "Enter the value of 'β'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = -1 (10 steps of h = 0.1)"
show PlotY Titles
> PlotY (plot): Titles="y' = α-β" "x" "y"
say -- a Latin-1 letter and a letter beyond it
> -- a Latin-1 letter and a letter beyond it
type Textfx é*ж
answer 2
answer 3
click cmdSOLVE
> inputbox "Give Input" "Enter the value of 'é'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'ж'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 6 (10 steps of h = 0.1)"
say -- a comma, a control character, a parse error naming the letter as typed
> -- a comma, a control character, a parse error naming the letter as typed
type Textfx 1,5*y
click cmdSOLVE
> msgbox 48 "Error In Expression" "Error in f(x, y) at position 2: found ','. Use a point for decimals: 1.5, not 1,5."
type Textfx 
paste Textfx y\r
click cmdSOLVE
> msgbox 48 "Error In Expression" "Error in f(x, y) at position 2: found the invisible character U+000D, which is neither a letter, a digit, an operator nor a bracket"
type Textfx (α
click cmdSOLVE
> msgbox 48 "Error In Expression" "Error in f(x, y) = (α at position 3: expected ')', found the end"
say -- pi is the number, in f and in x0, x end and h
> -- pi is the number, in f and in x0, x end and h
type Textfx cos(x)*pi/2
type TextX0 -pi/2
type TextY0 0
type TextXEND pi/2
type TextH pi/8
type TextN 
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="y(1.5707963267949) = 3.14161871474695 (8 steps of h = 0.392699081698724)"
