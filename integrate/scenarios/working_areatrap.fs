# AREATRAP's Working window: F2 and the Working button, left of Next. Before an answer there is
# none (the button is disabled); after one, the nested sums behind the estimate and the picture
# of f with each interval shaded under its chord, the samples marked; Ctrl+C and Save as PDF. A
# failure has no working; an edit of f(x) closes the window and disables the button.
open AREATRAP
> window frmAREATRAP shown "Trapezoidal Rule"
show cmdWORKING Text Left Top Width Height Enabled Visible
> cmdWORKING (button): Text="Working" Left=4185 Top=720 Width=1095 Height=375 Enabled=False Visible=True
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
type Textfx x^2+a
answer 1
answer 0
answer 3
answer 6
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "1"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "3"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "6"
> msgbox 0 "Result" "Integral = 12.125 (n = 6, estimated error 0.25)\nCompare: Simpson's 1/3 rule 12; Simpson's 3/8 rule 12"
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=True
click cmdWORKING
> window frmWORKING shown "Working — Trapezoidal Rule"
show frmWORKING Caption
> frmWORKING: Caption="Working — Trapezoidal Rule"
show LabelNOTE Text
> LabelNOTE (label): Text="Trapezoidal rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 2. Over the first 4 of the 6 intervals."
show TableWORK Columns Rows
> TableWORK (table): Columns=["n","value","difference","observed rate"] Rows=3 | 1 6   | 2 5 -1  | 4 4.75 -0.25 2
show PlotWORK Titles Series View
> PlotWORK (plot): Titles="Trapezoidal rule on f(x) = x^2+a, n = 6" "x" "f(x)" Series=["panels" area &H00008000& n=30 pieces=6 (0, 0)..(NaN, NaN), "f(x)" line &H00C00000& n=601 pieces=1 (0, 1)..(3, 10), "samples" points &H000000C0& n=7 (0, 1)..(3, 10)] View=x 0..3 y -0.771488..10.5593288 (auto)
show PlotWORK Points:samples
> PlotWORK (plot): Points:samples=[(0, 1) (0.5, 1.25) (1, 2) (1.5, 3.25) (2, 5) (2.5, 7.25) (3, 10)]
show PlotWORK Points:panels
> PlotWORK (plot): Points:panels=[(0, 0) (0, 1) (0.5, 1.25) (0.5, 0) (NaN, NaN) (0.5, 0) (0.5, 1.25) (1, 2) (1, 0) (NaN, NaN) (1, 0) (1, 2) (1.5, 3.25) (1.5, 0) (NaN, NaN) (1.5, 0) (1.5, 3.25) (2, 5) (2, 0) (NaN, NaN) (2, 0) (2, 5) (2.5, 7.25) (2.5, 0) (NaN, NaN) (2.5, 0) (2.5, 7.25) (3, 10) (3, 0) (NaN, NaN)]
activate frmWORKING
press Ctrl+C
> copied "n\tvalue\tdifference\tobserved rate\n1\t6\t\t\n2\t5\t-1\t\n4\t4.75\t-0.25\t2\n"
answer areatrap.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "areatrap.pdf"
> pdf "Working — Trapezoidal Rule"
>   | Working — Trapezoidal Rule
>   | Program: AREATRAP (Trapezoidal Rule)
>   | f(x): x^2+a
>   | Constants: a = 1
>   | Lower Limit: 0
>   | Upper Limit: 3
>   | Number Of Interval: 6
>   | Answer: Integral = 12.125 (n = 6, estimated error 0.25)
>   | Compare: Simpson's 1/3 rule 12; Simpson's 3/8 rule 12
>   | Date: 2026-12-24
>   | Trapezoidal rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 2. Over the first 4 of the 6 intervals.
>   | n	value	difference	observed rate
>   | 1	6		
>   | 2	5	-1	
>   | 4	4.75	-0.25	2
>   | picture "Trapezoidal rule on f(x) = x^2+a, n = 6": "panels", "f(x)", "samples"
> msgbox 64 "Save as PDF" "The working was saved to "areatrap.pdf"."
activate frmAREATRAP
type Textfx 1/x
> window frmWORKING hidden
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
answer -1
answer 1
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2." -> "-1"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi." -> "1"
> inputbox "Number Of Interval" "Enter the number of intervals: a positive whole number such as 6 or 100." -> "4"
> msgbox 48 "Result" "f(x) is undefined at x = 0 (division by zero), between the limits: the integral cannot be taken."
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
