# Draw Curve: the checks in their order, the order limit, the exchange file and the engine start.
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 2
click cmdINPUT
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field number 1 of 'x-set' is empty or required integer or fraction number."
type Text1(1) 1
type Text1(2) 3
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field number 1 of 'y-set' is empty or required integer or fraction number."
type Text1(3) 2
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'y-set' is empty or required integer or fraction number."
type Text1(4) 1/2
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'y-set' is empty or required integer or fraction number."
type Text1(4) 4
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field of order of polynomial is empty or required integer or fraction number."
type Text1(5) x
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field of order of polynomial is empty or required integer or fraction number."
type Text1(5) 10.6
click cmdDRAW
> msgbox 0 "Range Error" "Order of polynomial should be less than 11."
type Text1(5) 1e999
click cmdDRAW
> msgbox 0 "Range Error" "Order of polynomial should be less than 11."
ls
> ls .: (empty)
say the example: (1, 2) and (3, 4) with order 1
> the example: (1, 2) and (3, 4) with order 1
type Text1(5) 1
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 1
> start "Support\CURVE.exe" 2
cat lsqpoly.txt
> cat "lsqpoly.txt" (18 bytes)
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 1
say orders -3 and 10.5 are accepted, 0 too
> orders -3 and 10.5 are accepted, 0 too
type Text1(5) -3
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 3
> start "Support\CURVE.exe" 2
type Text1(5) 10.5
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 10
> start "Support\CURVE.exe" 2
type Text1(5) 0
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 1
>   | 2
>   | 3
>   | 4
>   | 0
> start "Support\CURVE.exe" 2
say the texts as typed, outer blanks removed; a second press rewrites the file
> the texts as typed, outer blanks removed; a second press rewrites the file
type Text1(1)  0.50 
type Text1(2) 1e2
type Text1(3) 5e-1
type Text1(4) -2D1
type Text1(5)  2 
click cmdDRAW
> write "lsqpoly.txt"
>   | 2
>   | 0.50
>   | 5e-1
>   | 1e2
>   | -2D1
>   | 2
> start "Support\CURVE.exe" 2
cat lsqpoly.txt
> cat "lsqpoly.txt" (29 bytes)
>   | 2
>   | 0.50
>   | 5e-1
>   | 1e2
>   | -2D1
>   | 2
show Text1(1) Text
> Text1(1) (textbox): Text=" 0.50 "

say an empty y box 2 with every x box filled
> an empty y box 2 with every x box filled
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1
click cmdDRAW
> msgbox 48 "Type Mismatch Error" "Field number 2 of 'y-set' is empty or required integer or fraction number."

say a count of 0 writes two lines
> a count of 0 writes two lines
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
type Text1(0) 0
click cmdINPUT
type Text1(1) 4
click cmdDRAW
> write "lsqpoly.txt"
>   | 0
>   | 4
> start "Support\CURVE.exe" 2
cat lsqpoly.txt
> cat "lsqpoly.txt" (6 bytes)
>   | 0
>   | 4

say a missing engine is the file-not-found failure; the file is already written
> a missing engine is the file-not-found failure; the file is already written
open LSQPOLY
> window frmLSQPOLY shown "Curve Fitting"
missing Support\CURVE.exe
type Text1(0) 1
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 0
click cmdDRAW
> write "lsqpoly.txt"
>   | 1
>   | 1
>   | 2
>   | 0
> failure 53 "File not found"
cat lsqpoly.txt
> cat "lsqpoly.txt" (12 bytes)
>   | 1
>   | 1
>   | 2
>   | 0
show Text1(3) Text
> Text1(3) (textbox): Text="0"
