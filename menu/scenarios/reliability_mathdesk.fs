# MATHDESK: a program missing from the suite folder is the file-not-found failure; the menu
# stays, keeps its look, its animation and its hover, and the entries whose programs are
# present still start them.
missing DAYBOARD.exe
missing Support\TANGENT.exe
missing Support\BISECTION.exe
missing Support\PIVOTSOL.exe
missing Support\Determinant.exe
missing Support\LSQPOLY.exe
missing Support\LAGRANGE.exe
missing Support\TAILDIFF.exe
missing Support\STEPDIFF.exe
missing Support\GRAPHER.exe
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
tick Timer1 10

say every missing program, one after the other
> every missing program, one after the other
click LabelSHOWDATE
> failure 53 "File not found"
click LabelBISEC
> failure 53 "File not found"
click LabelPIVOTSOL
> failure 53 "File not found"
click LabelDETER
> failure 53 "File not found"
click LabelLSQPOLY
> failure 53 "File not found"
click LabelLAGINT
> failure 53 "File not found"
click LabelBACKINT
> failure 53 "File not found"
click LabelFORINT
> failure 53 "File not found"
click LabelPLOT
> failure 53 "File not found"

say the animation goes on to its end and stops
> the animation goes on to its end and stops
tick Timer1 40
> (Timer1 is stopped: ticked 22 of 40)
show Form1 Height Visible
> Form1: Height=5065 Visible=True
show Timer1 Enabled
> Timer1 (timer): Enabled=False

say the entries still answer: hover, the present programs, the messages
> the entries still answer: hover, the present programs, the messages
move LabelPIVOTSOL
show LabelPIVOTSOL BackColor
> LabelPIVOTSOL (label): BackColor=&H8000000B&
move Picture1
show LabelPIVOTSOL BackColor
> LabelPIVOTSOL (label): BackColor=&H00C0C0FF&
click LabelDIVIDED
> start "Support\DIVIDED.exe" 1
click LabelAREATHIRD
> start "Support\AREATHIRD.exe" 1
click LabelNEWTON
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelPIVOTSOL
> failure 53 "File not found"
click LabelQUIT
> end
