# LSQPOLY: a count beyond the Double range is refused by the range message; an exchange file
# that cannot be written and a missing CURVE engine are reported by the failure trap; the boxes
# stay as typed and Draw Curve answers again.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"

say a count beyond the Double range is more than 21
> a count beyond the Double range is more than 21
type Text1(0) 1E309
click cmdINPUT
> msgbox 0 "Range Error" "Number of data points can't be more than 21."
show Text1(0) Text Enabled
> Text1(0) (textbox): Text="1E309" Enabled=True
show cmdDRAW Visible
> cmdDRAW (button): Visible=False

say the window answers with a good count
> the window answers with a good count
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 2
type Text1(5) 4
type Text1(6) 6
type Text1(7) 1

say lsqpoly.txt cannot be written (a folder stands in its place): nothing is started
> lsqpoly.txt cannot be written (a folder stands in its place): nothing is started
mkdir lsqpoly.txt
click cmdDRAW
> failure 70 "Permission denied"
ls
> ls .: lsqpoly.txt/
show Text1(1) Text
> Text1(1) (textbox): Text="1"
show Text1(6) Text
> Text1(6) (textbox): Text="6"
show Text1(7) Text
> Text1(7) (textbox): Text="1"
show cmdDRAW Visible Enabled
> cmdDRAW (button): Visible=True Enabled=True

say the folder gone, Draw Curve writes the file and starts the engine
> the folder gone, Draw Curve writes the file and starts the engine
rm lsqpoly.txt
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 2
>   | 2
>   | 4
>   | 3
>   | 6
>   | 1
> start "Support\CURVE.exe" 2
cat lsqpoly.txt
> cat "lsqpoly.txt" (24 bytes)
>   | 3
>   | 1
>   | 2
>   | 2
>   | 4
>   | 3
>   | 6
>   | 1

say the file emptied behind its back is simply written again
> the file emptied behind its back is simply written again
file lsqpoly.txt
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 2
>   | 2
>   | 4
>   | 3
>   | 6
>   | 1
> start "Support\CURVE.exe" 2

say CURVE missing: the file is written, the start is the failure, the window stays
> CURVE missing: the file is written, the start is the failure, the window stays
missing Support\CURVE.exe
type Text1(7) 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 3
>   | 1
>   | 2
>   | 2
>   | 4
>   | 3
>   | 6
>   | 2
> failure 53 "File not found"
cat lsqpoly.txt
> cat "lsqpoly.txt" (24 bytes)
>   | 3
>   | 1
>   | 2
>   | 2
>   | 4
>   | 3
>   | 6
>   | 2
show Text1(7) Text
> Text1(7) (textbox): Text="2"
show frmLSQPOLY Visible
> frmLSQPOLY: Visible=True
