# The working behind the value: the table the method used, kept with the value shown.
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 64
type Text1(9) 3.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="41"
steps
> frmTAILDIFF steps: 4 rows
>   note: The backward differences; the series starts at row 3, the nearest x from the end, with u = 0.5.
>   | i | x | y | ∇y | ∇²y | ∇³y | used
>   | 1 | 1 | 1 |  |  |  | 
>   | 2 | 2 | 8 | 7 |  |  | 
>   | 3 | 3 | 27 | 19 | 12 |  | yes
>   | 4 | 4 | 64 | 37 | 18 | 6 | 
say -- F2 or the Working button beside Exit: the table and the picture of the points, the polynomial and the asked x
> -- F2 or the Working button beside Exit: the table and the picture of the points, the polynomial and the asked x
show cmdWORKING Left Top Width Height Text Visible Enabled
> cmdWORKING (button): Left=5950 Top=120 Width=975 Height=375 Text="Working" Visible=True Enabled=True
press F2
> window frmWORKING shown "Working — Newton's Backward Interpolation"
show frmWORKING Caption
> frmWORKING: Caption="Working — Newton's Backward Interpolation"
show LabelNOTE Text
> LabelNOTE (label): Text="The backward differences; the series starts at row 3, the nearest x from the end, with u = 0.5."
show TableWORK Columns Rows
> TableWORK (table): Columns=["i","x","y","∇y","∇²y","∇³y","used"] Rows=4 | 1 1 1     | 2 2 8 7    | 3 3 27 19 12  yes | 4 4 64 37 18 6 
show PlotWORK Titles Series
> PlotWORK (plot): Titles="Newton's Backward Interpolation" "x" "y" Series=["p(x)" line &H00C00000& n=401 pieces=1 (1, 1)..(4, 58), "points of the series" points &H000000C0& n=3 (1, 1)..(3, 27), "other points" points &H00808080& n=1 (4, 64)..(4, 64), "asked x" points &H00008000& n=1 (3.5, 41)..(3.5, 41)]
answer taildiff.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "taildiff.pdf"
> pdf "Working — Newton's Backward Interpolation"
>   | Working — Newton's Backward Interpolation
>   | Program: TAILDIFF (Newton's Backward Interpolation)
>   | x: 1, 2, 3, 4
>   | y: 1, 8, 27, 64
>   | Interpolate at x: 3.5
>   | Answer: 41
>   | Date: 2026-12-24
>   | The backward differences; the series starts at row 3, the nearest x from the end, with u = 0.5.
>   | i	x	y	∇y	∇²y	∇³y	used
>   | 1	1	1				
>   | 2	2	8	7			
>   | 3	3	27	19	12		yes
>   | 4	4	64	37	18	6	
>   | picture "Newton's Backward Interpolation": "p(x)", "points of the series", "other points", "asked x"
> msgbox 64 "Save as PDF" "The working was saved to "taildiff.pdf"."
say -- a changed box takes the value off, and its Working window with it
> -- a changed box takes the value off, and its Working window with it
activate frmTAILDIFF
type Text1(9) 3.6
> window frmWORKING hidden
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
show frmWORKING Visible
> frmWORKING: Visible=False
click cmdFIND
click cmdWORKING
> window frmWORKING shown "Working — Newton's Backward Interpolation"
show frmWORKING.TableWORK Rows
> TableWORK (table): Rows=4 | 1 1 1     | 2 2 8 7    | 3 3 27 19 12   | 4 4 64 37 18 6 yes
