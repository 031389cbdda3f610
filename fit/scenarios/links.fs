# The hand-over file is never written through a link, nor opened when a FIFO stands in its
# place: Draw Curve refuses, the file elsewhere stays as it was, the boxes keep their texts, and
# once the path is clear Draw Curve writes the file whole. A crashed writer's leftover goes.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text1(2) 3
type Text1(3) 2
type Text1(4) 4
type Text1(5) 1
file outside.txt keep me
symlink outside.txt lsqpoly.txt
click cmdDRAW
> failure 75 "Path/File access error"
cat outside.txt
> cat "outside.txt" (9 bytes)
>   | keep me
show Text1(3) Text
> Text1(3) (textbox): Text="2"
rm lsqpoly.txt
fifo lsqpoly.txt
click cmdDRAW
> failure 75 "Path/File access error"
rm lsqpoly.txt
file .lsqpoly.txt.99999999.abcdef 2
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 1
> start "Support\CURVE.exe" 2
ls
> ls .: lsqpoly.txt outside.txt
cat lsqpoly.txt
> cat "lsqpoly.txt" (18 bytes)
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 1
