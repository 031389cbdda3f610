# ITERSOL at its largest order: the grid and the window fit a 1024 by 768 screen, and a
# dominant tridiagonal system of order 9 converges to its integer solution.
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
type Text1(0) 9
click cmdINPUT
show frmITERSOL
> frmITERSOL: Caption="Gauss-Seidel" Left=1485 Top=622.5 Width=12390 Height=10275 BackColor=&H8000000F& Visible=True
show frmITERSOL Focus
> frmITERSOL: Focus=Text1(1)
show Text1(81) Left Top Width Height
> Text1(81) (textbox): Left=9960 Top=3840 Width=735 Height=285
show Text3(9) Left Top Width Height
> Text3(9) (textbox): Left=11295 Top=3840 Width=735 Height=285
show Text5(9) Left Top
> Text5(9) (textbox): Left=9960 Top=4605
show TableWORK Top Height Columns
> TableWORK (table): Top=7095 Height=2535 Columns=["sweep","x1","x2","x3","x4","x5","x6","x7","x8","x9","change"]
type Text1(1) 4
type Text1(2) -1
type Text1(3) 0
type Text1(4) 0
type Text1(5) 0
type Text1(6) 0
type Text1(7) 0
type Text1(8) 0
type Text1(9) 0
type Text3(1) 2
type Text1(10) -1
type Text1(11) 4
type Text1(12) -1
type Text1(13) 0
type Text1(14) 0
type Text1(15) 0
type Text1(16) 0
type Text1(17) 0
type Text1(18) 0
type Text3(2) 4
type Text1(19) 0
type Text1(20) -1
type Text1(21) 4
type Text1(22) -1
type Text1(23) 0
type Text1(24) 0
type Text1(25) 0
type Text1(26) 0
type Text1(27) 0
type Text3(3) 6
type Text1(28) 0
type Text1(29) 0
type Text1(30) -1
type Text1(31) 4
type Text1(32) -1
type Text1(33) 0
type Text1(34) 0
type Text1(35) 0
type Text1(36) 0
type Text3(4) 8
type Text1(37) 0
type Text1(38) 0
type Text1(39) 0
type Text1(40) -1
type Text1(41) 4
type Text1(42) -1
type Text1(43) 0
type Text1(44) 0
type Text1(45) 0
type Text3(5) 10
type Text1(46) 0
type Text1(47) 0
type Text1(48) 0
type Text1(49) 0
type Text1(50) -1
type Text1(51) 4
type Text1(52) -1
type Text1(53) 0
type Text1(54) 0
type Text3(6) 12
type Text1(55) 0
type Text1(56) 0
type Text1(57) 0
type Text1(58) 0
type Text1(59) 0
type Text1(60) -1
type Text1(61) 4
type Text1(62) -1
type Text1(63) 0
type Text3(7) 14
type Text1(64) 0
type Text1(65) 0
type Text1(66) 0
type Text1(67) 0
type Text1(68) 0
type Text1(69) 0
type Text1(70) -1
type Text1(71) 4
type Text1(72) -1
type Text3(8) 16
type Text1(73) 0
type Text1(74) 0
type Text1(75) 0
type Text1(76) 0
type Text1(77) 0
type Text1(78) 0
type Text1(79) 0
type Text1(80) -1
type Text1(81) 4
type Text3(9) 28
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 19 sweeps (estimated error 1.4E-10): x1 = 0.999999999856945, x2 = 1.99999999986989, x3 = 2.99999999991438, x4 = 3.9999999999519, x5 = 4.99999999997586, x6 = 5.99999999998905, x7 = 6.99999999999556, x8 = 7.99999999999847, x9 = 8.99999999999962.\nResidual max|b - Ax| = 4.4E-10."
say -- order 1
> -- order 1
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
type Text1(0) 1
click cmdINPUT
type Text1(1) 4
type Text3(1) 8
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 2 sweeps (estimated error 0): x1 = 2.\nResidual max|b - Ax| = 0."
show TableWORK Rows
> TableWORK (table): Rows=3 | 0 0  | 1 2 1 | 2 2 0
