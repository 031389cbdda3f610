# picture: headless it only checks that the windows it names are shown, and that a message box
# was when it asks for one.
open BISECTION
> window frmBISECTION shown "Bisection Method"
picture frmBISECTION
picture frmNOWHERE
> script error: no window frmNOWHERE
picture frmBISECTION msgbox
> script error: no message box was shown
picture
> script error: picture FORM... [msgbox]
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
press Esc
> window frmBISECHELP hidden
picture frmBISECHELP
> script error: the window frmBISECHELP is not shown
type Textfx x^22
click cmdNEXT
> msgbox 48 "Error In Expression" "Replace two(or >2)-digit number with a lowercase letter. Later you will be asked about its value."
picture frmBISECTION msgbox
