# TANGENT: the Working window. F2 before an answer says there is none; after one it opens beside
# the program's window with the selected root's steps and the picture of f, its roots and the
# tangent lines; another root selected follows there; Ctrl+C, Ctrl+S and Save as PDF; a changed
# f(x) closes it.
open TANGENT
> window frmTANGENT shown "Newton's Method"
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
show cmdWORKING Left Top Width Height Text Enabled
> cmdWORKING (button): Left=8400 Top=3660 Width=1095 Height=375 Text="Working" Enabled=False
type Textfx x^2-2
answer 0
answer 3
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "3"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [0, 3]."
press F2
> window frmWORKING shown "Working — Newton's Method"
show frmWORKING Caption Left Top Width Height
> frmWORKING: Caption="Working — Newton's Method" Left=6885 Top=2010 Width=8475 Height=9000
show LabelNOTE Text
> LabelNOTE (label): Text="The steps to the root x = 1.4142135623731."
show TableWORK Columns Rows
> TableWORK (table): Columns=["k","x","f(x)","f'(x)","step","method"] Rows=4 | 0 1.4145 0.00081024999999979 2.829 -0.000286408624955659 Newton | 1 1.41421359137504 8.20299006498715E-08 2.82842718275009 -2.90019488424775E-08 Newton | 2 1.4142135623731 8.88178419700125E-16 2.82842712474619 -2.22044604925031E-16 Newton | 3 1.4142135623731 4.44089209850063E-16 2.82842712474619 -2.22044604925031E-16 Newton
show PlotWORK Titles Series View
> PlotWORK (plot): Titles="f(x) = x^2-2" "x" "f(x)" Series=["f(x)" line &H00C00000& n=601 pieces=1 (0, -2)..(3, 7), "roots" points &H000000C0& n=1 (1.4142135623731, 0)..(1.4142135623731, 0), "tangents" line &H00008000& n=12 pieces=4 (1.4145, 0.00081024999999979)..(NaN, NaN), "iterates" points &H00008000& n=4 (1.4145, 0.00081024999999979)..(1.4142135623731, 4.44089209850063E-16)] View=x 0..3 y -2.6876..7.3348 (auto)
show PlotWORK Points:tangents
> PlotWORK (plot): Points:tangents=[(1.4145, 0.00081024999999979) (1.41421359137504, 2.32344525563644E-16) (NaN, NaN) (1.41421359137504, 8.20299006498715E-08) (1.4142135623731, 1.91080561149432E-16) (NaN, NaN) (1.4142135623731, 8.88178419700125E-16) (1.4142135623731, 2.60141436226615E-16) (NaN, NaN) (1.4142135623731, 4.44089209850063E-16) (1.41421356237309, -1.83947773623447E-16) (NaN, NaN)]
activate frmTANGENT
type Textfx x^3-x
> window frmWORKING hidden
answer -2
answer 2
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-2"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2"
click cmdWORKING
> window frmWORKING shown "Working — Newton's Method"
select TableROOTS 2
show frmWORKING.LabelNOTE Text
> LabelNOTE (label): Text="The steps to the root x = 1."
show frmWORKING.TableWORK Rows
> TableWORK (table): Rows=1 | 0 1 0 2 0 Newton
activate frmWORKING
press Ctrl+C
> copied "k\tx\tf(x)\tf'(x)\tstep\tmethod\n0\t1\t0\t2\t0\tNewton\n"
answer tangent-steps.csv
press Ctrl+S
> filedialog save "Save the steps" -> "tangent-steps.csv"
> msgbox 64 "Save" "The steps were saved to "tangent-steps.csv"."
cat tangent-steps.csv
> cat "tangent-steps.csv" (46 bytes)
>   | k,x,f(x),f'(x),step,method
>   | 0,1,0,2,0,Newton
answer tangent.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "tangent.pdf"
> pdf "Working — Newton's Method"
>   | Working — Newton's Method
>   | Program: TANGENT (Newton's Method)
>   | f(x): x^3-x
>   | Interval: [-2, 2]
>   | Selected root: 1
>   | Answer: 3 roots of f(x) in [-2, 2].
>   | Date: 2026-12-24
>   | The steps to the root x = 1.
>   | k	x	f(x)	f'(x)	step	method
>   | 0	1	0	2	0	Newton
>   | picture "f(x) = x^3-x": "f(x)", "roots", "tangents", "iterates"
> msgbox 64 "Save as PDF" "The working was saved to "tangent.pdf"."
activate frmTANGENT
type Textfx x^3-x+1
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
