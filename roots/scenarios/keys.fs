# Enter in the boxes of TANGENT and FIXPOINT presses Find; Esc closes the notation help.
open TANGENT
> window frmTANGENT shown "Newton's Method"
type Textfx x^2-2
answer 0
answer 2
press Enter
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [0, 2]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 1.4142135623731 4.44089209850063E-16 3 1
click cmdHELP
> window frmNOTATION shown "Writing a function - Help"
press Esc
> window frmNOTATION hidden
show frmTANGENT Visible
> frmTANGENT: Visible=True
open FIXPOINT
> window frmFIXPOINT shown "Solution of Non Linear Equations(with more than 1 unknown)"
type Textg1 cos(y)/2
type Textg2 sin(x)/2+0.5
press Enter
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.5).\nConverged after 25 iterations (estimated error 4.2E-11): x = 0.38615835406587, y = 0.68831622261775. The factor at the answer is 0.46."
