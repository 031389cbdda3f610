# MATADD when something goes wrong: a sum or an entry beyond the Double range is said in words
# and ends the action; the window and its boxes stay.
open MATADD
> window frmMATADD shown "Matrix Addition"
select ComboROWS 0
select ComboCOLS 1
click cmdINPUT
paste Text1(1) 1E308\t1
paste Text2(1) 1E308\t2
click cmdFIND
> msgbox 48 " Value Range Error" "An entry of the sum is beyond the Double range (about 1.8E+308)."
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
> msgbox 48 " Value Range Error" "Field (row 1, column 1) of matrix 'A' is beyond the Double range (about 1.8E+308)."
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
