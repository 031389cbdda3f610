# A pole between the samples: tan x on [0, 3] with 3 intervals samples only 0, 1, 2 and 3, all
# finite; the answer says the integral may not exist instead of summing them. Steep functions
# that stay finite keep their numbers.
open AREATRAP
> window frmAREATRAP shown "Trapezoidal Rule"
define tan
type Textfx tanx
answer 0
answer 3
answer 3
click cmdNEXT
end
do tan
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "3"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3"
> msgbox 48 "Result" "f(x) grows without bound near x = 1.5707963267949, between the limits: the integral may not exist, and this rule cannot compute it."
type Textfx exp(a*x)
answer 10
answer 0
answer 3
answer 30
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "10"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "3"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "30"
> msgbox 0 "Result" "Integral = 1156251657575.95 (n = 30, estimated error 230000000000)\nCompare: Simpson's 1/3 rule 1073944936663.54; Simpson's 3/8 rule 1079414518416.82"
type Textfx 1/(x+a)
answer 0.001
answer 0
answer 1
answer 30
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "0.001"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "30"
> msgbox 0 "Result" "Integral = 20.5976922385041 (n = 30, estimated error 17)\nThe estimate cannot be trusted at this n: the rule's error does not fall as h^2 between n, n/2 and n/4. Try a larger n.\nCompare: Simpson's 1/3 rule 15.2653156235951; Simpson's 3/8 rule 16.5644488673"
say exp(1/x) passes the Double range just right of 0, between the samples -1/3 and 1/3
> exp(1/x) passes the Double range just right of 0, between the samples -1/3 and 1/3
type Textfx exp(1/x)
answer -1
answer 1
answer 3
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "-1"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3"
> msgbox 48 "Result" "f(x) is undefined at x = 0.000603548817138533 (overflow (a value beyond the Double range)), between the limits: the integral cannot be taken."
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
do tan
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "3"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3"
> msgbox 48 "Result" "f(x) grows without bound near x = 1.5707963267949, between the limits: the integral may not exist, and this rule cannot compute it."
say a pole of even order, no sign change: 1/(x - 0.35)^2 on [0, 1]
> a pole of even order, no sign change: 1/(x - 0.35)^2 on [0, 1]
type Textfx 1/(x-a)^2
answer 0.35
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "0.35"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 48 "Result" "f(x) grows without bound near x = 0.35, between the limits: the integral may not exist, and this rule cannot compute it."
type Textfx x^a
answer 0.5
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "0.5"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 0.659944485727661 (n = 6, estimated error 0.012)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 0.653678808490507; Simpson's 1/3 rule 0.661144316863192"
