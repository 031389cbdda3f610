# ITERSOL: a real system by Gauss-Seidel; the dominance test before the sweeps, the offered row
# order, the three ways the iteration ends, and the refusals.
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
show frmITERSOL
> frmITERSOL: Caption="Gauss-Seidel" Left=5137.5 Top=4747.5 Width=5085 Height=2025 BackColor=&H8000000F& Visible=True
show Label1 Left Top Text
> Label1 (label): Left=240 Top=120 Text="How many equations do you have : "
show Text1(0) Left Top Width Height
> Text1(0) (textbox): Left=2880 Top=120 Width=255 Height=285
show cmdINPUT Left Top Width Height Text
> cmdINPUT (button): Left=3720 Top=120 Width=1095 Height=375 Text="Take Input"
type Text1(0) x
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
type Text1(0) 10
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 3
click cmdINPUT
show frmITERSOL
> frmITERSOL: Caption="Gauss-Seidel" Left=4312.5 Top=1837.5 Width=6735 Height=7845 BackColor=&H8000000F& Visible=True
show cmdFIND Left Top Visible
> cmdFIND (button): Left=3720 Top=120 Visible=True
show Text1(9) Left Top Width Height
> Text1(9) (textbox): Left=2670 Top=1410 Width=735 Height=285
show Labelx(3) Left Top Text
> Labelx(3) (label): Left=3450 Top=645 Text="x3  ="
show Text3(3) Left Top
> Text3(3) (textbox): Left=4005 Top=1410
show Text5(1) Text
> Text5(1) (textbox): Text="0"
show TextTOL Text
> TextTOL (textbox): Text="1E-10"
show TextMAX Text
> TextMAX (textbox): Text="500"
show TableWORK Columns
> TableWORK (table): Columns=["sweep","x1","x2","x3","change"]
say -- a dominant system
> -- a dominant system
type Text1(1) 4
type Text1(2) -1
type Text1(3) 0
type Text1(4) -1
type Text1(5) 4
type Text1(6) -1
type Text1(7) 0
type Text1(8) -1
type Text1(9) 4
type Text3(1) 2
type Text3(2) 4
type Text3(3) 10
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 13 sweeps (estimated error 2.5E-11): x1 = 0.999999999974534, x2 = 1.99999999998727, x3 = 2.99999999999682.\nResidual max|b - Ax| = 8.9E-11."
show TableWORK Rows
> TableWORK (table): Rows=14 | 0 0 0 0  | 1 0.5 1.125 2.78125 1 | 2 0.78125 1.890625 2.97265625 0.26 | 3 0.97265625 1.986328125 2.99658203125 0.064 | 4 0.99658203125 1.998291015625 2.99957275390625 0.008 | 5 0.99957275390625 1.99978637695312 2.99994659423828 0.001 | 6 0.999946594238281 1.99997329711914 2.99999332427979 0.00012 | 7 0.999993324279785 1.99999666213989 2.99999916553497 0.000016 | 8 0.999999165534973 1.99999958276749 2.99999989569187 1.9E-06 | 9 0.999999895691872 1.99999994784594 2.99999998696148 2.4E-07 | 10 0.999999986961484 1.99999999348074 2.99999999837019 3E-08 | 11 0.999999998370185 1.99999999918509 2.99999999979627 3.8E-09 | 12 0.999999999796273 1.99999999989814 2.99999999997453 4.8E-10 | 13 0.999999999974534 1.99999999998727 2.99999999999682 5.9E-11
say -- a reorderable system: offered, then reordered
> -- a reorderable system: offered, then reordered
type Text1(1) 1
type Text1(2) 1
type Text1(3) 5
type Text1(4) 6
type Text1(5) 1
type Text1(6) 1
type Text1(7) 1
type Text1(8) 7
type Text1(9) 2
type Text3(1) 10
type Text3(2) 7
type Text3(3) -2
click cmdFIND
> msgbox 48 "Gauss-Seidel" "The iteration diverges for this system; Gauss Elimination by Pivoting gives the direct solution."
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is not strictly diagonally dominant, but it is with its rows in the order 2, 3, 1 (Reorder Rows), where the iteration is sure to converge.\nDiverged after 52 sweeps."
show cmdREORDER Left Top Visible Text
> cmdREORDER (button): Left=4935 Top=120 Visible=True Text="Reorder Rows"
click cmdREORDER
show Text1(1) Text
> Text1(1) (textbox): Text="6"
show Text3(1) Text
> Text3(1) (textbox): Text="7"
show LabelRESULT Text
> LabelRESULT (label): Text="The equations are now in the order 2, 3, 1 of before: press Find."
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 12 sweeps (estimated error 3.9E-12): x1 = 1.00000000000665, x2 = -1.00000000000298, x3 = 1.99999999999927.\nResidual max|b - Ax| = 3.6E-11."
show cmdREORDER Visible
> cmdREORDER (button): Visible=False
say -- a zero on the diagonal
> -- a zero on the diagonal
type Text1(1) 0
click cmdFIND
> msgbox 48 "Zero Diagonal" "The diagonal entry of row 1 is zero: Gauss-Seidel divides by it. Write the equations in an order with no zero on the diagonal."
say -- the limit, a bad box, a bad tolerance and sweep limit
> -- the limit, a bad box, a bad tolerance and sweep limit
type Text1(1) 6
type TextMAX 3
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nNot converged after 3 sweeps (last change 0.029, estimated error 0.021): x1 = 0.991024187452759, x2 = -0.999689558363028, x3 = 2.00173307418205.\nResidual max|b - Ax| = 0.052."
type TextMAX 2.5
click cmdFIND
> msgbox 48 "Input Error" "The maximum number of sweeps should be a whole number from 1 to 100000."
type TextMAX 500
type TextTOL 0
click cmdFIND
> msgbox 48 "Input Error" "The tolerance should be a number greater than 0 and less than 1."
type TextTOL 1E-10
type Text1(5) one
type Text5(2) 1e999
click cmdFIND
> msgbox 0 "Type Mismatch Error" "The RED coloured field(s) needs only integer or fractional number."
show Text1(5) BackColor
> Text1(5) (textbox): BackColor=&H000000FF&
show Text5(2) BackColor
> Text5(2) (textbox): BackColor=&H000000FF&
show Text1(4) BackColor
> Text1(4) (textbox): BackColor=&H80000005&
say -- a solution at 0 ends when the changes are small beside the start
> -- a solution at 0 ends when the changes are small beside the start
type Text1(4) 1
type Text5(2) 1
type Text1(1) 4
type Text1(2) 1
type Text1(3) 0
type Text1(5) 4
type Text1(6) 0
type Text1(7) 0
type Text1(8) 0
type Text1(9) 4
type Text3(1) 0
type Text3(2) 0
type Text3(3) 0
type Text5(1) 1
type Text5(3) 1
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 10 sweeps (estimated error 3.6E-12): x1 = -3.63797880709171E-12, x2 = 9.09494701772928E-13, x3 = 0.\nResidual max|b - Ax| = 1.4E-11."
say -- a large right-hand side is no divergence
> -- a large right-hand side is no divergence
type Text1(5) 3
type Text3(1) 1E200
type Text3(2) 2
type Text5(1) 0
type Text5(2) 0
type Text5(3) 0
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 11 sweeps (estimated error 3.7E+187): x1 = 2.72727272726906E+199, x2 = -9.09090909089685E+198, x3 = 0.\nResidual max|b - Ax| = 1.3E+188."
