# The forms layer's own window: control sets, focus, dialogs, starts, files and the failure trap.
open TESTWIN
> sound "Support\Test.wav"
> window frmTEST shown "Test Window"
show frmTEST
> frmTEST: Caption="Test Window" Left=5220 Top=4057.5 Width=4920 Height=3405 BackColor=&H8000000F& Visible=True
type TextN abc
click cmdBUILD
> msgbox 48 " Type Mismatch Error" "Count should be a number."
type TextN 2.5
click cmdBUILD
controls
> frmTEST controls: Label1 TextN cmdBUILD cmdSUM cmdASK Text1(0) Timer1 Text1(1) Text1(2)
show Text1(2) Left Top Visible
> Text1(2) (textbox): Left=120 Top=960 Visible=True
focus Text1(1)
show Text1(1) BackColor
> Text1(1) (textbox): BackColor=&H00FFFFC0&
tab
> focus Text1(2)
show Text1(1) BackColor
> Text1(1) (textbox): BackColor=&H80000005&
show Text1(2) BackColor
> Text1(2) (textbox): BackColor=&H00FFFFC0&
type Text1(1) 1.5
type Text1(2) 2
click cmdSUM
> write "sum.txt"
>   | 1.5
>   | 2
>   | 3.5
> msgbox 0 "Result" "Sum = 3.5"
cat sum.txt
> cat "sum.txt" (13 bytes)
>   | 1.5
>   | 2
>   | 3.5
# An overflow ends only the action; the boxes keep what was typed.
type Text1(2) 3E+38
type Text1(1) 3E+38
click cmdSUM
> failure 6 "Overflow"
show Text1(1) Text
> Text1(1) (textbox): Text="3E+38"
show Text1(2) Text
> Text1(2) (textbox): Text="3E+38"
show Text1(3)
> script error: no control Text1(3)
answer Support\BISECT.exe
click cmdASK
> inputbox "Give Input" "Which program?" -> "Support\BISECT.exe"
> start "Support\BISECT.exe" 2
> msgbox 64 "Done" "Started Support\BISECT.exe"
missing Support\CURVE.exe
answer Support\CURVE.exe
click cmdASK
> inputbox "Give Input" "Which program?" -> "Support\CURVE.exe"
> failure 53 "File not found"
tick Timer1 5
> (Timer1 is stopped: ticked 3 of 5)
