# F1 in every program opens the manual at the program's own page; the help windows of the two
# expression front ends open the page on writing a function; without a manual F1 says so.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
help
> msgbox 48 "File Not Found" "Sorry, this file is absent in your system."
mkdir Support/help
file Support/help/index.html <p>contents</p>
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="index.html"
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="PIVOTSOL.html"
open Determinant
> window Determinant shown "Determinant"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="Determinant.html"
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="STEPDIFF.html"
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="TAILDIFF.html"
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="DIVIDED.html"
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="LAGRANGE.html"
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="LSQPOLY.html"
open BISECTION
> window frmBISECTION shown "Bisection Method"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="BISECTION.html"
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="AREATHIRD.html"
open GRAPHER
> window frmGRAPHER shown "Grapher"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="GRAPHER.html"
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="DAYBOARD.html"
open PLACER
> window frmSRTUP shown "Install MATHDESK"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="install.html"
open MATADD
> window frmMATADD shown "Matrix Addition"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="MATADD.html"
open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="MATMUL.html"
open MATINV
> window frmMATINV shown "Matrix Inversion"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="MATINV.html"
open AREATRAP
> window frmAREATRAP shown "Trapezoidal Rule"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="AREATRAP.html"
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="AREA38.html"
open RKSTEP
> window frmRKSTEP shown "RK4 Method"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="RKSTEP.html"
open TANGENT
> window frmTANGENT shown "Newton's Method"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="TANGENT.html"
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="ITERSOL.html"
open FIXPOINT
> window frmFIXPOINT shown "Solution of Non Linear Equations(with more than 1 unknown)"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="FIXPOINT.html"
file lsqpoly.txt 1
open CURVE
> window frmCURVE shown "Curve Fit"
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="CURVE.html"
say the help windows of the expression front ends
> the help windows of the expression front ends
open BISECTION
> window frmBISECTION shown "Bisection Method"
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
help frmBISECHELP
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="notation.html"
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
click cmdHELP
> window frmAREATHIRDHELP shown "Simpson's 1/3 rd - Help"
help frmAREATHIRDHELP
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="notation.html"
say the notation window of the later programs
> the notation window of the later programs
open TANGENT
> window frmTANGENT shown "Newton's Method"
click cmdHELP
> window frmNOTATION shown "Writing a function - Help"
help frmNOTATION
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="notation.html"
say the manual's window does not keep a program running: closing the program's own window ends it
> the manual's window does not keep a program running: closing the program's own window ends it
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
help
> window frmHELP shown "MATHDESK Help"
close frmPIVOTSOL
> window frmPIVOTSOL hidden
> end
say and closing the manual leaves the program's window open
> and closing the manual leaves the program's window open
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
help
> window frmHELP shown "MATHDESK Help"
close frmHELP
> window frmHELP hidden
show frmPIVOTSOL Visible
> frmPIVOTSOL: Visible=True
