# After Next has asked its questions and started the engine, the focus is on Show Result, which
# stands in Next's place and is the next thing to press: left in the expression box, the next key
# typed (Space to press the button) would edit the function just sent. Whether Next was clicked
# or pressed by Enter in the box, with constants or without.
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^2-a
answer 2
answer 0
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "0"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 0
>   | 2
> start "Support\BISECT.exe" 2
show frmBISECTION Focus
> frmBISECTION: Focus=cmdRES
show cmdRES Visible Left Top
> cmdRES (button): Visible=True Left=5400 Top=720
show Textfx Text
> Textfx (textbox): Text="x^2-a"
file BISECres.txt "Root = 1.4142135623731"
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.4142135623731"
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx sin(x)
answer 0
answer 3
answer 6
press Enter
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "3"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "6"
> write "AREATHIRD.txt"
>   | sin(x)
>   | 0
>   | 3
>   | 6
> start "Support\AREACORE.exe" 2
show frmAREATHIRD Focus
> frmAREATHIRD: Focus=cmdRES
say the engine's answer not ready yet: the focus stays on Show Result for the next press
> the engine's answer not ready yet: the focus stays on Show Result for the next press
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
show frmAREATHIRD Focus
> frmAREATHIRD: Focus=cmdRES
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRDsteps.txt"
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1.99070458476265 (n = 6, estimated error 0.014). The estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n."
say the area programs answer at once, and the focus stays on Next, which stays in its place
> the area programs answer at once, and the focus stays on Next, which stays in its place
open AREATRAP
> window frmAREATRAP shown "Trapezoidal Rule"
type Textfx x
answer 0
answer 1
answer 6
press Enter
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 0.5 (n = 6, estimated error 5E-16)\nCompare: Simpson's 1/3 rule 0.5; Simpson's 3/8 rule 0.5"
show frmAREATRAP Focus
> frmAREATRAP: Focus=cmdNEXT
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
type Textfx x
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 0.5 (n = 6, estimated error 5E-16)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 0.5; Simpson's 1/3 rule 0.5"
show frmAREA38 Focus
> frmAREA38: Focus=cmdNEXT
