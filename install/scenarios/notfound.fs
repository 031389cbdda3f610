# No Startup folder on the drive: the message, the information window (it beeps each time it is
# loaded, not while it stays open) and Install Minimum; another drive can still be tried.
drive C empty
drive D good
mkdir good/Documents and Settings/All Users/Start Menu/Programs/Startup
file DAYBOARD the date program
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
show frmINFORM Caption Visible
> frmINFORM: Caption="Form1" Visible=True
show frmINFORM.Label1 Text Font
> Label1 (label): Text="If you don't want to try another drive you can click on the button 'Install Minimum'. But it is recomanded that you try all the drives you have, otherwise you will not be able to get some interactive features. After trying all the drives if the problem remains same then you may click on the button 'Install Minimum'." Font="Comic Sans MS" 12
show Command2 Visible
> Command2 (button): Visible=True
say OK again while the information window is open: the message, no beep
> OK again while the information window is open: the message, no beep
activate frmSRTUP
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
say a click on the information window closes it; shown again it beeps again
> a click on the information window closes it; shown again it beeps again
click frmINFORM
> window frmINFORM hidden
show Command2 Visible
> Command2 (button): Visible=True
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
click frmINFORM.Label1
> window frmINFORM hidden
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
say a working letter later installs as usual
> a working letter later installs as usual
type Text1 D
click cmdOK
> copy "DAYBOARD.exe" "D:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
say Install Minimum starts setup only
> Install Minimum starts setup only
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
click Command2
> start "setup.exe" 1
> end
ls good/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls good/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD
say Exit closes the information window and ends
> Exit closes the information window and ends
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
click Command1
> window frmINFORM hidden
> end
say Exit at the start
> Exit at the start
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click Command1
> end
