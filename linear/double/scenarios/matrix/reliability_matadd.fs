# MATADD when something goes wrong: the failure ends the action, the window and its boxes stay.
open MATADD
> window frmMATADD shown "Matrix Addition"
select ComboROWS 0
select ComboCOLS 1
click cmdINPUT
paste Text1(1) 1E308\t1
paste Text2(1) 1E308\t2
click cmdFIND
> failure 6 "Overflow"
show Text1(1) Text
> Text1(1) (textbox): Text="1E308"
show Text3(1) Text
> Text3(1) (textbox): Text=""
show cmdEXIT Visible
> cmdEXIT (button): Visible=False
say a typed entry beyond the Double range
> a typed entry beyond the Double range
type Text1(1) 1E309
click cmdFIND
> failure 6 "Overflow"
show Text1(1) Text
> Text1(1) (textbox): Text="1E309"
say good data answers
> good data answers
type Text1(1) 0.5
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="1E+308"
show Text3(2) Text
> Text3(2) (textbox): Text="3"
