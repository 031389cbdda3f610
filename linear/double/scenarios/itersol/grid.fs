# ITERSOL's grid as a block: a system pasted from a spreadsheet (coefficients, then the right-hand
# side), saved to CSV and loaded into a fresh window, which takes its order from the file.
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
type Text1(0) 2
click cmdINPUT
paste Text1(1) 4\t1\t5\r\n1\t3\t4\r\n
show Text1(2) Text
> Text1(2) (textbox): Text="1"
show Text3(2) Text
> Text3(2) (textbox): Text="4"
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 11 sweeps (estimated error 4E-12): x1 = 1.00000000000404, x2 = 0.999999999998654.\nResidual max|b - Ax| = 1.5E-11."
answer equations.csv
press Ctrl+S
> filedialog save "Save the grid" -> "equations.csv"
> msgbox 64 "Save" "The grid was saved to "equations.csv"."
cat equations.csv
> cat "equations.csv" (14 bytes)
>   | 4,1,5
>   | 1,3,4
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
answer equations.csv
press Ctrl+O
> filedialog open "Open a grid" -> "equations.csv"
show Text1(0) Text Enabled
> Text1(0) (textbox): Text="2" Enabled=False
show Text1(4) Text
> Text1(4) (textbox): Text="3"
show Text3(1) Text
> Text3(1) (textbox): Text="5"
file bad.csv 1,2,3,4
answer bad.csv
press Ctrl+O
> filedialog open "Open a grid" -> "bad.csv"
> msgbox 48 "Open" "The file is 1 row by 4 columns; from this box the grid has room for 2 rows by 3 columns. Nothing was changed."
