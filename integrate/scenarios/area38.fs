# Simpson's 3/8 rule: the front end's window and steps, a multiple of 3 intervals, the answer
# at once.
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
show frmAREA38 Caption ClientWidth ClientHeight
> frmAREA38: Caption="Simpson's 3/8 Rule" ClientWidth=6615 ClientHeight=1695
controls
> frmAREA38 controls: Labelfx Textfx cmdNEXT cmdHELP cmdRES cmdWORKING

# Ordinary numbers and pi, in f(x) and in the limits: sin(x) over [0, pi].
type Textfx 10*sin(x)/pi
answer 0
answer pi
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "pi"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 6.37259526419165 (n = 6, estimated error 0.12)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 6.22008467928146; Simpson's 1/3 rule 6.3689453417432"

# Exact for cubics; both other rules compared where 6 allows them.
type Textfx x^3-2*x+1
answer -1
answer 3
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "-1"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "3"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 16 (n = 6, estimated error 5E-14)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 16.8888888888889; Simpson's 1/3 rule 16"
ls
> ls .: (empty)

# The count must be a multiple of 3.
type Textfx x^2
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "4"
> msgbox 48 "Value Range Error" "The number of intervals must be a multiple of 3 for Simpson's 3/8 rule."
answer 0
answer 1
answer 10
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "10"
> msgbox 48 "Value Range Error" "The number of intervals must be a multiple of 3 for Simpson's 3/8 rule."

# 9 intervals: the 1/3 rule needs an even count and is left out.
answer 0
answer 1
answer 9
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "9"
> msgbox 0 "Result" "Integral = 0.333333333333333 (n = 9, estimated error 5E-16)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 0.335390946502058; Simpson's 1/3 rule needs an even n"

# The finite limit at an end.
type Textfx sin(x)/x
answer 0
answer 1
answer 3000
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3000"
> msgbox 0 "Result" "Integral = 0.946083070367183 (n = 3000, estimated error 7.3E-16)\n(f at 0 taken as its limit 1)\nCompare: trapezoidal rule 0.946083067578584; Simpson's 1/3 rule 0.946083070367183"

# An integral that exists, however coarse the grid: the limit at the end is judged on points of
# its own, and the estimate says it cannot be trusted at so few intervals.
type Textfx sin(x)/x
answer 0
answer 30
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "30"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 0.81800500765732 (n = 6, estimated error 2.7)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\n(f at 0 taken as its limit 1)\nCompare: trapezoidal rule 1.60525777726583; Simpson's 1/3 rule 0.557750510645895"

click cmdHELP
> window frmAREA38HELP shown "Simpson's 3/8 Rule - Help"
show frmAREA38HELP Caption
> frmAREA38HELP: Caption="Simpson's 3/8 Rule - Help"
close frmAREA38HELP
> window frmAREA38HELP hidden
close frmAREA38
> end
