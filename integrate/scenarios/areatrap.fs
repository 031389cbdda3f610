# The trapezoidal rule: the expression front end's window and steps, answered at once in the
# program; no exchange file is written and no engine is started.
open AREATRAP
> window frmAREATRAP shown "Trapezoidal Rule"
show frmAREATRAP Caption ClientWidth ClientHeight
> frmAREATRAP: Caption="Trapezoidal Rule" ClientWidth=6615 ClientHeight=1695
controls
> frmAREATRAP controls: Labelfx Textfx cmdNEXT cmdHELP cmdRES cmdWORKING
show cmdNEXT Text Left Top Visible
> cmdNEXT (button): Text="Next" Left=5400 Top=720 Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# f(x) is read in the newer programs' dialect: ordinary numbers, and pi in f and in the limits.
type Textfx x^2-10
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = -9.66203703703704 (n = 6, estimated error 0.0093)\nCompare: Simpson's 1/3 rule -9.66666666666667; Simpson's 3/8 rule -9.66666666666667"
type Textfx sin(x)
answer 0
answer pi
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "pi"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 1.95409723331371 (n = 6, estimated error 0.11)\nCompare: Simpson's 1/3 rule 2.00086318967354; Simpson's 3/8 rule 2.00200984662856"
type Textfx sin(pi*x)+0.5
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 1.12200846792815 (n = 6, estimated error 0.033)\nCompare: Simpson's 1/3 rule 1.13689453417432; Simpson's 3/8 rule 1.13725952641916"
# A constant letter may be given as a multiple of pi too; the rule is exact on a line.
type Textfx 1.5E-3*x+a
answer pi/2
answer -pi
answer pi/2
answer 3
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "pi/2"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "-pi"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "pi/2"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3"
> msgbox 0 "Result" "Integral = 7.39665164834141 (n = 3, estimated error 5E-15)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: Simpson's 1/3 rule needs an even n; Simpson's 3/8 rule 7.39665164834141"

# a*x^2 with 3 for 'a' on [0, 1], 6 intervals; the answer compares the other rules.
type Textfx a*x^2
answer 3
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 1.01388888888889 (n = 6, estimated error 0.028)\nCompare: Simpson's 1/3 rule 1; Simpson's 3/8 rule 1"
ls
> ls .: (empty)
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# Any positive count: 5 intervals leave both Simpson rules out of the comparison.
type Textfx x
answer 0
answer 1
answer 5
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "5"
> msgbox 0 "Result" "Integral = 0.5 (n = 5, estimated error 5E-16)\nCompare: Simpson's 1/3 rule needs an even n; Simpson's 3/8 rule needs n a multiple of 3"

# Reversed limits give the negative.
type Textfx exp(x)
answer 1
answer 0
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "1"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "0"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "4"
> msgbox 0 "Result" "Integral = -1.72722190455752 (n = 4, estimated error 0.018)\nCompare: Simpson's 1/3 rule -1.71831884192175; Simpson's 3/8 rule needs n a multiple of 3"

# f undefined at an end with a finite limit there: the limit is used and said.
type Textfx sin(x)/x
answer 0
answer 1
answer 100000
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "100000"
> msgbox 0 "Result" "Integral = 0.946083070364673 (n = 100000, estimated error 5E-12)\n(f at 0 taken as its limit 1)\nCompare: Simpson's 1/3 rule 0.946083070367183; Simpson's 3/8 rule needs n a multiple of 3"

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
> msgbox 0 "Result" "Integral = 1.60525777726583 (n = 6, estimated error 5.3)\nThe estimate cannot be trusted at this n: the rule's error does not fall as h^2 between n, n/2 and n/4. Try a larger n.\n(f at 0 taken as its limit 1)\nCompare: Simpson's 1/3 rule 0.557750510645895; Simpson's 3/8 rule 0.81800500765732"

# No finite limit at the end, and undefined inside.
type Textfx 1/x
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "4"
> msgbox 48 "Result" "f(x) is undefined at the end x = 0 (division by zero) and its values do not settle to a finite limit there: the integral may not exist, and this rule cannot compute it."
type Textfx ln(x)
answer -1
answer 1
answer 3
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "-1"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "3"
> msgbox 48 "Result" "f(x) is undefined at x = -0.333333333333333 (ln of a number that is not positive), between the limits: the integral cannot be taken."

# Inputs it cannot take, each with its message; the window stays as it was.
type Textfx x
answer 0
answer 1
answer 0
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "0"
> msgbox 48 "Value Range Error" "The number of intervals must be a positive whole number."
answer 0
answer 1
answer 2.5
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "2.5"
> msgbox 48 "Value Range Error" "The number of intervals must be a positive whole number."
answer zero
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "zero"
> msgbox 48 "Type Mismatch Error" "The lower limit is not a number: write it as 12, 0.5, 1.5E-3 or pi/2."
answer 0
answer 1
answer 1e999
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "1e999"
> msgbox 48 "Value Range Error" "The number of intervals is too large for a Double."
type Textfx x+a
answer abc
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "abc"
> msgbox 48 "Input Error" "The value of 'a' should be a number: "abc" is not one."
type Textfx sin(x
click cmdNEXT
> msgbox 48 "Error In Expression" "Error in f(x) at position 6: expected ')', found the end"

# A cancelled prompt ends the action quietly.
type Textfx x
answer 0
answer cancel
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> ""

click cmdHELP
> window frmAREATRAPHELP shown "Trapezoidal Rule - Help"
show frmAREATRAPHELP Caption
> frmAREATRAPHELP: Caption="Trapezoidal Rule - Help"

# F1 in the help window opens the page on writing a function, in the main window the
# program's own page.
mkdir Support/help
file Support/help/index.html <p>contents</p>
help
> window frmHELP shown "MATHDESK Help"
close frmHELP
> window frmHELP hidden
close frmAREATRAPHELP
> window frmAREATRAPHELP hidden
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="AREATRAP.html"
