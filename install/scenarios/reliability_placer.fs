# PLACER: a missing source, a destination that cannot be written and a missing setup program
# are reported by the failure trap; nothing starts after a failed copy, the window stays with
# the drive as typed, and another drive or Install Minimum can be tried.
drive C cdrive
drive D ddrive
mkdir cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
mkdir ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
open PLACER
> window frmSRTUP shown "Install MATHDESK"

say the date program missing from the medium
> the date program missing from the medium
click cmdOK
> failure 53 "File not found"
show Text1 Text
> Text1 (textbox): Text="C:"
show frmSRTUP Visible
> frmSRTUP: Visible=True
ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup: (empty)

say the destination cannot be written on D (a folder stands in its place): nothing starts
> the destination cannot be written on D (a folder stands in its place): nothing starts
file DAYBOARD the date program
type Text1 D:
click cmdOK
> failure 70 "Permission denied"
show Text1 Text
> Text1 (textbox): Text="D:"
ls ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD/
show frmSRTUP Visible
> frmSRTUP: Visible=True

say back on drive C the copy and the setup start go through
> back on drive C the copy and the setup start go through
type Text1 C:
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
cat cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
> cat "cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD" (18 bytes)
>   | the date program

say a drive text that is no letter names no drive: the message, never a failure
> a drive text that is no letter names no drive: the message, never a failure
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 1
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
click frmINFORM.Label1
> window frmINFORM hidden
show Command2 Visible
> Command2 (button): Visible=True

say the setup program missing: Install Minimum and OK are reported, the window stays
> the setup program missing: Install Minimum and OK are reported, the window stays
missing setup.exe
click Command2
> failure 53 "File not found"
show frmSRTUP Visible
> frmSRTUP: Visible=True
type Text1 C
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> failure 53 "File not found"
show Text1 Text
> Text1 (textbox): Text="C"
show Command2 Visible
> Command2 (button): Visible=True
click Command1
> end
