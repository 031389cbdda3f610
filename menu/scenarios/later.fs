# A suite folder without the later programs: each of their entries looks for its file and
# answers with the absent-operation message, as the first version did; the menu stays.
missing Support\TANGENT.exe
missing Support\MATADD.exe
missing Support\ITERSOL.exe
missing Support\MATINV.exe
missing Support\MATMUL.exe
missing Support\AREATRAP.exe
missing Support\AREA38.exe
missing Support\RKSTEP.exe
missing Support\FIXPOINT.exe
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click LabelNEWTON
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelADD
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelGAUSSSEIDEL
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelINVERSION
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelMULTI
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelTRAPE
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelSIM38
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelRK4
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
click LabelSOLNON
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
show Form1 Visible
> Form1: Visible=True
# Only the missing one falls back: the others still start.
click LabelPIVOTSOL
> start "Support\PIVOTSOL.exe" 1
