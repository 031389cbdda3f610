# The forms layer's own window: control sets, focus, dialogs, starts, files and the failure trap.
open TESTWIN
show frmTEST
type TextN abc
click cmdBUILD
type TextN 2.5
click cmdBUILD
controls
show Text1(2) Left Top Visible
focus Text1(1)
show Text1(1) BackColor
tab
show Text1(1) BackColor
show Text1(2) BackColor
type Text1(1) 1.5
type Text1(2) 2
click cmdSUM
cat sum.txt
# An overflow ends only the action; the boxes keep what was typed.
type Text1(2) 3E+38
type Text1(1) 3E+38
click cmdSUM
show Text1(1) Text
show Text1(2) Text
show Text1(3)
answer Support\BISECT.exe
click cmdASK
missing Support\CURVE.exe
answer Support\CURVE.exe
click cmdASK
tick Timer1 5
