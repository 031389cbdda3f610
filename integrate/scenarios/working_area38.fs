# AREA38's Working window, as AREATRAP's: each interval shaded under the cubic through the four
# samples of its panel of three intervals, and the nested sums behind the estimate.
open AREA38
> window frmAREA38 shown "Simpson's 3/8 Rule"
show cmdWORKING Text Left Top Enabled
> cmdWORKING (button): Text="Working" Left=4185 Top=720 Enabled=False
type Textfx exp(x)
answer 0
answer 1
answer 6
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 1.71829829247231 (n = 6, estimated error 0.00024)\nThe estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.\nCompare: trapezoidal rule 1.72225749247148; Simpson's 1/3 rule 1.71828916992083"
press F2
> window frmWORKING shown "Working — Simpson's 3/8 Rule"
show TableWORK Columns Rows
> TableWORK (table): Columns=["n","value","difference","observed rate"] Rows=2 | 3 1.71854015336017   | 6 1.71829829247231 -0.000241860887854495 
show PlotWORK Titles Series View
> PlotWORK (plot): Titles="Simpson's 3/8 rule on f(x) = exp(x), n = 6" "x" "f(x)" Series=["panels" area &H00008000& n=120 pieces=6 (0, 0)..(NaN, NaN), "f(x)" line &H00C00000& n=601 pieces=1 (0, 1)..(1, 2.71828182845905), "samples" points &H000000C0& n=7 (0, 1)..(1, 2.71828182845905)] View=x 0..1 y -0.213156499354353..2.87761274128377 (auto)
show PlotWORK Points:samples
> PlotWORK (plot): Points:samples=[(0, 1) (0.166666666666667, 1.18136041286565) (0.333333333333333, 1.39561242508609) (0.5, 1.64872127070013) (0.666666666666667, 1.94773404105468) (0.833333333333333, 2.30097589089282) (1, 2.71828182845905)]
answer area38.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "area38.pdf"
> pdf "Working — Simpson's 3/8 Rule"
>   | Working — Simpson's 3/8 Rule
>   | Program: AREA38 (Simpson's 3/8 Rule)
>   | f(x): exp(x)
>   | Lower Limit: 0
>   | Upper Limit: 1
>   | Number Of Interval: 6
>   | Answer: Integral = 1.71829829247231 (n = 6, estimated error 0.00024)
>   | The estimate cannot be trusted at this n: too few intervals to check it against n/2 and n/4. Try a larger n.
>   | Compare: trapezoidal rule 1.72225749247148; Simpson's 1/3 rule 1.71828916992083
>   | Date: 2026-12-24
>   | Simpson's 3/8 rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 4.
>   | n	value	difference	observed rate
>   | 3	1.71854015336017		
>   | 6	1.71829829247231	-0.000241860887854495	
>   | picture "Simpson's 3/8 rule on f(x) = exp(x), n = 6": "panels", "f(x)", "samples"
> msgbox 64 "Save as PDF" "The working was saved to "area38.pdf"."
activate frmAREA38
type Textfx sin(x)
> window frmWORKING hidden
answer 0
answer pi
answer 600
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "pi"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "600"
> msgbox 0 "Result" "Integral = 2.00000000001879 (n = 600, estimated error 3.8E-11)\nCompare: trapezoidal rule 1.99999543073662; Simpson's 1/3 rule 2.00000000000835"
click cmdWORKING
> window frmWORKING shown "Working — Simpson's 3/8 Rule"
show frmWORKING Caption
> frmWORKING: Caption="Working — Simpson's 3/8 Rule"
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Simpson's 3/8 rule on f(x) = sin(x), n = 600" "x" "f(x)" Series=["area under f(x) (600 intervals)" area &H00008000& n=604 pieces=1 (0, 0)..(NaN, NaN), "f(x)" line &H00C00000& n=601 pieces=1 (0, 0)..(3.14159265358979, 1.22464679914735E-16)]
