# Matrix Inversion: the order, the inverse with its determinant, Check, the condition warning
# and both refusals.
open MATINV
> window frmMATINV shown "Matrix Inversion"
show frmMATINV Caption ClientWidth ClientHeight Focus
> frmMATINV: Caption="Matrix Inversion" ClientWidth=8640 ClientHeight=960 Focus=ComboROWS
show Label1(0) Text Left Top Width Height
> Label1(0) (label): Text="Enter the order of the matrix" Left=120 Top=120 Width=3015 Height=255
show ComboROWS Items Left Top Width ToolTip
> ComboROWS (combobox): Items=["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15"] Left=3240 Top=120 Width=615 ToolTip="Input the ORDER of the matrix."
show cmdINPUT Text ToolTip
> cmdINPUT (button): Text="Take Input" ToolTip="Press to input the matrix."
show cmdFIND Text Left Top Visible
> cmdFIND (button): Text="Find Inverse" Left=5640 Top=120 Visible=False
show cmdCHECK Text Left Top Visible ToolTip
> cmdCHECK (button): Text="Check" Left=7200 Top=120 Visible=False ToolTip="Show the largest entry of |A × inverse - I|"
show ComboCOLS Visible
> ComboCOLS (combobox): Visible=False

say the order
> the order
type ComboROWS 16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order of the matrix should be from 1 to 15."
type ComboROWS 0.4
click cmdINPUT
> msgbox 48 " Value Range Error" "Order of the matrix should be from 1 to 15."
type ComboROWS two
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order of the matrix should be integer type."
type ComboROWS 2
click cmdINPUT
show LabelA Text Left Top
> LabelA (label): Text="A" Left=240 Top=240
show LabelR Text Left Top
> LabelR (label): Text="Inverse of A" Left=240 Top=1620
show LabelB Visible
> LabelB (label): Visible=False
show Text1(4) Left Top
> Text1(4) (textbox): Left=1320 Top=975
show Text3(4) Left Top
> Text3(4) (textbox): Left=2280 Top=2355

say a 2 x 2 inverse, its determinant and its check
> a 2 x 2 inverse, its determinant and its check
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field (row 1, column 1) of matrix 'A' is empty or required integer or fraction number."
type Text1(1) 4
type Text1(2) 7
type Text1(3) 2
type Text1(4) 6
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="0.6"
show Text3(2) Text
> Text3(2) (textbox): Text="-0.7"
show Text3(3) Text
> Text3(3) (textbox): Text="-0.2"
show Text3(4) Text
> Text3(4) (textbox): Text="0.4"
show LabelDET Text Visible Left Top
> LabelDET (label): Text="The determinant is = 10" Visible=True Left=240 Top=3960
show LabelWARN Visible
> LabelWARN (label): Visible=False
show LabelCHECK Visible
> LabelCHECK (label): Visible=False
show cmdCHECK Visible
> cmdCHECK (button): Visible=True
click cmdCHECK
show LabelCHECK Text Visible
> LabelCHECK (label): Text="Largest entry of |A × inverse - I| = 2.77555756156289E-16" Visible=True

say singular: equal rows, then zero rows
> singular: equal rows, then zero rows
type Text1(3) 8
type Text1(4) 14
show Text3(1) Text
> Text3(1) (textbox): Text=""
show cmdCHECK Visible
> cmdCHECK (button): Visible=False
click cmdFIND
> msgbox 48 "Singular Matrix" "The matrix is singular: it has no inverse."
show LabelDET Visible
> LabelDET (label): Visible=False
type Text1(3) 0
type Text1(4) 0
click cmdFIND
> msgbox 48 "Singular Matrix" "The matrix is singular: it has no inverse."

say the matrix saved as CSV, and opened again before Take Input: the file gives the order
> the matrix saved as CSV, and opened again before Take Input: the file gives the order
open MATINV
> window frmMATINV shown "Matrix Inversion"
type ComboROWS 2
click cmdINPUT
paste Text1(1) 4\t7\n2\t6
answer m.csv
press Ctrl+S
> filedialog save "Save the grid" -> "m.csv"
> msgbox 64 "Save" "The grid was saved to "m.csv"."
cat m.csv
> cat "m.csv" (10 bytes)
>   | 4,7
>   | 2,6
open MATINV
> window frmMATINV shown "Matrix Inversion"
answer m.csv
press Ctrl+O
> filedialog open "Open a grid" -> "m.csv"
show ComboROWS Text Enabled
> ComboROWS (combobox): Text="2" Enabled=False
show Text1(2) Text
> Text1(2) (textbox): Text="7"
show Text1(3) Text
> Text1(3) (textbox): Text="2"
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="0.6"
open MATINV
> window frmMATINV shown "Matrix Inversion"
file row.csv 1,2
answer row.csv
press Ctrl+O
> filedialog open "Open a grid" -> "row.csv"
> msgbox 48 "Open" "The file "row.csv" holds 1 row by 2 columns, which is no grid of this window."
show picGRID Visible
> picGRID (picture): Visible=False
