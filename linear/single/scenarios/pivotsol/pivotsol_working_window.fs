# PIVOTSOL: F2 opens the Working window with the elimination behind the solution, in Single text;
# Save as PDF holds the equations as typed and the solution; a zero divisor shows the steps up to
# it with the message as the answer; a new Find closes it first.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text2(1) 0
type Text1(2) 0
type Text2(2) 1
type Text1(3) 2
type Text2(3) 0
type Text1(4) 1
type Text2(4) 1
type Text3(1) 2
type Text4(1) 3
type Text3(2) 5
type Text4(2) 3
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1 ) + i( 1 )\r\n\r\nx2 = ( 2 ) + i( -1 )\r\n\r\n"
press F2
> window frmWORKING shown "Working — Gauss Elimination"
show frmWORKING Caption
> frmWORKING: Caption="Working — Gauss Elimination"
show LabelNOTE Text
> LabelNOTE (label): Text="The augmented matrix as given (step 0) and after each pivot step."
show TableWORK Columns Rows
> TableWORK (table): Columns=["step","exchange","pivot","row","x1","x2","b"] Rows=4 | 0   1 (1) + i(0) (0) + i(1) (2) + i(3) |    2 (2) + i(0) (1) + i(1) (5) + i(3) | 1 rows 1 and 2 (2) + i(0) 1 (2) + i(0) (1) + i(1) (5) + i(3) |    2 (0) + i(0) (-0.5) + i(0.5) (-0.5) + i(1.5)
answer pivotsol.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "pivotsol.pdf"
> pdf "Working — Gauss Elimination"
>   | Working — Gauss Elimination
>   | Program: PIVOTSOL (Gauss Elimination)
>   | Equation 1: (1 + i0)·x1 + (0 + i1)·x2 = 2 + i3
>   | Equation 2: (2 + i0)·x1 + (1 + i1)·x2 = 5 + i3
>   | Answer: The values of the variables are :
>   | x1 = ( 1 ) + i( 1 )
>   | x2 = ( 2 ) + i( -1 )
>   | Date: 2026-12-24
>   | The augmented matrix as given (step 0) and after each pivot step.
>   | step	exchange	pivot	row	x1	x2	b
>   | 0			1	(1) + i(0)	(0) + i(1)	(2) + i(3)
>   | 			2	(2) + i(0)	(1) + i(1)	(5) + i(3)
>   | 1	rows 1 and 2	(2) + i(0)	1	(2) + i(0)	(1) + i(1)	(5) + i(3)
>   | 			2	(0) + i(0)	(-0.5) + i(0.5)	(-0.5) + i(1.5)
> msgbox 64 "Save as PDF" "The working was saved to "pivotsol.pdf"."
activate frmPIVOTSOL
type Text1(1) 0
type Text1(3) 0
click cmdFIND
> window frmWORKING hidden
> msgbox 48 "Undefined Operation" "Denominator is zero!"
press F2
> window frmWORKING shown "Working — Gauss Elimination"
show LabelNOTE Text
> LabelNOTE (label): Text="The augmented matrix as given (step 0) and after each pivot step. A zero divisor ended the elimination at step 1."
show TableWORK Rows
> TableWORK (table): Rows=2 | 0   1 (0) + i(0) (0) + i(1) (2) + i(3) |    2 (0) + i(0) (1) + i(1) (5) + i(3)
