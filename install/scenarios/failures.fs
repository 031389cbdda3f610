# A copy replaces an earlier one. A failing copy or a missing setup program is reported and the
# window stays: the user can try another drive or Install Minimum; nothing starts after a
# failed copy.
drive C cdrive
mkdir cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
say the source is missing
> the source is missing
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> failure 53 "File not found"
show frmSRTUP Visible
> frmSRTUP: Visible=True
say the copy replaces the earlier file
> the copy replaces the earlier file
file DAYBOARD old copy
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
file DAYBOARD new copy
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
cat cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
> cat "cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD" (10 bytes)
>   | new copy
ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD
say the destination cannot be written (a folder stands in its place)
> the destination cannot be written (a folder stands in its place)
drive D ddrive
mkdir ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 D
click cmdOK
> failure 70 "Permission denied"
show frmSRTUP Visible
> frmSRTUP: Visible=True
say the setup program is missing: after the copy, the failure, and the window stays
> the setup program is missing: after the copy, the failure, and the window stays
missing setup.exe
type Text1 C
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> failure 53 "File not found"
show frmSRTUP Visible
> frmSRTUP: Visible=True
say Install Minimum without a setup program: the same
> Install Minimum without a setup program: the same
drive E edrive
type Text1 E
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
click Command2
> failure 53 "File not found"
show Command2 Visible
> Command2 (button): Visible=True
