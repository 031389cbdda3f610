# The help windows: non-modal, made once, shown again by later clicks, usable in both states.
open BISECTION
> window frmBISECTION shown "Bisection Method"
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
show frmBISECHELP Caption Visible
> frmBISECHELP: Caption="Bisection - Help" Visible=True
controls frmBISECHELP
> frmBISECHELP controls: Label2 Label1 Label3 Label4 Label5 Label6 Label7
show frmBISECHELP.Label2 Text Left Top
> Label2 (label): Text="Rules of writing the function : " Left=120 Top=120
show frmBISECHELP.Label1 Text Left Top
> Label1 (label): Text="A. You should write a function of x." Left=120 Top=480
show frmBISECHELP.Label3 Text Left Top
> Label3 (label): Text="B. Some example of writing trigonometric functions -sinx,cos(x) or tan(x+b)." Left=120 Top=840
show frmBISECHELP.Label4 Text Left Top
> Label4 (label): Text="C. Don't write cosec, sec or cot. If there comes a cosec replace it by the reciprocal of sin, and same for others." Left=120 Top=1200
show frmBISECHELP.Label5 Text Left Top
> Label5 (label): Text="D. Don't write any two(or more than 2) digit number. But you can write a small letter in the place of two(or >2) digit no. Later  you will be asked about its value." Left=120 Top=1560
show frmBISECHELP.Label6 Text Left Top
> Label6 (label): Text="E. In case of log to the base 10 write only 'log' and for natural logarithm write 'ln'. Viz. log5,ln4." Left=120 Top=1920
show frmBISECHELP.Label7 Text Left Top
> Label7 (label): Text="F. To write modulus use 'mod'. Viz. modx, mod(x^3-5)." Left=120 Top=2280
# The window is as wide as its widest rule, with the left margin again on the right.
show frmBISECHELP.Label5 Left Width
> Label5 (label): Left=120 Width=13530
show frmBISECHELP ClientWidth ClientHeight
> frmBISECHELP: ClientWidth=13770 ClientHeight=2640

# The main window stays usable while the help is open.
type frmBISECTION.Textfx cosec(x)
click frmBISECTION.cmdNEXT
> msgbox 48 "Error In Expression" "Don't write 'cosec'. Replace it by reciprocal of sin."
close frmBISECHELP
> window frmBISECHELP hidden
show frmBISECHELP Visible
> frmBISECHELP: Visible=False
click frmBISECTION.cmdHELP
> window frmBISECHELP shown "Bisection - Help"
show frmBISECHELP Visible
> frmBISECHELP: Visible=True
click frmBISECTION.cmdHELP

# Help works while the engine's answer is awaited.
close frmBISECHELP
> window frmBISECHELP hidden
type frmBISECTION.Textfx x
answer 1
answer 2
click frmBISECTION.cmdNEXT
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
click frmBISECTION.cmdHELP
> window frmBISECHELP shown "Bisection - Help"
show frmBISECHELP Visible
> frmBISECHELP: Visible=True

open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
click cmdHELP
> window frmAREATHIRDHELP shown "Simpson's 1/3 rd - Help"
show frmAREATHIRDHELP Caption Visible
> frmAREATHIRDHELP: Caption="Simpson's 1/3 rd - Help" Visible=True
controls frmAREATHIRDHELP
> frmAREATHIRDHELP controls: Label2 Label1 Label3 Label4 Label5 Label6 Label7
show frmAREATHIRDHELP.Label2 Text Left Top
> Label2 (label): Text="Rules of writing the function : " Left=120 Top=120
show frmAREATHIRDHELP.Label1 Text Left Top
> Label1 (label): Text="A. You should write a function of x." Left=120 Top=480
show frmAREATHIRDHELP.Label3 Text Left Top
> Label3 (label): Text="B. Some example of writing trigonometric functions -sinx,cos(x) or tan(x+b)." Left=120 Top=840
show frmAREATHIRDHELP.Label4 Text Left Top
> Label4 (label): Text="C. Don't write cosec, sec or cot. If there comes a cosec replace it by the reciprocal of sin, and same for others." Left=120 Top=1200
show frmAREATHIRDHELP.Label5 Text Left Top
> Label5 (label): Text="D. Don't write any two(or more than 2) digit number. But you can write a small letter in the place of two(or >2) digit no. Later  you will be asked about its value." Left=120 Top=1560
show frmAREATHIRDHELP.Label6 Text Left Top
> Label6 (label): Text="E. In case of log to the base 10 write only 'log' and for natural logarithm write 'ln'. Viz. log5,ln4." Left=120 Top=1920
show frmAREATHIRDHELP.Label7 Text Left Top
> Label7 (label): Text="F. To write modulus use 'mod'. Viz. modx, mod(x^3-5)." Left=120 Top=2280

# Closing the expression window ends the program, although its help window is still open.
close frmAREATHIRD
> end
