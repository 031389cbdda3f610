# MATMUL when a product runs past the Double range: said in words, then a sound product.
open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
select ComboROWS 0
select ComboINNER 1
select ComboCOLS 0
click cmdINPUT
paste Text1(1) 1E200\t1
paste Text2(1) 1E200\n1
click cmdFIND
> msgbox 48 " Value Range Error" "An entry of the product is beyond the Double range (about 1.8E+308)."
show Text3(1) Text
> Text3(1) (textbox): Text=""
show Text1(1) Text
> Text1(1) (textbox): Text="1E200"
say the largest terms cancelling inside the range give their sum
> the largest terms cancelling inside the range give their sum
paste Text1(1) 1E308\t1E308
paste Text2(1) 1\n-1
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="0"
say good data answers
> good data answers
paste Text1(1) 3\t4
paste Text2(1) 5\n-2
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="7"
