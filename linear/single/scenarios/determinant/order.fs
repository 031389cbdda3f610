# The order of the determinant: the two messages, magnitudes, rounding, and the order box after
# a successful Take Input.
open Determinant
> window Determinant shown "Determinant"
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=5077.5 Width=7200 Height=1365 BackColor=&H8000000F& Visible=True
controls
> Determinant controls: Label1 ComboORDER cmdINPUT Text1(0) cmdFIND cmdEXIT
show ComboORDER Text Items ToolTip Enabled
> ComboORDER (combobox): Text="" Items=["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15"] ToolTip="Input the ORDER of the determinant." Enabled=True
show Label1 Left Top Width Height Text Enabled
> Label1 (label): Left=120 Top=120 Width=3015 Height=255 Text="Enter the order of the determinant" Enabled=True
show cmdINPUT Left Top Width Height Text ToolTip Visible
> cmdINPUT (button): Left=4080 Top=120 Width=1350 Height=375 Text="Take Input" ToolTip="Press to input the determinant." Visible=True
show Text1(0) Left Top Width Height Visible Text
> Text1(0) (textbox): Left=4200 Top=120 Width=615 Height=285 Visible=False Text=""
show cmdFIND Left Top Width Height Text ToolTip Visible
> cmdFIND (button): Left=5640 Top=120 Width=1350 Height=375 Text="Find Determinant" ToolTip="Find the determinant" Visible=False
show cmdEXIT Left Top Width Height Text ToolTip Visible
> cmdEXIT (button): Left=4080 Top=120 Width=1455 Height=375 Text="Exit" ToolTip="Press to exit" Visible=False
say empty order
> empty order
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order of the determinant should be integer type."
say abc
> abc
type ComboORDER abc
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order of the determinant should be integer type."
say 16
> 16
type ComboORDER 16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
say -16
> -16
type ComboORDER -16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type ComboORDER 1e999
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type ComboORDER -1D400
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
say 15.4
> 15.4
type ComboORDER 15.4
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
say 1e1x
> 1e1x
type ComboORDER 1e1x
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order of the determinant should be integer type."
show cmdFIND Visible
> cmdFIND (button): Visible=False
show ComboORDER Enabled
> ComboORDER (combobox): Enabled=True
say -5 builds order 5
> -5 builds order 5
type ComboORDER -5
click cmdINPUT
show Text1(0) Text Visible
> Text1(0) (textbox): Text="5" Visible=False
show Text1(25) Left Top Visible Text
> Text1(25) (textbox): Left=4000 Top=3500 Visible=True Text=""
show Text1(26)
> script error: no control Text1(26)
show cmdFIND Visible
> cmdFIND (button): Visible=True
show ComboORDER Enabled
> ComboORDER (combobox): Enabled=False
show Label1 Enabled
> Label1 (label): Enabled=False
show cmdINPUT Enabled
> cmdINPUT (button): Enabled=False
type ComboORDER 3
> (ComboORDER cannot be typed in)
click cmdINPUT
> (cmdINPUT cannot be clicked)

open Determinant
> window Determinant shown "Determinant"
say 14.6 builds order 15
> 14.6 builds order 15
type ComboORDER 14.6
click cmdINPUT
show Text1(0) Text
> Text1(0) (textbox): Text="14.6"
show Text1(225) Left Top Visible
> Text1(225) (textbox): Left=13000 Top=10500 Visible=True
show Text1(226)
> script error: no control Text1(226)

open Determinant
> window Determinant shown "Determinant"
say blanks around the order, and 2.5 rounds to even
> blanks around the order, and 2.5 rounds to even
type ComboORDER  2.5 
click cmdINPUT
show Text1(0) Text
> Text1(0) (textbox): Text="2.5"
show Text1(4) Left Top
> Text1(4) (textbox): Left=1300 Top=1400
show Text1(5)
> script error: no control Text1(5)

open Determinant
> window Determinant shown "Determinant"
say picked from the list
> picked from the list
select ComboORDER 3
show ComboORDER Text ListIndex
> ComboORDER (combobox): Text="4" ListIndex=3
click cmdINPUT
show Text1(0) Text
> Text1(0) (textbox): Text="4"
show Text1(16) Left Top Visible
> Text1(16) (textbox): Left=3100 Top=2800 Visible=True
show Text1(17)
> script error: no control Text1(17)
say Take Input disables itself: the focus moves on to Find, the next control that can take it
> Take Input disables itself: the focus moves on to Find, the next control that can take it
show Determinant Focus
> Determinant: Focus=cmdFIND
