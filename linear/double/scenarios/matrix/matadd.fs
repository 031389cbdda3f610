# Matrix Addition: the window as it opens, the size checks, sums and differences, the field
# checks in field order, and the result grid that takes no typing.
open MATADD
> window frmMATADD shown "Matrix Addition"
show frmMATADD Caption ClientWidth ClientHeight Focus
> frmMATADD: Caption="Matrix Addition" ClientWidth=7080 ClientHeight=1500 Focus=ComboROWS
show Label1(0) Text Left Top Width Height
> Label1(0) (label): Text="Number of rows of A and B" Left=120 Top=120 Width=3015 Height=255
show Label1(1) Text Left Top
> Label1(1) (label): Text="Number of columns of A and B" Left=120 Top=540
show Label1(2) Text Left Top
> Label1(2) (label): Text="Operation" Left=120 Top=960
show ComboROWS Items Left Top Width ToolTip
> ComboROWS (combobox): Items=["1","2","3","4","5","6","7","8","9"] Left=3240 Top=120 Width=615 ToolTip="Input the number of ROWS of A and B."
show ComboCOLS Items Left Top
> ComboCOLS (combobox): Items=["1","2","3","4","5","6","7","8","9"] Left=3240 Top=540
show ComboOP Items Text Left Top Width
> ComboOP (combobox): Items=["A + B","A - B"] Text="A + B" Left=3240 Top=960 Width=975
show cmdINPUT Text Left Top Width Height ToolTip
> cmdINPUT (button): Text="Take Input" Left=4080 Top=120 Width=1350 Height=375 ToolTip="Press to input the matrices."
show cmdFIND Visible
> cmdFIND (button): Visible=False
show ComboINNER Visible
> ComboINNER (combobox): Visible=False

say the sizes: each box in turn, the first failing one named
> the sizes: each box in turn, the first failing one named
type ComboROWS abc
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Number of rows should be integer type."
type ComboROWS 0
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of rows should be from 1 to 9."
type ComboROWS -2
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of rows should be from 1 to 9."
type ComboROWS 9.5
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of rows should be from 1 to 9."
type ComboROWS 1e999
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of rows should be from 1 to 9."
type ComboROWS 1.5
type ComboCOLS
click cmdINPUT
> msgbox 48 " Type Mismatch Error" "Number of columns should be integer type."
type ComboCOLS 10
click cmdINPUT
> msgbox 48 " Value Range Error" "Number of columns should be from 1 to 9."
show picGRID Visible
> picGRID (picture): Visible=False
type ComboCOLS 3
click cmdINPUT
show frmMATADD ClientWidth ClientHeight Focus
> frmMATADD: ClientWidth=7200 ClientHeight=4500 Focus=Text1(1)
show picGRID Visible Left Top Width Height
> picGRID (picture): Visible=True Left=0 Top=1500 Width=7200 Height=3000
show LabelA Text Left Top
> LabelA (label): Text="A" Left=240 Top=240
show LabelB Text Left Top
> LabelB (label): Text="B" Left=3720 Top=240
show LabelR Text Left Top
> LabelR (label): Text="A + B" Left=240 Top=1620
show Text1(3) Left Top Width Height
> Text1(3) (textbox): Left=2400 Top=570 Width=975 Height=285
show Text2(1) Left Top Width
> Text2(1) (textbox): Left=3720 Top=570 Width=975
show Text3(6) Left Top Width
> Text3(6) (textbox): Left=4320 Top=2355 Width=1935
show ComboROWS Enabled
> ComboROWS (combobox): Enabled=False
show cmdINPUT Enabled
> cmdINPUT (button): Enabled=False
say the size boxes' labels grey out with them; the operation box and its label still work
> the size boxes' labels grey out with them; the operation box and its label still work
show Label1(0) Enabled
> Label1(0) (label): Enabled=False
show Label1(2) Enabled
> Label1(2) (label): Enabled=True
show ComboOP Enabled
> ComboOP (combobox): Enabled=True
show cmdFIND Text Visible Left Top
> cmdFIND (button): Text="Find Result" Visible=True Left=5640 Top=120

say every box is checked in field order: A row by row, then B
> every box is checked in field order: A row by row, then B
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field (row 1, column 1) of matrix 'A' is empty or required integer or fraction number."
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 2.5
type Text1(6) 1e3
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field (row 1, column 1) of matrix 'B' is empty or required integer or fraction number."
type Text1(5) 2,5
click cmdFIND
> msgbox 48 "Type Mismatch Error" "Field (row 2, column 2) of matrix 'A' is empty or required integer or fraction number."
type Text1(5) -0.25
type Text2(1) 6
type Text2(2) 5
type Text2(3) 4
type Text2(4) 3
type Text2(5) 0.25
type Text2(6) -1000
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="7"
show Text3(2) Text
> Text3(2) (textbox): Text="7"
show Text3(3) Text
> Text3(3) (textbox): Text="7"
show Text3(4) Text
> Text3(4) (textbox): Text="7"
show Text3(5) Text
> Text3(5) (textbox): Text="0"
show Text3(6) Text
> Text3(6) (textbox): Text="0"
show cmdEXIT Visible
> cmdEXIT (button): Visible=True

say the difference
> the difference
select ComboOP 1
show Text3(1) Text
> Text3(1) (textbox): Text=""
show LabelR Text
> LabelR (label): Text="A - B"
click cmdFIND
show LabelR Text
> LabelR (label): Text="A - B"
show Text3(1) Text
> Text3(1) (textbox): Text="-5"
show Text3(2) Text
> Text3(2) (textbox): Text="-3"
show Text3(3) Text
> Text3(3) (textbox): Text="-1"
show Text3(4) Text
> Text3(4) (textbox): Text="1"
show Text3(5) Text
> Text3(5) (textbox): Text="-0.5"
show Text3(6) Text
> Text3(6) (textbox): Text="2000"

say an operation that is neither
> an operation that is neither
type ComboOP A * B
show LabelR Text
> LabelR (label): Text="A - B"
click cmdFIND
> msgbox 48 " Value Range Error" "Operation should be A + B or A - B."
type ComboOP A - B

say a changed entry clears the result it came from
> a changed entry clears the result it came from
type Text1(1) 10
show Text3(1) Text
> Text3(1) (textbox): Text=""
show Text3(6) Text
> Text3(6) (textbox): Text=""
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="4"

say the result grid takes no typing
> the result grid takes no typing
type Text3(1) 99
> (Text3(1) cannot be typed in)
show Text3(1) Text
> Text3(1) (textbox): Text="4"
key Text3(1) 7
show Text3(1) Text
> Text3(1) (textbox): Text="4"

say sums past the Double range are said in words
> sums past the Double range are said in words
type Text1(1) 1E308
type Text2(1) 1E308
select ComboOP 0
click cmdFIND
> msgbox 48 " Value Range Error" "An entry of the sum is beyond the Double range (about 1.8E+308)."
click cmdEXIT
> end
