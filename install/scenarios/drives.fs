# The drive is the first character of Text1 alone; a blank when empty. Drives C and D both hold
# the first Startup folder form.
drive C cdrive
drive D ddrive
mkdir cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
mkdir ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup
file DAYBOARD the date program
open PLACER
> window frmSRTUP shown "Install MATHDESK"
show frmSRTUP Caption Width Height
> frmSRTUP: Caption="Install MATHDESK" Width=5700 Height=1785
controls
> frmSRTUP controls: Label1 Text1 cmdOK Command1 Command2
show Label1
> Label1 (label): Left=120 Top=120 Width=4830 Height=195 Visible=True Enabled=True Text="Enter the drive letter where your current operating system is loaded : " BackColor=&H8000000F& ForeColor=&H80000008& Font="MS Sans Serif" 7.5
show Text1 Text Left Top Width Height
> Text1 (textbox): Text="C:" Left=5040 Top=120 Width=375 Height=285
show cmdOK Text Left Top Width Height Visible
> cmdOK (button): Text="OK" Left=3480 Top=840 Width=855 Height=375 Visible=True
show Command1 Text Left Top Width Height Visible
> Command1 (button): Text="Exit" Left=4560 Top=840 Width=855 Height=375 Visible=True
show Command2 Text Left Top Width Height Visible
> Command2 (button): Text="Install Minimum" Left=1920 Top=840 Width=1335 Height=375 Visible=False
say C: (as started)
> C: (as started)
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
say d
> d
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 d
click cmdOK
> copy "DAYBOARD.exe" "d:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
say D:\
> D:\
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 D:\
click cmdOK
> copy "DAYBOARD.exe" "D:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
say CD means drive C
> CD means drive C
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 CD
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls cdrive/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD
ls ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls ddrive/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD
say empty: a blank names no drive
> empty: a blank names no drive
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
say 1 names no drive, nor does a non-letter character, even with a folder of that name here
> 1 names no drive, nor does a non-letter character, even with a folder of that name here
mkdir 1:/Documents and Settings/All Users/Start Menu/Programs/Startup
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 1
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
type Text1 é:
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
