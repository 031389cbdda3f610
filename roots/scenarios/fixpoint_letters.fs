# FIXPOINT: constant letters of any script, shared between the equations; characters the
# notation does not read; an empty box asks for its equation; the messages name y (and z).
open FIXPOINT
> window frmFIXPOINT shown "Solution of Non Linear Equations(with more than 1 unknown)"
say -- one Greek constant in both equations, asked once
> -- one Greek constant in both equations, asked once
type Textg1 cos(y)/λ
type Textg2 sin(x)/λ+0.5
answer 2
click cmdFIND
> inputbox "Give Input" "Enter the value of 'λ'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.5).\nConverged after 25 iterations (estimated error 4.2E-11): x = 0.38615835406587, y = 0.68831622261775. The factor at the answer is 0.46."
say -- a comma
> -- a comma
type Textg2 sin(x)/2+0,5
click cmdFIND
> msgbox 48 "Error In Expression" "Error in g2 at position 11: found ','. Use a point for decimals: 1.5, not 1,5."
say -- an empty box names the unknowns it may use
> -- an empty box names the unknowns it may use
type Textg2 
click cmdFIND
> msgbox 48 "Error In Expression" "Type g2(x, y)."
select ComboUNKNOWNS 1
type Textg2 x+y
type Textg3 
click cmdFIND
> msgbox 48 "Error In Expression" "Type g3(x, y, z)."
say -- the parser's messages name every unknown allowed
> -- the parser's messages name every unknown allowed
type Textg3 x+
click cmdFIND
> msgbox 48 "Error In Expression" "Error in g3 at position 3: expected x, y, z, a digit, a constant, a function or '(', found the end"
type Textg3 sin
click cmdFIND
> msgbox 48 "Error In Expression" "Error in g3 at position 4: expected x, y, z, a digit, a constant, a function or '(' after 'sin', found the end"
say -- pi is the number, in g and in the starts
> -- pi is the number, in g and in the starts
select ComboUNKNOWNS 0
type Textg1 cos(y)/(2*pi)
type Textg2 sin(x)/pi+0.5
type Textx0 pi/4
type Texty0 -pi
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.23).\nConverged after 14 iterations (estimated error 3.4E-11): x = 0.136243271524817, y = 0.543233538201211. The factor at the answer is 0.32."
