# A program missing from the Support folder: the standard file-not-found message, and the menu
# stays usable; the outside programs TAILDIFF and GRAPHER are the usual case.
missing Support\TAILDIFF.exe
missing Support\TANGENT.exe
missing Support\GRAPHER.exe
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click LabelPIVOTSOL
> start "Support\PIVOTSOL.exe" 1
click LabelBACKINT
> failure 53 "File not found"
show Form1 Visible
> Form1: Visible=True
click LabelPLOT
> failure 53 "File not found"
click LabelPIVOTSOL
> start "Support\PIVOTSOL.exe" 1
click LabelNEWTON
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
