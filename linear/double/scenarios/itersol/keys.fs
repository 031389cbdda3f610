# Enter in ITERSOL's boxes presses Take Input, then Find, whichever stands.
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
type Text1(0) 1
press Enter
type Text1(1) 4
type Text3(1) 2
press Enter
show LabelRESULT Text
> LabelRESULT (label): Text="The matrix is strictly diagonally dominant: the iteration converges.\nConverged after 2 sweeps (estimated error 0): x1 = 0.5.\nResidual max|b - Ax| = 0."
