# Take Input: the order box's messages, the grid it builds and the window's size.
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
show frmSTEPDIFF
> frmSTEPDIFF: Caption="Newton's Forward Interpolation" Left=5137.5 Top=4365 Width=5085 Height=2790 BackColor=&H8000000F& Visible=True
show Text1(0) Focus
> Text1(0) (textbox): Focus=True
controls
> frmSTEPDIFF controls: Label1(0) Text1(0) cmdINPUT Label2 Label3 cmdFIND Label4 cmdEXIT Label5
say -- texts that are no number
> -- texts that are no number
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
type Text1(0) abc
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
type Text1(0)  
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Order should be integer type."
say -- magnitudes above 15, and orders that round to no point
> -- magnitudes above 15, and orders that round to no point
type Text1(0) 16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) 15.5
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) -16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) 1e999
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) -1E400
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type Text1(0) 0
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16 and greater than 0."
type Text1(0) 0.4
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16 and greater than 0."
type Text1(0) -0.5
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16 and greater than 0."
say -- nothing changed
> -- nothing changed
show frmSTEPDIFF
> frmSTEPDIFF: Caption="Newton's Forward Interpolation" Left=5137.5 Top=4365 Width=5085 Height=2790 BackColor=&H8000000F& Visible=True
show Text1(0) Text Enabled
> Text1(0) (textbox): Text="-0.5" Enabled=True
show cmdINPUT Visible Enabled
> cmdINPUT (button): Visible=True Enabled=True
show cmdFIND Visible
> cmdFIND (button): Visible=False
say -- three points: the design width is kept
> -- three points: the design width is kept
type Text1(0) 3
click cmdINPUT
show frmSTEPDIFF
> frmSTEPDIFF: Caption="Newton's Forward Interpolation" Left=5137.5 Top=4365 Width=5085 Height=2780 BackColor=&H8000000F& Visible=True
controls
> frmSTEPDIFF controls: Label1(0) Text1(0) cmdINPUT Label2 Label3 cmdFIND Label4 cmdEXIT Label5 Text1(1) Text1(2) Text1(3) Text1(4) Text1(5) Text1(6) Label1(1) Text1(7)
show Text1(1) Left Top Visible
> Text1(1) (textbox): Left=295 Top=720 Visible=True
show Text1(3) Left Top
> Text1(3) (textbox): Left=1695 Top=720
show Text1(4) Left Top
> Text1(4) (textbox): Left=295 Top=1220
show Text1(6) Left Top
> Text1(6) (textbox): Left=1695 Top=1220
show Label1(1) Left Top Width Text Visible
> Label1(1) (label): Left=200 Top=2020 Width=3300 Text="Give the value of x for interpolation : " Visible=True
show Text1(7) Left Top Visible
> Text1(7) (textbox): Left=3600 Top=2020 Visible=True
show Label2 Visible
> Label2 (label): Visible=True
show Label3 Visible
> Label3 (label): Visible=True
show Label1(0) Enabled
> Label1(0) (label): Enabled=False
show Text1(0) Enabled
> Text1(0) (textbox): Enabled=False
show cmdINPUT Enabled
> cmdINPUT (button): Enabled=False
show cmdFIND Left Top Visible
> cmdFIND (button): Left=3600 Top=120 Visible=True
show cmdEXIT Visible
> cmdEXIT (button): Visible=False
show Label4 Visible
> Label4 (label): Visible=False
tab
> focus Text1(2)
tab
> focus Text1(3)
tab
> focus Text1(4)
tab
> focus Text1(5)
tab
> focus Text1(6)
tab
> focus Text1(7)
tab
> focus cmdFIND
tab
> focus Text1(1)

open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
say -- fifteen points, from a negative order: wider, and moved left by half the growth
> -- fifteen points, from a negative order: wider, and moved left by half the growth
show frmDIVIDED Left Width
> frmDIVIDED: Left=5137.5 Width=5085
type Text1(0) -15
click cmdINPUT
show frmDIVIDED Left Width Height
> frmDIVIDED: Left=2092.5 Width=11175 Height=2780
show Text1(15) Left Top
> Text1(15) (textbox): Left=10095 Top=720
show Text1(16) Left Top
> Text1(16) (textbox): Left=295 Top=1220
show Text1(30) Left Top
> Text1(30) (textbox): Left=10095 Top=1220
show Label1(1) Top
> Label1(1) (label): Top=2020
show Text1(31) Top
> Text1(31) (textbox): Top=2020

open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
say -- a fractional order is rounded once, halves to even: 2.5 gives 2 points
> -- a fractional order is rounded once, halves to even: 2.5 gives 2 points
type Text1(0) 2.5
click cmdINPUT
controls
> frmLAGRANGE controls: Label1(0) Text1(0) cmdINPUT Label2 Label3 cmdFIND Label4 cmdEXIT Label5 Text1(1) Text1(2) Text1(3) Text1(4) Label1(1) Text1(5)
show Text1(3) Left Top
> Text1(3) (textbox): Left=295 Top=1220
show Text1(5) Left Top
> Text1(5) (textbox): Left=3600 Top=2020
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 5
type Text1(5) 10
click cmdFIND
show Label5 Text
> Label5 (label): Text="21"
