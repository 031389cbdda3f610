# Badly conditioned matrices: the warning line under the inverse, and the refusal of a matrix
# singular only through rounding.
say dependent rows of tenths, which rounding leaves with a tiny pivot: no digit could be trusted
> dependent rows of tenths, which rounding leaves with a tiny pivot: no digit could be trusted
open MATINV
> window frmMATINV shown "Matrix Inversion"
type ComboROWS 3
click cmdINPUT
paste Text1(1) 0.1 0.2 0.3\n0.4 0.5 0.6\n0.7 0.8 0.9
click cmdFIND
> msgbox 48 "Singular Matrix" "The matrix is singular to working precision: no digit of an inverse could be trusted."
show Text3(1) Text
> Text3(1) (textbox): Text=""
show LabelDET Visible
> LabelDET (label): Visible=False
show cmdCHECK Visible
> cmdCHECK (button): Visible=False

say the Hilbert matrix of order 7 (entries to 15 digits): inverted with a warning
> the Hilbert matrix of order 7 (entries to 15 digits): inverted with a warning
open MATINV
> window frmMATINV shown "Matrix Inversion"
type ComboROWS 7
click cmdINPUT
paste Text1(1) 1\t0.5\t0.333333333333333\t0.25\t0.2\t0.166666666666667\t0.142857142857143\n0.5\t0.333333333333333\t0.25\t0.2\t0.166666666666667\t0.142857142857143\t0.125\n0.333333333333333\t0.25\t0.2\t0.166666666666667\t0.142857142857143\t0.125\t0.111111111111111\n0.25\t0.2\t0.166666666666667\t0.142857142857143\t0.125\t0.111111111111111\t0.1\n0.2\t0.166666666666667\t0.142857142857143\t0.125\t0.111111111111111\t0.1\t0.0909090909090909\n0.166666666666667\t0.142857142857143\t0.125\t0.111111111111111\t0.1\t0.0909090909090909\t0.0833333333333333\n0.142857142857143\t0.125\t0.111111111111111\t0.1\t0.0909090909090909\t0.0833333333333333\t0.0769230769230769
click cmdFIND
show LabelDET Text
> LabelDET (label): Text="The determinant is = 4.83580247488639E-25"
show LabelWARN Text Visible Left Top
> LabelWARN (label): Text="Condition number about 9.9E+08: trust about 8 digits of each entry." Visible=True Left=240 Top=8340
show LabelCHECK Left Top
> LabelCHECK (label): Left=240 Top=8670
show frmMATINV ClientWidth ClientHeight
> frmMATINV: ClientWidth=14760 ClientHeight=9060
show picGRID Width Height
> picGRID (picture): Width=14760 Height=7050

say order 15 fits on the screen: the grids scroll inside the window
> order 15 fits on the screen: the grids scroll inside the window
open MATINV
> window frmMATINV shown "Matrix Inversion"
type ComboROWS 15
click cmdINPUT
show frmMATINV Left Top Width Height
> frmMATINV: Left=0 Top=0 Width=15360 Height=10920
show picGRID Left Top Width Height
> picGRID (picture): Left=0 Top=960 Width=15240 Height=8505
show Text3(225) Left Top
> Text3(225) (textbox): Left=28800 Top=12885
