# AREA38.md: the 3/8 rule's error constant is 2.25 times the 1/3 rule's at the same h. For x^4 on
# [0, 1] with n = 6 the errors are 24/80 and 24/180 of h^4 = 1/1296: the answer is
# 0.200231481..., the 1/3 rule's on the same points (the Compare line) 0.200102880...
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
type Textfx x^4
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 0.200231481481481 (n = 6, estimated error 0.0035)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 0.20923353909465; Simpson's 1/3 rule 0.200102880658436"
