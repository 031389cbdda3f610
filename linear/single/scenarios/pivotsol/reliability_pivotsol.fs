# PIVOTSOL: the failures of Find. A typed value beyond the Single range and an overflow inside a
# complex operation are reported by the failure trap; a zero divisor is the window's own
# message; after each the grid keeps its texts and colours and a good Find solves.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 1
click cmdINPUT
type Text1(1) 1E39
type Text2(1) 0
type Text3(1) 1
type Text4(1) 0

say a typed coefficient beyond the Single range
> a typed coefficient beyond the Single range
click cmdFIND
> failure 6 "Overflow"
show Text1(1) Text BackColor
> Text1(1) (textbox): Text="1E39" BackColor=&H80000005&

say a quotient beyond the Single range: 1E20 / (1E-20 + 1E-20i)
> a quotient beyond the Single range: 1E20 / (1E-20 + 1E-20i)
type Text1(1) 1E-20
type Text2(1) 1E-20
type Text3(1) 1E20
click cmdFIND
> failure 6 "Overflow"
show Text1(1) Text BackColor
> Text1(1) (textbox): Text="1E-20" BackColor=&H80000005&
show Text2(1) Text BackColor
> Text2(1) (textbox): Text="1E-20" BackColor=&H80000005&
show Text3(1) Text BackColor
> Text3(1) (textbox): Text="1E20" BackColor=&H80000005&

say a divisor whose squared modulus is beyond the Single range: 1E20
> a divisor whose squared modulus is beyond the Single range: 1E20
type Text1(1) 1E20
type Text2(1) 0
type Text3(1) 1
click cmdFIND
> failure 6 "Overflow"

say a zero divisor: the window's message, then a good Find is not silenced
> a zero divisor: the window's message, then a good Find is not silenced
type Text1(1) 0
click cmdFIND
> msgbox 48 "Undefined Operation" "Denominator is zero!"
type Text1(1) 2
type Text3(1) 3
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1.5 ) + i( 0 )\r\n\r\n"

say a bad box after the failures: red, one message, the other boxes untouched
> a bad box after the failures: red, one message, the other boxes untouched
type Text2(1) x
click cmdFIND
> msgbox 0 "Type Mismatch Error" "The RED coloured field(s) needs only integer or fractional number."
show Text2(1) Text BackColor
> Text2(1) (textbox): Text="x" BackColor=&H000000FF&
show Text1(1) Text BackColor
> Text1(1) (textbox): Text="2" BackColor=&H80000005&
focus Text2(1)
type Text2(1) 1
focus Text1(1)
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1.2 ) + i( -0.6 )\r\n\r\n"
show frmPIVOTSOL Visible
> frmPIVOTSOL: Visible=True
