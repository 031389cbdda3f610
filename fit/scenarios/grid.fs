# The grid as a block: points pasted from a spreadsheet, Enter presses Draw Curve, and the
# grid saved to CSV and loaded into a fresh window, which takes its count from the file.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
press Enter
paste Text1(1) 1\t2\t3\r\n2\t5\t10\r\n2\r\n
press Enter
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 2
>   | 2
>   | 5
>   | 3
>   | 10
>   | 2
> start "Support\CURVE.exe" 2
cat lsqpoly.txt
> cat "lsqpoly.txt" (25 bytes)
>   | 3
>   | 1
>   | 2
>   | 2
>   | 5
>   | 3
>   | 10
>   | 2
say a block too wide for the grid from the second x box changes nothing
> a block too wide for the grid from the second x box changes nothing
paste Text1(2) 7 8 9
> msgbox 48 "Paste" "The pasted block is 1 row by 3 columns; from this box the grid has room for 3 rows by 2 columns. Nothing was changed."
show Text1(3) Text
> Text1(3) (textbox): Text="3"
answer grid.csv
press Ctrl+S
> filedialog save "Save the grid" -> "grid.csv"
> msgbox 64 "Save" "The grid was saved to "grid.csv"."
cat grid.csv
> cat "grid.csv" (18 bytes)
>   | 1,2,3
>   | 2,5,10
>   | 2
say a fresh window: the count box is set from the file and Take Input builds the grid
> a fresh window: the count box is set from the file and Take Input builds the grid
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
answer grid.csv
press Ctrl+O
> filedialog open "Open a grid" -> "grid.csv"
show Text1(0) Text Enabled
> Text1(0) (textbox): Text="3" Enabled=False
show Text1(6) Text
> Text1(6) (textbox): Text="10"
say a file whose rows do not make points is refused
> a file whose rows do not make points is refused
file bad.csv 1,2,3
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
answer bad.csv
press Ctrl+O
> filedialog open "Open a grid" -> "bad.csv"
> msgbox 48 "Open" "The file "bad.csv" holds 1 row by 3 columns, which is no grid of this window."
show cmdINPUT Enabled
> cmdINPUT (button): Enabled=True
say Enter in the count box of a refused count shows the count's message, as Take Input does
> Enter in the count box of a refused count shows the count's message, as Take Input does
type Text1(0) 22
press Enter
> msgbox 0 "Range Error" "Number of data points can't be more than 21."
