# setup reports a failure in its message box, then ends. Headless only the failure that comes
# before anything is written can be played: the payload missing beside the program (a success
# would install into the real home folder of whoever runs the tests).
say no payload beside the program
> no payload beside the program
folder medium
open setup
> window frmSETUP shown "MATHDESK Setup"
tick tmrINSTALL
> msgbox 16 "Setup" "MATHDESK could not be installed: the installation files are incomplete: medium/suite/MATHDESK is missing"
> end
say a payload without the menu program
> a payload without the menu program
mkdir medium/suite/Support
folder medium
open setup
> window frmSETUP shown "MATHDESK Setup"
tick tmrINSTALL
> msgbox 16 "Setup" "MATHDESK could not be installed: the installation files are incomplete: medium/suite/MATHDESK is missing"
> end
