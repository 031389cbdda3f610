# ITERSOL: the Working window. F2 and Working after an answer show the sweeps and the picture of
# their changes on a log scale beside the tolerance's line; Save as PDF records the system, the
# settings and the answer; a changed coefficient closes the window.
open ITERSOL
> window frmITERSOL shown "Gauss-Seidel"
type Text1(0) 3
click cmdINPUT
show cmdWORKING Left Top Visible Enabled Text
> cmdWORKING (button): Left=5280 Top=4245 Visible=True Enabled=False Text="Working"
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
type Text1(1) 4
type Text1(2) -1
type Text1(3) 0
type Text1(4) -1
type Text1(5) 4
type Text1(6) -1
type Text1(7) 0
type Text1(8) -1
type Text1(9) 4
type Text3(1) 2
type Text3(2) 4
type Text3(3) 10
click cmdFIND
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=True
press F2
> window frmWORKING shown "Working — Gauss-Seidel"
show frmWORKING Caption
> frmWORKING: Caption="Working — Gauss-Seidel"
show TableWORK Columns Rows
> TableWORK (table): Columns=["sweep","x1","x2","x3","change"] Rows=14 | 0 0 0 0  | 1 0.5 1.125 2.78125 1 | 2 0.78125 1.890625 2.97265625 0.26 | 3 0.97265625 1.986328125 2.99658203125 0.064 | 4 0.99658203125 1.998291015625 2.99957275390625 0.008 | 5 0.99957275390625 1.99978637695312 2.99994659423828 0.001 | 6 0.999946594238281 1.99997329711914 2.99999332427979 0.00012 | 7 0.999993324279785 1.99999666213989 2.99999916553497 0.000016 | 8 0.999999165534973 1.99999958276749 2.99999989569187 1.9E-06 | 9 0.999999895691872 1.99999994784594 2.99999998696148 2.4E-07 | 10 0.999999986961484 1.99999999348074 2.99999999837019 3E-08 | 11 0.999999998370185 1.99999999918509 2.99999999979627 3.8E-09 | 12 0.999999999796273 1.99999999989814 2.99999999997453 4.8E-10 | 13 0.999999999974534 1.99999999998727 2.99999999999682 5.9E-11
show PlotWORK Titles Series
> PlotWORK (plot): Titles="The change per sweep (log scale)" "sweep" "log10 of the change" Series=["change" line &H00C00000& n=13 pieces=1 (1, 0)..(13, -10.226065009922), "each sweep" points &H00C00000& n=13 (1, 0)..(13, -10.226065009922), "tolerance" line &H000000C0& n=2 pieces=1 (1, -10)..(13, -10)]
show PlotWORK Points:change
> PlotWORK (plot): Points:change=[(1, 0) (2, -0.589128585414097) (3, -1.19467005626347) (4, -2.09819327238334) (5, -3.0013373826422) (6, -3.90443413456827) (7, -4.80752496716957) (8, -5.71061505986257) (9, -6.61370506006714) (10, -7.51679504871066) (11, -8.41988503590905) (12, -9.3229750229268) (13, -10.226065009922)]
answer itersol.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "itersol.pdf"
> pdf "Working — Gauss-Seidel"
>   | Working — Gauss-Seidel
>   | Program: ITERSOL (Gauss-Seidel)
>   | Equation 1: (4)·x1 + (-1)·x2 + (0)·x3 = 2
>   | Equation 2: (-1)·x1 + (4)·x2 + (-1)·x3 = 4
>   | Equation 3: (0)·x1 + (-1)·x2 + (4)·x3 = 10
>   | Start: 0, 0, 0
>   | Tolerance: 1E-10
>   | Maximum sweeps: 500
>   | Answer: The matrix is strictly diagonally dominant: the iteration converges.
>   | Converged after 13 sweeps (estimated error 2.5E-11): x1 = 0.999999999974534, x2 = 1.99999999998727, x3 = 2.99999999999682.
>   | Residual max|b - Ax| = 8.9E-11.
>   | Date: 2026-12-24
>   | sweep	x1	x2	x3	change
>   | 0	0	0	0	
>   | 1	0.5	1.125	2.78125	1
>   | 2	0.78125	1.890625	2.97265625	0.26
>   | 3	0.97265625	1.986328125	2.99658203125	0.064
>   | 4	0.99658203125	1.998291015625	2.99957275390625	0.008
>   | 5	0.99957275390625	1.99978637695312	2.99994659423828	0.001
>   | 6	0.999946594238281	1.99997329711914	2.99999332427979	0.00012
>   | 7	0.999993324279785	1.99999666213989	2.99999916553497	0.000016
>   | 8	0.999999165534973	1.99999958276749	2.99999989569187	1.9E-06
>   | 9	0.999999895691872	1.99999994784594	2.99999998696148	2.4E-07
>   | 10	0.999999986961484	1.99999999348074	2.99999999837019	3E-08
>   | 11	0.999999998370185	1.99999999918509	2.99999999979627	3.8E-09
>   | 12	0.999999999796273	1.99999999989814	2.99999999997453	4.8E-10
>   | 13	0.999999999974534	1.99999999998727	2.99999999999682	5.9E-11
>   | picture "The change per sweep (log scale)": "change", "each sweep", "tolerance"
> msgbox 64 "Save as PDF" "The working was saved to "itersol.pdf"."
activate frmITERSOL
type Text3(3) 11
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
