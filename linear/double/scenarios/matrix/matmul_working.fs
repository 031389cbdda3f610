# MATMUL: the Working window. F2 and Working after a product list each entry with the products
# summed for it; Save as PDF holds the operands and the answer; a changed entry closes it.
open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
select ComboROWS 1
select ComboINNER 2
select ComboCOLS 1
click cmdINPUT
show cmdWORKING Left Top Visible Enabled
> cmdWORKING (button): Left=5640 Top=540 Visible=True Enabled=False
type Text1(1) 1
type Text1(2) -2
type Text1(3) 0.5
type Text1(4) 3
type Text1(5) 4
type Text1(6) 0.25
type Text2(1) 5
type Text2(2) 6
type Text2(3) 7
type Text2(4) -8
type Text2(5) 2
type Text2(6) 4
click cmdFIND
press F2
> window frmWORKING shown "Working — Matrix Multiplication"
show frmWORKING Caption
> frmWORKING: Caption="Working — Matrix Multiplication"
show LabelNOTE Text
> LabelNOTE (label): Text="Each entry: row i of A times column j of B, the products summed with compensation."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","j","A(i, k) × B(k, j)","products","A × B"] Rows=4 | 1 1 1 × 5 + (-2) × 7 + 0.5 × 2 5 + (-14) + 1 -8 | 1 2 1 × 6 + (-2) × (-8) + 0.5 × 4 6 + 16 + 2 24 | 2 1 3 × 5 + 4 × 7 + 0.25 × 2 15 + 28 + 0.5 43.5 | 2 2 3 × 6 + 4 × (-8) + 0.25 × 4 18 + (-32) + 1 -13
answer matmul.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "matmul.pdf"
> pdf "Working — Matrix Multiplication"
>   | Working — Matrix Multiplication
>   | Program: MATMUL (Matrix Multiplication)
>   | A: (1 -2 0.5; 3 4 0.25)
>   | B: (5 6; 7 -8; 2 4)
>   | Answer: A × B = -8 24; 43.5 -13
>   | Date: 2026-12-24
>   | Each entry: row i of A times column j of B, the products summed with compensation.
>   | i	j	A(i, k) × B(k, j)	products	A × B
>   | 1	1	1 × 5 + (-2) × 7 + 0.5 × 2	5 + (-14) + 1	-8
>   | 1	2	1 × 6 + (-2) × (-8) + 0.5 × 4	6 + 16 + 2	24
>   | 2	1	3 × 5 + 4 × 7 + 0.25 × 2	15 + 28 + 0.5	43.5
>   | 2	2	3 × 6 + 4 × (-8) + 0.25 × 4	18 + (-32) + 1	-13
> msgbox 64 "Save as PDF" "The working was saved to "matmul.pdf"."
activate frmMATMUL
type Text2(6) 0
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
