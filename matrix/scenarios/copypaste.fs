# Copy and paste of blocks: Ctrl+C on the result grid copies it whole as tab-separated rows;
# Ctrl+V on an input grid fills it from the focused box with a block copied from a spreadsheet
# (tabs) or a text editor (blanks), each box changing as if typed; a block that does not fit is
# refused with its size.
open MATADD
> window frmMATADD shown "Matrix Addition"
select ComboROWS 1
select ComboCOLS 2
click cmdINPUT

say a spreadsheet's block, tabs and CR LF, into A from its first box
> a spreadsheet's block, tabs and CR LF, into A from its first box
clipboard 1\t2\t3\r\n4\t5\t6\r\n
key Text1(1) ^V
show Text1(1) Text
> Text1(1) (textbox): Text="1"
show Text1(3) Text
> Text1(3) (textbox): Text="3"
show Text1(4) Text
> Text1(4) (textbox): Text="4"
show Text1(6) Text
> Text1(6) (textbox): Text="6"

say a text editor's block, blanks, into B from row 1, column 2
> a text editor's block, blanks, into B from row 1, column 2
clipboard   0.5   -1\n 2E-3 7\n
key Text2(2) ^V
show Text2(1) Text
> Text2(1) (textbox): Text=""
show Text2(2) Text
> Text2(2) (textbox): Text="0.5"
show Text2(3) Text
> Text2(3) (textbox): Text="-1"
show Text2(5) Text
> Text2(5) (textbox): Text="2E-3"
show Text2(6) Text
> Text2(6) (textbox): Text="7"

say too big a block changes nothing
> too big a block changes nothing
clipboard 1 2 3\n4 5 6\n7 8 9
key Text2(1) ^V
> msgbox 48 "Paste" "The copied block has 3 rows and 3 columns; from row 1, column 1 matrix 'B' has room for 2 rows and 3 columns."
clipboard 1 2\n3 4
key Text2(6) ^V
> msgbox 48 "Paste" "The copied block has 2 rows and 2 columns; from row 2, column 3 matrix 'B' has room for 1 row and 1 column."
show Text2(6) Text
> Text2(6) (textbox): Text="7"

say a single value is the box's own paste, not a block
> a single value is the box's own paste, not a block
clipboard 42
key Text2(1) ^V
show Text2(1) Text
> Text2(1) (textbox): Text="42"
type Text2(1) 8
type Text2(4) 9

say the result copies whole; what was pasted counts as typed
> the result copies whole; what was pasted counts as typed
click cmdFIND
key Text3(1) ^C
clipboard
> clipboard "9\t2.5\t2\n13\t5.002\t13\n"
key Text3(5) ^C
clipboard
> clipboard "9\t2.5\t2\n13\t5.002\t13\n"

say a copied result pastes back into an input grid
> a copied result pastes back into an input grid
key Text2(1) ^V
show Text2(1) Text
> Text2(1) (textbox): Text="9"
show Text2(6) Text
> Text2(6) (textbox): Text="13"
show Text3(1) Text
> Text3(1) (textbox): Text=""
