# The working behind AREATHIRD's answer: the nested sums its error estimate is judged from, kept
# by the window for its Working window.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx x^4
answer 0
answer 1
answer 8
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "8"
> write "AREATHIRD.txt"
>   | x^4
>   | 0
>   | 1
>   | 8
> start "Support\AREACORE.exe" 2
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRDsteps.txt"
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 0.200032552083333 (n = 8, estimated error 0.000065)"
steps frmAREATHIRD
> frmAREATHIRD steps: 3 rows
>   note: Simpson's 1/3 rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 4.
>   | n | value | difference | observed rate
>   | 2 | 0.208333333333333 |  | 
>   | 4 | 0.200520833333333 | -0.0078125 | 
>   | 8 | 0.200032552083333 | -0.00048828125 | 4
