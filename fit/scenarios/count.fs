# Take Input: the count's checks, and the window and rows built for the accepted counts.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
show frmLSQPOLY Caption Width Height Left
> frmLSQPOLY: Caption="Curve Fitting" Width=5085 Height=1500 Left=5137.5
controls
> frmLSQPOLY controls: Label1(0) Text1(0) cmdINPUT cmdDRAW Label2 Label3 Label4
show cmdDRAW Visible
> cmdDRAW (button): Visible=False
type Text1(0)
click cmdINPUT
> msgbox 48 "Type Mismatch Error" "The field is empty or required integer."
type Text1(0) abc
click cmdINPUT
> msgbox 48 "Type Mismatch Error" "The field is empty or required integer."
type Text1(0) 21.6
click cmdINPUT
> msgbox 0 "Range Error" "Number of data points can't be more than 21."
type Text1(0) 22
click cmdINPUT
> msgbox 0 "Range Error" "Number of data points can't be more than 21."
type Text1(0) 1e999
click cmdINPUT
> msgbox 0 "Range Error" "Number of data points can't be more than 21."
show frmLSQPOLY Width Height Left
> frmLSQPOLY: Width=5085 Height=1500 Left=5137.5
show cmdINPUT Enabled
> cmdINPUT (button): Enabled=True
say -3 gives three points
> -3 gives three points
type Text1(0) -3
click cmdINPUT
controls
> frmLSQPOLY controls: Label1(0) Text1(0) cmdINPUT cmdDRAW Label2 Label3 Label4 Text1(1) Text1(2) Text1(3) Text1(4) Text1(5) Text1(6) Text1(7)
show frmLSQPOLY Width Height Left
> frmLSQPOLY: Width=5085 Height=2780 Left=5137.5
show Text1(1) Left Top Width Height Visible Text
> Text1(1) (textbox): Left=270 Top=720 Width=420 Height=285 Visible=True Text=""
show Text1(3) Left Top
> Text1(3) (textbox): Left=1370 Top=720
show Text1(4) Left Top Visible
> Text1(4) (textbox): Left=270 Top=1220 Visible=True
show Text1(6) Left Top
> Text1(6) (textbox): Left=1370 Top=1220
show Text1(7) Left Top ToolTip Visible
> Text1(7) (textbox): Left=3295 Top=1680 ToolTip="Order in between 2 to 6 shows better result" Visible=True
show Label4 Visible ToolTip
> Label4 (label): Visible=True ToolTip="Order in between 2 to 6 shows better result"
show Label2 Visible FontBold
> Label2 (label): Visible=True FontBold=True
show Label3 Visible FontBold
> Label3 (label): Visible=True FontBold=True
show Label1(0) Enabled Visible
> Label1(0) (label): Enabled=False Visible=True
show Text1(0) Enabled Visible
> Text1(0) (textbox): Enabled=False Visible=True
show cmdINPUT Enabled Visible
> cmdINPUT (button): Enabled=False Visible=True
show cmdDRAW Left Top Visible
> cmdDRAW (button): Left=3600 Top=120 Visible=True
click cmdINPUT
> (cmdINPUT cannot be clicked)
type Text1(0) 5
> (Text1(0) cannot be typed in)

say 2.5 gives two points, halves to even
> 2.5 gives two points, halves to even
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2.5
click cmdINPUT
controls
> frmLSQPOLY controls: Label1(0) Text1(0) cmdINPUT cmdDRAW Label2 Label3 Label4 Text1(1) Text1(2) Text1(3) Text1(4) Text1(5)

say 3.5 gives four points
> 3.5 gives four points
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3.5
click cmdINPUT
show Text1(9) Left Top
> Text1(9) (textbox): Left=3295 Top=1680

say 21.4 gives 21 points, the widest window
> 21.4 gives 21 points, the widest window
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
show frmLSQPOLY Left
> frmLSQPOLY: Left=5137.5
type Text1(0) 21.4
click cmdINPUT
show frmLSQPOLY Width Height Left
> frmLSQPOLY: Width=12270 Height=2780 Left=1545
show Text1(21) Left Top
> Text1(21) (textbox): Left=11270 Top=720
show Text1(42) Left Top
> Text1(42) (textbox): Left=11270 Top=1220
show Text1(43) Left Top
> Text1(43) (textbox): Left=3295 Top=1680

say 0 gives no rows: the order box is element 1
> 0 gives no rows: the order box is element 1
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 0
click cmdINPUT
controls
> frmLSQPOLY controls: Label1(0) Text1(0) cmdINPUT cmdDRAW Label2 Label3 Label4 Text1(1)
show Text1(1) Left Top ToolTip
> Text1(1) (textbox): Left=3295 Top=1680 ToolTip="Order in between 2 to 6 shows better result"
show frmLSQPOLY Width Left
> frmLSQPOLY: Width=5085 Left=5137.5

say 8 points keep the design width
> 8 points keep the design width
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 8
click cmdINPUT
show frmLSQPOLY Width Left
> frmLSQPOLY: Width=5085 Left=5137.5

say 9 points widen the window about its centre
> 9 points widen the window about its centre
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
show frmLSQPOLY Left
> frmLSQPOLY: Left=5137.5
type Text1(0) 9
click cmdINPUT
show frmLSQPOLY Width Left
> frmLSQPOLY: Width=5430 Left=4965

say 1e1 is ten points
> 1e1 is ten points
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 1e1
click cmdINPUT
show Text1(10) Left Top
> Text1(10) (textbox): Left=5220 Top=720
show Text1(20) Left Top
> Text1(20) (textbox): Left=5220 Top=1220
show Text1(21) Left Top
> Text1(21) (textbox): Left=3295 Top=1680
