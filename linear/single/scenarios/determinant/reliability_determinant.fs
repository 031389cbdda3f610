# Determinant: every run-time failure of Find is reported by the failure trap; the grid keeps
# what was typed and a later Find on good data gives the right value.
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 2
click cmdINPUT

say a typed value beyond the Single range
> a typed value beyond the Single range
type Text1(1) 1E39
type Text1(2) 0
type Text1(3) 0
type Text1(4) 1
click cmdFIND
> failure 6 "Overflow"
show Text1(1) Text
> Text1(1) (textbox): Text="1E39"
show cmdEXIT Visible
> cmdEXIT (button): Visible=False

say a product beyond the Single range: diagonal 1E20 and 1E20
> a product beyond the Single range: diagonal 1E20 and 1E20
type Text1(1) 1E20
type Text1(4) 1E20
click cmdFIND
> failure 6 "Overflow"

say a tiny pivot under a huge entry is exchanged, so the quotient cannot overflow
> a tiny pivot under a huge entry is exchanged, so the quotient cannot overflow
type Text1(1) 1E-30
type Text1(2) 1
type Text1(3) 1E30
type Text1(4) 1
click cmdFIND
> msgbox 0 "Result" "The determinant is = -1.00000001504747E+30"
show Text1(1) Text
> Text1(1) (textbox): Text="1E-30"
show Text1(2) Text
> Text1(2) (textbox): Text="1"
show Text1(3) Text
> Text1(3) (textbox): Text="1E30"
show Text1(4) Text
> Text1(4) (textbox): Text="1"
show Determinant Visible Height
> Determinant: Visible=True Height=2470

say the same window answers with good data
> the same window answers with good data
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
click cmdFIND
> msgbox 0 "Result" "The determinant is = -2"
show cmdEXIT Visible
> cmdEXIT (button): Visible=True

say an order past the table is refused by a message, never a subscript failure
> an order past the table is refused by a message, never a subscript failure
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order should be less than 16."
type ComboORDER -15
click cmdINPUT
show Text1(225) Visible
> Text1(225) (textbox): Visible=True
show Determinant Width
> Determinant: Width=14115
