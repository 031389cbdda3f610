# The working behind AREATHIRD's answer: the nested sums its error estimate is judged from, kept
# by the window for its Working window.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx x^4
answer 0
answer 1
answer 8
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "8"
> write "AREATHIRD.txt"
>   | x^4
>   | 0
>   | 1
>   | 8
> start "Support\AREACORE.exe" 2
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRDsteps.txt"
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 0.200032552083333 (n = 8, estimated error 0.000065)"
steps frmAREATHIRD
> frmAREATHIRD steps: 3 rows
>   note: Simpson's 1/3 rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 4.
>   | n | value | difference | observed rate
>   | 2 | 0.208333333333333 |  | 
>   | 4 | 0.200520833333333 | -0.0078125 | 
>   | 8 | 0.200032552083333 | -0.00048828125 | 4

# F2 opens the Working window with those sums and the picture: f over the limits and each of the
# 8 intervals shaded under the parabola through its three samples, the samples marked.
press F2
> window frmWORKING shown "Working — Simpson's 1/3 rd Rule"
show frmWORKING Caption
> frmWORKING: Caption="Working — Simpson's 1/3 rd Rule"
show LabelNOTE Text
> LabelNOTE (label): Text="Simpson's 1/3 rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 4."
show TableWORK Columns Rows
> TableWORK (table): Columns=["n","value","difference","observed rate"] Rows=3 | 2 0.208333333333333   | 4 0.200520833333333 -0.0078125  | 8 0.200032552083333 -0.00048828125 4
show PlotWORK Titles Series View
> PlotWORK (plot): Titles="Simpson's 1/3 rule on f(x) = x^4, n = 8" "x" "f(x)" Series=["panels" area &H00008000& n=160 pieces=8 (0, 0)..(NaN, NaN), "f(x)" line &H00C00000& n=601 pieces=1 (0, 0)..(1, 1), "samples" points &H000000C0& n=9 (0, 0)..(1, 1)] View=x 0..1 y -0.0737894528..1.05349735328 (auto)
show PlotWORK Points:samples
> PlotWORK (plot): Points:samples=[(0, 0) (0.125, 0.000244140625) (0.25, 0.00390625) (0.375, 0.019775390625) (0.5, 0.0625) (0.625, 0.152587890625) (0.75, 0.31640625) (0.875, 0.586181640625) (1, 1)]
answer areathird.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "areathird.pdf"
> pdf "Working — Simpson's 1/3 rd Rule"
>   | Working — Simpson's 1/3 rd Rule
>   | Program: AREATHIRD (Simpson's 1/3 rd Rule)
>   | f(x): x^4
>   | Lower Limit: 0
>   | Upper Limit: 1
>   | Number Of Interval: 8
>   | Answer: Integral = 0.200032552083333 (n = 8, estimated error 0.000065)
>   | Date: 2026-12-24
>   | Simpson's 1/3 rule on n intervals and on every second and fourth point; for a smooth f the observed rate is near 4.
>   | n	value	difference	observed rate
>   | 2	0.208333333333333		
>   | 4	0.200520833333333	-0.0078125	
>   | 8	0.200032552083333	-0.00048828125	4
>   | picture "Simpson's 1/3 rule on f(x) = x^4, n = 8": "panels", "f(x)", "samples"
> msgbox 64 "Save as PDF" "The working was saved to "areathird.pdf"."
# More than 60 intervals: the area under f and the count; an edit of f(x) closes the window.
activate frmAREATHIRD
type Textfx sin(x)
> window frmWORKING hidden
answer 0
answer 3
answer 100
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "3"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "100"
> write "AREATHIRD.txt"
>   | sin(x)
>   | 0
>   | 3
>   | 100
> start "Support\AREACORE.exe" 2
engine AREACORE
> engine AREACORE done
click cmdRES
> delete "AREATHIRDsteps.txt"
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1.98999250555637 (n = 100, estimated error 1.9E-08)"
press F2
> window frmWORKING shown "Working — Simpson's 1/3 rd Rule"
show TableWORK Rows
> TableWORK (table): Rows=3 | 24 1.96598158109455   | 48 1.96597945400917 -2.12708537716821E-06  | 96 1.96597932124583 -1.32763343207998E-07 4.00194917187341
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Simpson's 1/3 rule on f(x) = sin(x), n = 100" "x" "f(x)" Series=["area under f(x) (100 intervals)" area &H00008000& n=604 pieces=1 (0, 0)..(NaN, NaN), "f(x)" line &H00C00000& n=601 pieces=1 (0, 0)..(3, 0.141120008059867)]
activate frmAREATHIRD
type Textfx sin(x)+1
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
