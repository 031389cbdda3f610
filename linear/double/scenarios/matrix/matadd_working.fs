# MATADD: the Working window. F2 and Working after a result list each entry from the entries of
# A and B; the operation changed closes it; Save as PDF holds the operands and the answer.
open MATADD
> window frmMATADD shown "Matrix Addition"
select ComboROWS 1
select ComboCOLS 1
click cmdINPUT
show cmdWORKING Left Top Visible Enabled
> cmdWORKING (button): Left=5640 Top=540 Visible=True Enabled=False
type Text1(1) 1
type Text1(2) -2
type Text1(3) 3
type Text1(4) 4
type Text2(1) 5
type Text2(2) 6
type Text2(3) 7
type Text2(4) -8
click cmdFIND
press F2
> window frmWORKING shown "Working — Matrix Addition"
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","j","A(i, j)","B(i, j)","A + B"] Rows=4 | 1 1 1 5 6 | 1 2 -2 6 4 | 2 1 3 7 10 | 2 2 4 -8 -4
activate frmMATADD
select ComboOP 1
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
click cmdFIND
click cmdWORKING
> window frmWORKING shown "Working — Matrix Addition"
show LabelNOTE Text
> LabelNOTE (label): Text="Each entry of A - B from the entries of A and B in the same place."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","j","A(i, j)","B(i, j)","A - B"] Rows=4 | 1 1 1 5 -4 | 1 2 -2 6 -8 | 2 1 3 7 -4 | 2 2 4 -8 12
answer matadd.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "matadd.pdf"
> pdf "Working — Matrix Addition"
>   | Working — Matrix Addition
>   | Program: MATADD (Matrix Addition)
>   | A: (1 -2; 3 4)
>   | B: (5 6; 7 -8)
>   | Operation: A - B
>   | Answer: A - B = -4 -8; -4 12
>   | Date: 2026-12-24
>   | Each entry of A - B from the entries of A and B in the same place.
>   | i	j	A(i, j)	B(i, j)	A - B
>   | 1	1	1	5	-4
>   | 1	2	-2	6	-8
>   | 2	1	3	7	-4
>   | 2	2	4	-8	12
> msgbox 64 "Save as PDF" "The working was saved to "matadd.pdf"."
activate frmMATADD
type Text2(1) 6
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
