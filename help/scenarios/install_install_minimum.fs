# install.md, step 2: Install Minimum appears only after "Path not found! Try another drive.",
# which also comes for a drive that exists but has no Startup folder; with the folder, OK places
# DAYBOARD and starts setup.
drive D ddrive
open PLACER
> window frmSRTUP shown "Install MATHDESK"
show Command2 Visible
> Command2 (button): Visible=False
type Text1 D:
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
show Command2 Visible
> Command2 (button): Visible=True
mkdir ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup
file DAYBOARD.exe
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 D:
click cmdOK
> copy "DAYBOARD.exe" "D:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
