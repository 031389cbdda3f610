# MATINV when something goes wrong: refusals leave the window usable; an inverse beyond the
# Double range is said in words.
open MATINV
> window frmMATINV shown "Matrix Inversion"
type ComboROWS 16
click cmdINPUT
> msgbox 48 " Value Range Error" "Order of the matrix should be from 1 to 15."
show picGRID Visible
> picGRID (picture): Visible=False
type ComboROWS 1
click cmdINPUT
say an inverse no Double can hold
> an inverse no Double can hold
type Text1(1) 1E-310
click cmdFIND
> msgbox 48 " Value Range Error" "An entry of the inverse is beyond the Double range (about 1.8E+308)."
show Text3(1) Text
> Text3(1) (textbox): Text=""
say a zero, then a sound value
> a zero, then a sound value
type Text1(1) 0
click cmdFIND
> msgbox 48 "Singular Matrix" "The matrix is singular: it has no inverse."
type Text1(1) 8
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="0.125"
show LabelDET Text
> LabelDET (label): Text="The determinant is = 8"
click cmdCHECK
show LabelCHECK Text
> LabelCHECK (label): Text="Largest entry of |A × inverse - I| = 0"
