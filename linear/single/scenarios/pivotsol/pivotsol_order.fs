# The number of equations: the messages of a bad order, and the orders that round to a grid.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
show frmPIVOTSOL
> frmPIVOTSOL: Caption="Gauss Elimination" Left=5137.5 Top=4747.5 Width=5085 Height=2025 BackColor=&H8000000F& Visible=True
controls
> frmPIVOTSOL controls: Label1 Text1(0) Text2(0) Text3(0) Text4(0) Labelx(0) Label2(0) cmdINPUT cmdFIND
show Label1 Left Top Visible Enabled Text
> Label1 (label): Left=240 Top=120 Visible=True Enabled=True Text="How many equations do you have : "
show Text1(0) Left Top Width Height Visible Enabled
> Text1(0) (textbox): Left=2880 Top=120 Width=255 Height=285 Visible=True Enabled=True
show cmdINPUT Left Top Width Height Visible Text
> cmdINPUT (button): Left=3720 Top=120 Width=1095 Height=375 Visible=True Text="Take Input"
show cmdFIND Visible Text
> cmdFIND (button): Visible=False Text="Find"
say empty order box
> empty order box
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
say not numbers
> not numbers
type Text1(0) abc
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
type Text1(0) 2x
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
type Text1(0) .
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
say out of range, before and after rounding
> out of range, before and after rounding
type Text1(0) 0
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) -3
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 12
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 10
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 1e999
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) -1e999
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 0.3
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 0.5
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 9.6
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
type Text1(0) 9.5
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0."
# A failed Take Input leaves the window in order entry, the text as typed.
show Text1(0) Text Enabled
> Text1(0) (textbox): Text="9.5" Enabled=True
show cmdINPUT Visible Enabled
> cmdINPUT (button): Visible=True Enabled=True
show frmPIVOTSOL Height Width
> frmPIVOTSOL: Height=2025 Width=5085
say 2.5 rounds to 2 (half to even)
> 2.5 rounds to 2 (half to even)
type Text1(0) 2.5
click cmdINPUT
show Text1(4) Visible
> Text1(4) (textbox): Visible=True
show Text3(2) Visible
> Text3(2) (textbox): Visible=True
show Text1(5)
> script error: no control Text1(5)
say 3.5 rounds to 4
> 3.5 rounds to 4
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 3.5
click cmdINPUT
show Text1(16) Visible
> Text1(16) (textbox): Visible=True
show Text4(4) Visible
> Text4(4) (textbox): Visible=True
show Text1(17)
> script error: no control Text1(17)
say blanks around the order are ignored; 9.4 rounds to 9
> blanks around the order are ignored; 9.4 rounds to 9
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0)  9.4 
click cmdINPUT
show Text1(81) Visible
> Text1(81) (textbox): Visible=True
say the disabled order box takes no key press: the order stays as it was accepted
> the disabled order box takes no key press: the order stays as it was accepted
key Text1(0) 7
> (Text1(0) cannot be typed in)
show Text1(0) Text Enabled
> Text1(0) (textbox): Text=" 9.4 " Enabled=False
