# Determinant: F2 opens the Working window with the elimination behind the value, in Single
# text; Save as PDF holds the matrix as typed and the value; Find again closes it first.
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 3
click cmdINPUT
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
type Text1(1) 0
type Text1(2) 2
type Text1(3) 1
type Text1(4) 1
type Text1(5) 1
type Text1(6) 1
type Text1(7) 2
type Text1(8) 1
type Text1(9) 3
click cmdFIND
> msgbox 0 "Result" "The determinant is = -3"
press F2
> window frmWORKING shown "Working — Determinant"
show frmWORKING Caption
> frmWORKING: Caption="Working — Determinant"
show TableWORK Columns Rows
> TableWORK (table): Columns=["step","exchange","pivot","row","1","2","3"] Rows=9 | 0   1 0 2 1 |    2 1 1 1 |    3 2 1 3 | 1 rows 1 and 2 1 1 1 1 1 |    2 0 2 1 |    3 0 -1 1 | 2  2 1 1 1 1 |    2 0 2 1 |    3 0 0 1.5
answer determinant.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "determinant.pdf"
> pdf "Working — Determinant"
>   | Working — Determinant
>   | Program: Determinant (Determinant)
>   | Matrix: (0 2 1; 1 1 1; 2 1 3)
>   | Answer: The determinant is = -3
>   | Date: 2026-12-24
>   | The matrix as given (step 0) and after each pivot step; the determinant is the product of the diagonal, its sign changed once per exchange.
>   | step	exchange	pivot	row	1	2	3
>   | 0			1	0	2	1
>   | 			2	1	1	1
>   | 			3	2	1	3
>   | 1	rows 1 and 2	1	1	1	1	1
>   | 			2	0	2	1
>   | 			3	0	-1	1
>   | 2		2	1	1	1	1
>   | 			2	0	2	1
>   | 			3	0	0	1.5
> msgbox 64 "Save as PDF" "The working was saved to "determinant.pdf"."
activate Determinant
type Text1(9) x
click cmdFIND
> window frmWORKING hidden
> msgbox 48 "Error" "Empty field(s)or required integer type! Please fillup all the boxes with integer."
show frmWORKING Visible
> frmWORKING: Visible=False
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
