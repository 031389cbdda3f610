# Every entry's action, one row each: starts with their exact command texts and style 1, and
# the message boxes with their exact text, style and title.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
say -- Root of non-linear equation
> -- Root of non-linear equation
click LabelBISEC
> start "Support\BISECTION.exe" 1
click LabelNEWTON
> start "Support\TANGENT.exe" 1
say -- Solution of linear equations
> -- Solution of linear equations
click LabelPIVOTSOL
> start "Support\PIVOTSOL.exe" 1
click LabelGAUSSSEIDEL
> start "Support\ITERSOL.exe" 1
say -- Interpolation
> -- Interpolation
click LabelLAGINT
> start "Support\LAGRANGE.exe" 1
click LabelBACKINT
> start "Support\TAILDIFF.exe" 1
click LabelFORINT
> start "Support\STEPDIFF.exe" 1
click LabelDIVIDED
> start "Support\DIVIDED.exe" 1
say -- Numerical integration
> -- Numerical integration
click LabelTRAPE
> start "Support\AREATRAP.exe" 1
click LabelAREATHIRD
> start "Support\AREATHIRD.exe" 1
click LabelSIM38
> start "Support\AREA38.exe" 1
say -- Ordinary differential equation
> -- Ordinary differential equation
click LabelRK4
> start "Support\RKSTEP.exe" 1
say -- Matrix group
> -- Matrix group
click LabelADD
> start "Support\MATADD.exe" 1
click LabelDETER
> start "Support\Determinant.exe" 1
click LabelMULTI
> start "Support\MATMUL.exe" 1
click LabelINVERSION
> start "Support\MATINV.exe" 1
say -- Standing alone
> -- Standing alone
click LabelSOLNON
> start "Support\FIXPOINT.exe" 1
click LabelLSQPOLY
> start "Support\LSQPOLY.exe" 1
click LabelPLOT
> start "Support\GRAPHER.exe" 1
click LabelSHOWDATE
> start "DAYBOARD.exe" 1
click LabelHELP
> msgbox 48 "File Not Found" "Sorry, this file is absent in your system."
click Label4
> msgbox 0 "About..." "MATHDESK: numerical methods for students of numerical analysis, by the MATHDESK team. Contact: the project's repository."
# Each click starts one more instance; a double click acts as one click.
click LabelDETER
> start "Support\Determinant.exe" 1
click LabelDETER
> start "Support\Determinant.exe" 1
dblclick LabelLAGINT
> start "Support\LAGRANGE.exe" 1
# Section labels, marks, titles, the version and the pictures do nothing.
click Label7
click LabelSOLLINEQ
click Label13
click Label6
click Label10
click Label15(1)
click Label1
click Label2
click Label3
click Label5
click Picture1
click Picture2
click Picture3
# The message boxes leave the menu as it was.
show Form1 Visible Height
> Form1: Visible=True Height=105
# Quit ends the menu.
click LabelQUIT
> end
# A click on the bare strip around the panel ends it too.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click Form1
> end
