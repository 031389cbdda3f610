# MATINV: the Working window. F2 before an inverse says there is none; after one, F2 and Working
# open the rows of [A | I] as given, scaled, after each pivot step and the inverse; Save as PDF;
# a changed entry closes it.
open MATINV
> window frmMATINV shown "Matrix Inversion"
select ComboROWS 1
click cmdINPUT
show cmdWORKING Left Top Width Height Text Visible Enabled
> cmdWORKING (button): Left=5640 Top=540 Width=1350 Height=375 Text="Working" Visible=True Enabled=False
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
type Text1(1) 2
type Text1(2) 6
type Text1(3) 4
type Text1(4) 7
click cmdFIND
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=True
press F2
> window frmWORKING shown "Working — Matrix Inversion"
show frmWORKING Caption
> frmWORKING: Caption="Working — Matrix Inversion"
show LabelNOTE Text
> LabelNOTE (label): Text="[A | I] as typed (step 0), its rows scaled by powers of two, after each pivot step, and the inverse."
show TableWORK Columns Rows
> TableWORK (table): Columns=["step","exchange","pivot","row","operation","A1","A2","I1","I2"] Rows=10 | 0   1  2 6 1 0 |    2  4 7 0 1 | scale   1 × 0.125 0.25 0.75 1 0 |    2 × 0.125 0.5 0.875 0 1 | 1 rows 1 and 2 0.5 1 ÷ 0.5 1 1.75 0 2 |    2 - 0.25 × row 1 0 0.3125 1 -0.5 | 2  0.3125 1 - 1.75 × row 2 1 0 -5.6 4.8 |    2 ÷ 0.3125 0 1 3.2 -1.6 | inverse   1 column 1 × 0.125 1 0 -0.7 0.6 |    2 column 2 × 0.125 0 1 0.4 -0.2
activate frmMATINV
click cmdWORKING
show frmWORKING Visible
> frmWORKING: Visible=True
answer matinv.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "matinv.pdf"
> pdf "Working — Matrix Inversion"
>   | Working — Matrix Inversion
>   | Program: MATINV (Matrix Inversion)
>   | A: (2 6; 4 7)
>   | Answer: Inverse of A = -0.7 0.6; 0.4 -0.2
>   | The determinant is = -10
>   | Date: 2026-12-24
>   | [A | I] as typed (step 0), its rows scaled by powers of two, after each pivot step, and the inverse.
>   | step	exchange	pivot	row	operation	A1	A2	I1	I2
>   | 0			1		2	6	1	0
>   | 			2		4	7	0	1
>   | scale			1	× 0.125	0.25	0.75	1	0
>   | 			2	× 0.125	0.5	0.875	0	1
>   | 1	rows 1 and 2	0.5	1	÷ 0.5	1	1.75	0	2
>   | 			2	- 0.25 × row 1	0	0.3125	1	-0.5
>   | 2		0.3125	1	- 1.75 × row 2	1	0	-5.6	4.8
>   | 			2	÷ 0.3125	0	1	3.2	-1.6
>   | inverse			1	column 1 × 0.125	1	0	-0.7	0.6
>   | 			2	column 2 × 0.125	0	1	0.4	-0.2
> msgbox 64 "Save as PDF" "The working was saved to "matinv.pdf"."
activate frmMATINV
type Text1(4) 8
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
