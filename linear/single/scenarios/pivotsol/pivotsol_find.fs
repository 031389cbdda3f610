# Find: the "Solution" box, the zero-divisor report, repeated Finds and the overflow failures.
say one equation (1 + 1i) x1 = 2
> one equation (1 + 1i) x1 = 2
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 1
click cmdINPUT
type Text1(1) 1
type Text2(1) 1
type Text3(1) 2
type Text4(1) 0
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1 ) + i( -1 )\r\n\r\n"
say Find again on changed data
> Find again on changed data
type Text2(1) -0.5
type Text3(1)  3 
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 2.4 ) + i( 1.2 )\r\n\r\n"
say a zero coefficient: one report, no solution
> a zero coefficient: one report, no solution
type Text1(1) 0
type Text2(1) 0
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
say a later Find on a sound system shows its solution again
> a later Find on a sound system shows its solution again
type Text1(1) 4
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 0.75 ) + i( 0 )\r\n\r\n"
say the same zero divisor twice in a row is reported each time
> the same zero divisor twice in a row is reported each time
type Text1(1) 0
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
say rows exchanged: (0, 1 | 1) and (1, 0 | 2)
> rows exchanged: (0, 1 | 1) and (1, 0 | 2)
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 2
click cmdINPUT
type Text1(1) 0
type Text2(1) 0
type Text1(2) 1
type Text2(2) 0
type Text3(1) 1
type Text4(1) 0
type Text1(3) 1
type Text2(3) 0
type Text1(4) 0
type Text2(4) 0
type Text3(2) 2
type Text4(2) 0
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 2 ) + i( 0 )\r\n\r\nx2 = ( 1 ) + i( 0 )\r\n\r\n"
say complex coefficients: x1 = 1 + i, x2 = 2 - i
> complex coefficients: x1 = 1 + i, x2 = 2 - i
type Text1(1) 1
type Text2(1) 0
type Text1(2) 0
type Text2(2) 1
type Text3(1) 2
type Text4(1) 3
type Text1(3) 2
type Text2(3) 0
type Text1(4) 1
type Text2(4) 1
type Text3(2) 5
type Text4(2) 3
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1 ) + i( 1 )\r\n\r\nx2 = ( 2 ) + i( -1 )\r\n\r\n"
say singular: (1, 2 | 1) and (2, 4 | 2) is reported once by the back substitution
> singular: (1, 2 | 1) and (2, 4 | 2) is reported once by the back substitution
type Text1(1) 1
type Text2(1) 0
type Text1(2) 2
type Text2(2) 0
type Text3(1) 1
type Text4(1) 0
type Text1(3) 2
type Text2(3) 0
type Text1(4) 4
type Text2(4) 0
type Text3(2) 2
type Text4(2) 0
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
say column 1 all zero: (0, 1 | 1) and (0, 2 | 1)
> column 1 all zero: (0, 1 | 1) and (0, 2 | 1)
type Text1(1) 0
type Text1(2) 1
type Text1(3) 0
type Text1(4) 2
type Text3(2) 1
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
say the values of the failed Finds do not reach this one
> the values of the failed Finds do not reach this one
type Text1(1) 2
type Text1(4) 2
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 0.25 ) + i( 0 )\r\n\r\nx2 = ( 0.5 ) + i( 0 )\r\n\r\n"
say a typed value beyond the Single range: overflow before solving, the grid stays
> a typed value beyond the Single range: overflow before solving, the grid stays
type Text3(2) 1E39
click cmdFIND
> failure 6 "Overflow"
show Text3(2) Text BackColor
> Text3(2) (textbox): Text="1E39" BackColor=&H80000005&
show Text1(1) Text
> Text1(1) (textbox): Text="2"
type Text3(2) -4E38
click cmdFIND
> failure 6 "Overflow"
type Text3(2) 1E999
click cmdFIND
> failure 6 "Overflow"
say the largest Single is read
> the largest Single is read
type Text3(2) 3.4E38
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( -8.5E+37 ) + i( 0 )\r\n\r\nx2 = ( 1.7E+38 ) + i( 0 )\r\n\r\n"
say overflow inside the elimination: the window, boxes and colours stay
> overflow inside the elimination: the window, boxes and colours stay
type Text1(1) 1E-20
type Text2(1) 1E-20
type Text1(2) 0
type Text1(3) 0
type Text1(4) 1
type Text3(1) 1E20
type Text3(2) 1
type Text2(4) x
click cmdFIND
> msgbox 0 "Type Mismatch Error" "The RED coloured field(s) needs only integer or fractional number."
show Text2(4) BackColor
> Text2(4) (textbox): BackColor=&H000000FF&
focus Text2(4)
show Text2(4) Left Top Width BackColor
> Text2(4) (textbox): Left=1355 Top=2005 Width=755 BackColor=&H00FFC0C0&
type Text2(4) 0
click cmdFIND
> failure 6 "Overflow"
show Text2(4) Left Top Width BackColor Text
> Text2(4) (textbox): Left=1605 Top=1700 Width=255 BackColor=&H80000005& Text="0"
show Text1(1) Text
> Text1(1) (textbox): Text="1E-20"
show cmdFIND Visible Enabled
> cmdFIND (button): Visible=True Enabled=True
say after the failure the next Find works
> after the failure the next Find works
type Text3(1) 1
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 5E+19 ) + i( -5E+19 )\r\n\r\nx2 = ( 1 ) + i( 0 )\r\n\r\n"
