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
paste Text1(1) 1\t2\t3\r\n4\t5\t6\r\n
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
paste Text2(2)   0.5   -1\n 2E-3 7\n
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
paste Text2(1) 1 2 3\n4 5 6\n7 8 9
> msgbox 48 "Paste" "The pasted block is 3 rows by 3 columns; from this box the grid has room for 2 rows by 3 columns. Nothing was changed."
paste Text2(6) 1 2\n3 4
> msgbox 48 "Paste" "The pasted block is 2 rows by 2 columns; from this box the grid has room for 1 row by 1 column. Nothing was changed."
show Text2(6) Text
> Text2(6) (textbox): Text="7"

say a single value is the box's own paste, not a block
> a single value is the box's own paste, not a block
paste Text2(1) 42
show Text2(1) Text
> Text2(1) (textbox): Text="42"
type Text2(1) 8
type Text2(4) 9

say the result copies whole; what was pasted counts as typed
> the result copies whole; what was pasted counts as typed
click cmdFIND
focus Text3(1)
press Ctrl+C
> copied "9\t2.5\t2\n13\t5.002\t13\n"
focus Text3(5)
press Ctrl+C
> copied "9\t2.5\t2\n13\t5.002\t13\n"

say a copied result pastes back into an input grid, which clears the result
> a copied result pastes back into an input grid, which clears the result
paste Text2(1) 9\t2.5\t2\n13\t5.002\t13\n
show Text2(1) Text
> Text2(1) (textbox): Text="9"
show Text2(6) Text
> Text2(6) (textbox): Text="13"
show Text3(1) Text
> Text3(1) (textbox): Text=""
focus Text3(1)
press Ctrl+C
> (Ctrl+C copies nothing here)

say in an input grid Ctrl+C copies that grid; the result takes no paste
> in an input grid Ctrl+C copies that grid; the result takes no paste
focus Text1(2)
press Ctrl+C
> copied "1\t2\t3\n4\t5\t6\n"
paste Text3(1) 1\t2
> (Text3(1) cannot be pasted into)
