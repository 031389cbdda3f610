# The two Startup folder forms, tried in order, with the exact name test on the stored name.
drive C both
drive D second
drive E wrongcase
drive F wrongsecond
drive G lower
mkdir both/Documents and Settings/All Users/Start Menu/Programs/Startup
mkdir both/Windows/All Users/Start Menu/Programs/StartUp
mkdir second/WINDOWS/All Users/Start Menu/Programs/StartUp
mkdir wrongcase/Documents and Settings/All Users/Start Menu/Programs/startup
mkdir wrongsecond/Windows/All Users/Start Menu/Programs/Startup
mkdir lower/Windows/All Users/Start Menu/Programs/StartUp
file DAYBOARD first form
mkdir Sup
file Sup/DAYBOARD second form
say try 1 wins over try 2
> try 1 wins over try 2
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
ls both/Windows/All Users/Start Menu/Programs/StartUp
> ls both/Windows/All Users/Start Menu/Programs/StartUp: (empty)
say only try 2: the copy comes from Sup and goes to the WINDOWS form of the path
> only try 2: the copy comes from Sup and goes to the WINDOWS form of the path
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 D:
click cmdOK
> copy "Sup\DAYBOARD.exe" "D:\WINDOWS\All Users\Start Menu\Programs\StartUp\DAYBOARD.exe"
> start "setup.exe" 1
> end
cat second/WINDOWS/All Users/Start Menu/Programs/StartUp/DAYBOARD
> cat "second/WINDOWS/All Users/Start Menu/Programs/StartUp/DAYBOARD" (13 bytes)
>   | second form
say "startup" in the wrong case is refused
> "startup" in the wrong case is refused
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 E:
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
say "Startup" where try 2 wants "StartUp" is refused too
> "Startup" where try 2 wants "StartUp" is refused too
close frmINFORM
> window frmINFORM hidden
type Text1 F:
click cmdOK
> msgbox 48 "Try Another Drive" "Path not found! Try another drive."
> beep
> window frmINFORM shown "Form1"
ls wrongcase/Documents and Settings/All Users/Start Menu/Programs/startup
> ls wrongcase/Documents and Settings/All Users/Start Menu/Programs/startup: (empty)
ls wrongsecond/Windows/All Users/Start Menu/Programs/Startup
> ls wrongsecond/Windows/All Users/Start Menu/Programs/Startup: (empty)
say only try 2, stored as Windows: the copy to the WINDOWS form lands in that same folder
> only try 2, stored as Windows: the copy to the WINDOWS form lands in that same folder
open PLACER
> window frmSRTUP shown "Install MATHDESK"
type Text1 G:
click cmdOK
> copy "Sup\DAYBOARD.exe" "G:\WINDOWS\All Users\Start Menu\Programs\StartUp\DAYBOARD.exe"
> start "setup.exe" 1
> end
ls lower/Windows/All Users/Start Menu/Programs/StartUp
> ls lower/Windows/All Users/Start Menu/Programs/StartUp: DAYBOARD
ls lower
> ls lower: Windows/
