# TANGENT: every real root of f(x) in an interval, each with f(root), its iterations and its
# multiplicity; the working of the selected root; refusals one message at a time.
open TANGENT
> window frmTANGENT shown "Newton's Method"
show frmTANGENT
> frmTANGENT: Caption="Newton's Method" Left=2812.5 Top=2010 Width=9735 Height=7500 BackColor=&H8000000F& Visible=True
controls
> frmTANGENT controls: Labelfx Textfx cmdFIND cmdHELP LabelRESULT TableROOTS LabelWORK TableWORK cmdWORKING
show Textfx Left Top Width Height ToolTip
> Textfx (textbox): Left=1200 Top=240 Width=8295 Height=285 ToolTip="To know the rules of writing the function press HELP button"
show cmdFIND Left Top Width Height Text
> cmdFIND (button): Left=8400 Top=720 Width=1095 Height=375 Text="Find Roots"
show TableROOTS
> TableROOTS (table): Left=120 Top=1680 Width=9375 Height=1935 Visible=True Columns=["Root","f(root)","Iterations","Multiplicity"] Rows=0
say -- three simple roots
> -- three simple roots
type Textfx x^3-6x^2+11x-6
answer -0.3
answer 4
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-0.3"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "4"
show LabelRESULT Text
> LabelRESULT (label): Text="3 roots of f(x) in [-0.3, 4]."
show TableROOTS Rows
> TableROOTS (table): Rows=3 | 1 0 3 1 | 2 0 2 1 | 3 0 3 1
show TableWORK Columns
> TableWORK (table): Columns=["k","x","f(x)","f'(x)","step","method"]
select TableROOTS 2
show TableWORK Rows
> TableWORK (table): Rows=4 | 0 3.00025 0.000500187515623196 2.0015001875 -0.000249906304654601 Newton | 1 3.00000009369535 1.87390718053848E-07 2.0000005621721 -9.36953328256607E-08 Newton | 2 3.00000000000001 2.48689957516035E-14 2.00000000000007 -1.24344978758018E-14 Newton | 3 3 0 2 0 Newton
say -- a double root, found without a sign change
> -- a double root, found without a sign change
type Textfx (x-1)^2
answer 0
answer 3
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "3"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [0, 3]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 1 0 5 2
say -- seven roots of sin x, constants asked once per letter
> -- seven roots of sin x, constants asked once per letter
type Textfx a*sin(x)/a
answer 2
answer -10
answer 10
click cmdFIND
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-10"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "10"
show LabelRESULT Text
> LabelRESULT (label): Text="7 roots of f(x) in [-10, 10]."
show TableROOTS Rows
> TableROOTS (table): Rows=7 | -9.42477796076938 -3.67394039744206E-16 3 1 | -6.28318530717959 2.44929359829471E-16 3 1 | -3.14159265358979 -1.22464679914735E-16 3 1 | 0 0 0 1 | 3.14159265358979 1.22464679914735E-16 3 1 | 6.28318530717959 -2.44929359829471E-16 3 1 | 9.42477796076938 3.67394039744206E-16 3 1
say -- no root, and a pole that is not a root
> -- no root, and a pole that is not a root
type Textfx x^2+1
answer -2
answer 3
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-2"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "3"
show LabelRESULT Text
> LabelRESULT (label): Text="No root of f(x) in [-2, 3]."
show TableROOTS Rows
> TableROOTS (table): Rows=0
show TableWORK Rows
> TableWORK (table): Rows=0
type Textfx tan(x)
answer 1
answer 2
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "1"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="No root of f(x) in [1, 2]. f(x) changes sign at x = 1.5707963267949 without passing through zero (a pole or a jump): not a root."
say -- roots closer than the scan can follow: a warning, and a narrower interval finds them all
> -- roots closer than the scan can follow: a warning, and a narrower interval finds them all
type Textfx sin(x)
answer 0
answer 100000
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "100000"
show LabelRESULT Text
> LabelRESULT (label): Text="170 roots of f(x) in [0, 100000]. Roots may have been missed: near x = 0, f(x) turns back between the points tried, 25 apart; search smaller intervals to find every root."
answer 0.5
answer 1000
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0.5"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1000"
show LabelRESULT Text
> LabelRESULT (label): Text="318 roots of f(x) in [0.5, 1000]."
say -- a simple pair on a wide interval, and two roots between neighbouring points tried
> -- a simple pair on a wide interval, and two roots between neighbouring points tried
type Textfx x^2-2
answer -1000000
answer 1000000
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1000000"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1000000"
show LabelRESULT Text
> LabelRESULT (label): Text="2 roots of f(x) in [-1000000, 1000000]."
show TableROOTS Rows
> TableROOTS (table): Rows=2 | -1.4142135623731 4.44089209850063E-16 25 1 | 1.4142135623731 4.44089209850063E-16 25 1
type Textfx (x-1)(x-1.0001)
answer 0
answer 4
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "4"
show LabelRESULT Text
> LabelRESULT (label): Text="2 roots of f(x) in [0, 4]."
show TableROOTS Rows
> TableROOTS (table): Rows=2 | 1 0 0 1 | 1.0001 0 8 1
say -- refusals
> -- refusals
type Textfx x^2+
click cmdFIND
> msgbox 48 "Error In Expression" "Error in f(x) at position 5: expected x, a digit, a constant, a function or '(', found the end"
type Textfx 1.2.3x
click cmdFIND
> msgbox 48 "Error In Expression" "Error in f(x) at position 4: found a second point in one number"
type Textfx sec(x)
click cmdFIND
> msgbox 48 "Error In Expression" "Don't write 'sec'. Replace it by reciprocal of cos."
type Textfx x-a
answer two
click cmdFIND
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "two"
> msgbox 48 "Input Error" "The value of 'a' should be a number: "two" is not one."
type Textfx x-1
answer one
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "one"
> msgbox 48 "Input Error" "The left end should be a number: "one" is not one."
answer 3
answer 2
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "3"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2"
> msgbox 48 "Input Error" "The left end should be less than the right end."
answer 0
answer 1e999
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1e999"
> msgbox 48 "Input Error" "The right end is beyond the Double range."
answer cancel
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> ""
say -- a simple root beside a point tried
> -- a simple root beside a point tried
type Textfx x-1
answer -1
answer 1.5
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1.5"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [-1, 1.5]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 1 0 1 1
say -- a triple root typed expanded: one root inside its rounding blur
> -- a triple root typed expanded: one root inside its rounding blur
type Textfx x^3-6*x^2+12*x-8
answer 1.9999
answer 2.0001
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "1.9999"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2.0001"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of multiplicity 3 near x = 2, f indistinguishable from 0 on [1.99997, 2.00003]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 1.9999994 0 0 3
say -- a double root typed expanded
> -- a double root typed expanded
type Textfx x^2-2*x+1
answer -1000
answer 1000
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1000"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1000"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of multiplicity 2 near x = 1, f indistinguishable from 0 on [0.99999998, 1.00000002]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 0.999999999999886 0 0 2
say -- squares beyond the Double range: the search narrows to where f can be evaluated
> -- squares beyond the Double range: the search narrows to where f can be evaluated
type Textfx x^2-2
answer -1E308
answer 1E308
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1E308"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "1E308"
show LabelRESULT Text
> LabelRESULT (label): Text="2 roots of f(x) in [-1E+308, 1E+308]. f(x) is undefined at most points of [-1E+308, 1E+308] (overflow (a value beyond the Double range)): the search was narrowed to [-1.35003119793703E+154, 1.35003119793703E+154], where it can be evaluated; roots where it cannot are not seen. f(x) is undefined at 28 of the 4001 points tried, first at x = -1.35003119793703E+154 (overflow (a value beyond the Double range))."
show TableROOTS Rows
> TableROOTS (table): Rows=2 | -1.4142135623731 4.44089209850063E-16 557 1 | 1.4142135623731 4.44089209850063E-16 557 1
say -- f underflows to 0 about 0: one root
> -- f underflows to 0 about 0: one root
type Textfx x*exp(-1/x^2)
answer -1
answer 4
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "4"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root near x = 0, f indistinguishable from 0 on [-0.04, 0.04]. f(x) is undefined at 1 of the 4001 points tried, first at x = 0 (division by zero)."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | -0.00124999999999997 0 0 flat
say -- an uneven jump, placed at 0
> -- an uneven jump, placed at 0
type Textfx mod(x)/x+0.5
answer -1
answer 2
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-1"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="No root of f(x) in [-1, 2]. f(x) changes sign at x = 0 without passing through zero (a pole or a jump): not a root."
show TableROOTS Rows
> TableROOTS (table): Rows=0
say -- help
> -- help
click cmdHELP
> window frmNOTATION shown "Writing a function - Help"
show frmNOTATION Caption
> frmNOTATION: Caption="Writing a function - Help"
