# Find's field checks in their order, the result line and its geometry, repeated Finds, Exit.
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
type Text1(0) 4
click cmdINPUT
say -- every box empty: the first x field is named
> -- every box empty: the first x field is named
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 1 of 'x-set' is empty or required integer or fraction number."
say -- a blank only fails; 1e2 passes and is read as 100
> -- a blank only fails; 1e2 passes and is read as 100
type Text1(1) 1
type Text1(2) 1e2
type Text1(3)  
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 3 of 'x-set' is empty or required integer or fraction number."
type Text1(3) 4
type Text1(4) 7
say -- the y-set is reported by its place in the row, not its element number
> -- the y-set is reported by its place in the row, not its element number
type Text1(5) 1
type Text1(6) 8
type Text1(7) x
type Text1(8) 343
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 3 of 'y-set' is empty or required integer or fraction number."
type Text1(7) 64
say -- the x box last
> -- the x box last
click cmdFIND
> msgbox 48 "Type Mismatch Error" "The value of 'x' for interpolation is empty or required integer or fraction number."
type Text1(9) abc
click cmdFIND
> msgbox 48 "Type Mismatch Error" "The value of 'x' for interpolation is empty or required integer or fraction number."
show Label4 Visible
> Label4 (label): Visible=False
show Label5 Visible
> Label5 (label): Visible=False
show cmdEXIT Visible
> cmdEXIT (button): Visible=False
show frmDIVIDED Width Height
> frmDIVIDED: Width=5085 Height=2780
say -- the x values 1, 100, 4, 7 are out of order: all four points are used; x = 100 gives its y
> -- the x values 1, 100, 4, 7 are out of order: all four points are used; x = 100 gives its y
type Text1(9) 100
click cmdFIND
show Label5 Text
> Label5 (label): Text="8"
type Text1(2) 2
type Text1(9) 1.4
click cmdFIND
say -- the result line under the x box; Exit right of Find; the window 6060 by 3390
> -- the result line under the x box; Exit right of Find; the window 6060 by 3390
show frmDIVIDED Left Width Height
> frmDIVIDED: Left=5137.5 Width=6060 Height=3390
show Label4 Left Top Width Visible
> Label4 (label): Left=240 Top=2505 Width=3060 Visible=True
show Label5 Left Top Text Visible
> Label5 (label): Left=3380 Top=2505 Text="2.744" Visible=True
show cmdEXIT Left Top Visible
> cmdEXIT (button): Left=4775 Top=120 Visible=True
say -- a second Find replaces the result
> -- a second Find replaces the result
type Text1(9) 5
click cmdFIND
show Label5 Text
> Label5 (label): Text="157"
say -- a failed Find keeps it on show
> -- a failed Find keeps it on show
type Text1(9)
click cmdFIND
> msgbox 48 "Type Mismatch Error" "The value of 'x' for interpolation is empty or required integer or fraction number."
show Label5 Text Visible
> Label5 (label): Text="157" Visible=True
type Text1(6) 8.5.
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'y-set' is empty or required integer or fraction number."
type Text1(6) .
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'y-set' is empty or required integer or fraction number."
show Label5 Text
> Label5 (label): Text="157"
click cmdEXIT
> end

open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
say -- fifteen points: after Find the window is 6060 wide, whatever Take Input made it
> -- fifteen points: after Find the window is 6060 wide, whatever Take Input made it
type Text1(0) 15
click cmdINPUT
show frmLAGRANGE Left Width
> frmLAGRANGE: Left=2092.5 Width=11175
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 5
type Text1(6) 6
type Text1(7) 7
type Text1(8) 8
type Text1(9) 9
type Text1(10) 10
type Text1(11) 11
type Text1(12) 12
type Text1(13) 13
type Text1(14) 14
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 15 of 'x-set' is empty or required integer or fraction number."
type Text1(15) 15
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 1 of 'y-set' is empty or required integer or fraction number."
type Text1(16) 1
type Text1(17) 4
type Text1(18) 9
type Text1(19) 16
type Text1(20) 25
type Text1(21) 36
type Text1(22) 49
type Text1(23) 64
type Text1(24) 81
type Text1(25) 100
type Text1(26) 121
type Text1(27) 144
type Text1(28) 169
type Text1(29) 196
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field number 15 of 'y-set' is empty or required integer or fraction number."
type Text1(30) 225
type Text1(31) 8
click cmdFIND
show frmLAGRANGE Left Width Height
> frmLAGRANGE: Left=2092.5 Width=6060 Height=3390
show Label5 Text
> Label5 (label): Text="64"
close frmLAGRANGE
> window frmLAGRANGE hidden
> end
