# The focus look of the grid's boxes, and the red marking of Find's validation.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 2
click cmdINPUT
say the order box keeps its look
> the order box keeps its look
show Text1(0) Left Top Width BackColor
> Text1(0) (textbox): Left=2880 Top=120 Width=255 BackColor=&H80000005&
say focus moves along while tabbing
> focus moves along while tabbing
focus Text1(1)
show Text1(1) Left Top Width Height BackColor
> Text1(1) (textbox): Left=150 Top=1305 Width=755 Height=285 BackColor=&H00FFC0C0&
tab
> focus Text2(1)
show Text1(1) Left Top Width Height BackColor
> Text1(1) (textbox): Left=400 Top=1000 Width=255 Height=285 BackColor=&H80000005&
show Text2(1) Left Top Width Height BackColor
> Text2(1) (textbox): Left=455 Top=1305 Width=755 Height=285 BackColor=&H00FFC0C0&
tab
> focus Text1(2)
show Text2(1) Left Top Width BackColor
> Text2(1) (textbox): Left=705 Top=1000 Width=255 BackColor=&H80000005&
show Text1(2) Left Top Width BackColor
> Text1(2) (textbox): Left=1050 Top=1305 Width=755 BackColor=&H00FFC0C0&
tab
> focus Text2(2)
tab
> focus Text3(1)
show Text3(1) Left Top Width BackColor
> Text3(1) (textbox): Left=2345 Top=1305 Width=755 BackColor=&H00FFC0C0&
tab
> focus Text4(1)
show Text3(1) Left Top Width BackColor
> Text3(1) (textbox): Left=2595 Top=1000 Width=255 BackColor=&H80000005&
show Text4(1) Left Top Width BackColor
> Text4(1) (textbox): Left=2650 Top=1305 Width=755 BackColor=&H00FFC0C0&
backtab
> focus Text3(1)
show Text4(1) Left Top Width BackColor
> Text4(1) (textbox): Left=2900 Top=1000 Width=255 BackColor=&H80000005&
show Text3(1) Left Top Width BackColor
> Text3(1) (textbox): Left=2345 Top=1305 Width=755 BackColor=&H00FFC0C0&
say two bad boxes turn red, with one message
> two bad boxes turn red, with one message
type Text1(1) 1
type Text2(1) abc
type Text1(2) 0
type Text2(2) 0
type Text3(1) 2
type Text4(1) 0
type Text1(3) 0
type Text2(3) 0
type Text1(4) 1.5
type Text2(4) -2
type Text3(2) 3E2
click cmdFIND
> msgbox 0 "Type Mismatch Error" "The RED coloured field(s) needs only integer or fractional number."
show Text2(1) Left Top Width BackColor
> Text2(1) (textbox): Left=705 Top=1000 Width=255 BackColor=&H000000FF&
show Text4(2) Left Top Width BackColor
> Text4(2) (textbox): Left=2900 Top=1700 Width=255 BackColor=&H000000FF&
show Text1(1) BackColor
> Text1(1) (textbox): BackColor=&H80000005&
show Text3(2) BackColor
> Text3(2) (textbox): BackColor=&H80000005&
show Text4(1) BackColor
> Text4(1) (textbox): BackColor=&H80000005&
say a visit clears the red, though the text is still not a number
> a visit clears the red, though the text is still not a number
focus Text2(1)
show Text2(1) Left Top Width BackColor
> Text2(1) (textbox): Left=455 Top=1305 Width=755 BackColor=&H00FFC0C0&
focus Text1(1)
show Text2(1) Left Top Width BackColor
> Text2(1) (textbox): Left=705 Top=1000 Width=255 BackColor=&H80000005&
show Text4(2) BackColor
> Text4(2) (textbox): BackColor=&H000000FF&
say the next Find paints it red again
> the next Find paints it red again
click cmdFIND
> msgbox 0 "Type Mismatch Error" "The RED coloured field(s) needs only integer or fractional number."
show Text2(1) BackColor
> Text2(1) (textbox): BackColor=&H000000FF&
show Text4(2) BackColor
> Text4(2) (textbox): BackColor=&H000000FF&
say every box valid: nothing recoloured, and the focused box is back in place
> every box valid: nothing recoloured, and the focused box is back in place
type Text2(1) 0
type Text4(2)  1 
focus Text2(1)
focus Text4(2)
focus Text1(4)
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 2 ) + i( 0 )\r\n\r\nx2 = ( 71.68 ) + i( 96.24 )\r\n\r\n"
show Text1(4) Left Top Width BackColor
> Text1(4) (textbox): Left=1300 Top=1700 Width=255 BackColor=&H80000005&
show Text2(1) BackColor
> Text2(1) (textbox): BackColor=&H80000005&
show Text4(2) BackColor
> Text4(2) (textbox): BackColor=&H80000005&
