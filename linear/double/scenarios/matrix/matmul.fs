# Matrix Multiplication: the three sizes, with the inner one asked once; products of rows by
# columns and columns by rows; the field checks.
open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
show frmMATMUL Caption ClientWidth ClientHeight
> frmMATMUL: Caption="Matrix Multiplication" ClientWidth=7080 ClientHeight=1500
show Label1(0) Text Left Top
> Label1(0) (label): Text="Number of rows of A" Left=120 Top=120
show Label1(1) Text Left Top
> Label1(1) (label): Text="Columns of A = rows of B" Left=120 Top=540
show Label1(2) Text Left Top
> Label1(2) (label): Text="Number of columns of B" Left=120 Top=960
show ComboROWS Top ToolTip
> ComboROWS (combobox): Top=120 ToolTip="Input the number of ROWS of A."
show ComboINNER Top ToolTip
> ComboINNER (combobox): Top=540 ToolTip="Input the number of COLUMNS of A, which B has as ROWS."
show ComboCOLS Top ToolTip
> ComboCOLS (combobox): Top=960 ToolTip="Input the number of COLUMNS of B."
show ComboOP Visible
> ComboOP (combobox): Visible=False
show cmdFIND Text ToolTip
> cmdFIND (button): Text="Find Product" ToolTip="Find the product A × B"

say the sizes
> the sizes
type ComboROWS 2
type ComboINNER x
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Number of columns of A should be integer type."
type ComboINNER 3
type ComboCOLS 12
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of columns of B should be from 1 to 9."
type ComboCOLS 2
click cmdINPUT
show LabelA Text Left
> LabelA (label): Text="A" Left=240
show LabelB Text Left
> LabelB (label): Text="B" Left=3720
show LabelR Text Left Top
> LabelR (label): Text="A × B" Left=240 Top=2025
show Text1(6) Left Top
> Text1(6) (textbox): Left=2400 Top=975
show Text2(1) Left Top
> Text2(1) (textbox): Left=3720 Top=570
show Text2(6) Left Top
> Text2(6) (textbox): Left=4800 Top=1380
show Text3(4) Left Top Width
> Text3(4) (textbox): Left=2280 Top=2760 Width=1935

say A (2 x 3) times B (3 x 2)
> A (2 x 3) times B (3 x 2)
paste Text1(1) 1 2 3\n4 5 6
paste Text2(3) 7 8\n9 10\n11 12
> msgbox 48 "Paste" "The pasted block is 3 rows by 2 columns; from this box the grid has room for 2 rows by 2 columns. Nothing was changed."
paste Text2(1) 7 8\n9 10\n11 12
type Text2(6) 
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field (row 3, column 2) of matrix 'B' is empty or required integer or fraction number."
type Text2(6) 12
click cmdFIND
focus Text3(1)
press Ctrl+C
> copied "58\t64\n139\t154\n"
show cmdEXIT Visible
> cmdEXIT (button): Visible=True

say fractions, and a sum a plain running total would lose
> fractions, and a sum a plain running total would lose
type Text1(1) 0.5
type Text1(2) -0.25
type Text1(3) 0
paste Text1(4) 1E16\t1\t-1E16
paste Text2(1) 1 0.5\n1 -8\n1 1
click cmdFIND
focus Text3(1)
press Ctrl+C
> copied "0.25\t2.25\n1\t-5.00000000000001E+15\n"
