# AREATHIRD on the same road: a result left from earlier never shows as the answer, an engine
# that ended without one gives a way on, and another window's request makes Next wait.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx a*x^2
file AREATHIRDres.txt "Integral = 99 (left over)"
answer 3
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> delete "AREATHIRDres.txt"
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
ended Support\AREACORE.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "AREATHIRD.txt"
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
ls
> ls .: (empty)
lock AREATHIRD.txt
click cmdNEXT
> msgbox 48 "Busy" "Another calculation of this kind is running in this folder. Please wait for it to finish."
show Textfx Text
> Textfx (textbox): Text="a*x^2"
unlock AREATHIRD.txt
say a lock of the other program does not hold this one back
> a lock of the other program does not hold this one back
lock BISEC.txt
answer 3
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
file AREATHIRDres.txt "Integral = 1 (n = 4, estimated error 0)"
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1 (n = 4, estimated error 0)"
