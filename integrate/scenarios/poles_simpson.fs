# AREATHIRD with the real engine: tan x on [0, 3] with 4 intervals samples none of the pole at
# pi/2, and the answer says the integral may not exist instead of summing the samples; a steep
# function that stays finite keeps its number.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx tanx
answer 0
answer 3
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "3"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | tanx
>   | 0
>   | 3
>   | 4
> start "Support\AREACORE.exe" 2
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "f(x) grows without bound near x = 1.5707963267949 between the limits: the integral may not exist"
type Textfx exp(a*x)
answer 10
answer 0
answer 3
answer 30
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "10"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "3"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "30"
> write "AREATHIRD.txt"
>   | exp(a*x)
>   | 10
>   | 0
>   | 3
>   | 30
> start "Support\AREACORE.exe" 2
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRDsteps.txt"
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1073944936663.54 (n = 30, estimated error 72000000000). The estimate cannot be trusted at this n: the rule's error does not fall as h^4 between n, n/2 and n/4. Try a larger n."
