# RKSTEP: the Working window. F2 before a run says there is none; after one, the stages k1 to k4
# of each kept step, from the run that gave the answer, and the picture of y(x); Error (h/2) adds
# the run at h/2 to the picture; Save as PDF; an edited box closes it. A stopped run shows its
# steps up to the stop.
open RKSTEP
> window frmRKSTEP shown "RK4 Method"
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
show cmdWORKING Left Top Width Height Text Enabled
> cmdWORKING (button): Left=120 Top=7020 Width=1095 Height=375 Text="Working" Enabled=False
type Textfx y
type TextX0 0
type TextY0 1
type TextXEND 1
type TextH 0.25
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 2.71820993920132 (4 steps of h = 0.25)"
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=True
press F2
> window frmWORKING shown "Working — RK4 Method"
show frmWORKING Caption
> frmWORKING: Caption="Working — RK4 Method"
show LabelNOTE Text
> LabelNOTE (label): Text="Each row: the stages of the step that reached it, y = y(prev) + h/6 (k1 + 2 k2 + 2 k3 + k4)."
show TableWORK Columns Rows
> TableWORK (table): Columns=["step","x","y","k1","k2","k3","k4"] Rows=5 | 0 0 1     | 1 0.25 1.28401692708333 1 1.125 1.140625 1.28515625 | 2 0.5 1.64869946903653 1.28401692708333 1.44451904296875 1.46458180745443 1.65016237894694 | 3 0.75 2.1169580259162 1.64869946903653 1.85478690266609 1.88054783186979 2.11883642700397 | 4 1 2.71820993920132 2.1169580259162 2.38157777915573 2.41465524831067 2.72062183799387
show PlotWORK Titles Series
> PlotWORK (plot): Titles="y' = y" "x" "y" Series=["y(x)" line &H00C00000& n=5 pieces=1 (0, 1)..(1, 2.71820993920132)]
say -- Error (h/2): the open window follows, with the run at h/2 in the picture
> -- Error (h/2): the open window follows, with the run at h/2 in the picture
activate frmRKSTEP
click cmdERR
show frmWORKING.PlotWORK Series
> PlotWORK (plot): Series=["y(x)" line &H00C00000& n=5 pieces=1 (0, 1)..(1, 2.71820993920132), "y(x), h/2" points &H00008000& n=9 (0, 1)..(1, 2.71827684441673)]
answer rk4.pdf
activate frmWORKING
click cmdPDF
> filedialog save "Save as PDF" -> "rk4.pdf"
> pdf "Working — RK4 Method"
>   | Working — RK4 Method
>   | Program: RKSTEP (RK4 Method)
>   | f(x, y): y
>   | x0: 0
>   | y0: 1
>   | End x: 1
>   | Steps: 4 steps of h = 0.25
>   | Answer: y(1) = 2.71820993920132 (4 steps of h = 0.25); with h/2, y = 2.71827684441673: estimated error 0.000071
>   | Date: 2026-12-24
>   | Each row: the stages of the step that reached it, y = y(prev) + h/6 (k1 + 2 k2 + 2 k3 + k4).
>   | step	x	y	k1	k2	k3	k4
>   | 0	0	1				
>   | 1	0.25	1.28401692708333	1	1.125	1.140625	1.28515625
>   | 2	0.5	1.64869946903653	1.28401692708333	1.44451904296875	1.46458180745443	1.65016237894694
>   | 3	0.75	2.1169580259162	1.64869946903653	1.85478690266609	1.88054783186979	2.11883642700397
>   | 4	1	2.71820993920132	2.1169580259162	2.38157777915573	2.41465524831067	2.72062183799387
>   | picture "y' = y": "y(x)", "y(x), h/2"
> msgbox 64 "Save as PDF" "The working was saved to "rk4.pdf"."
say -- an edited box takes the answer off, and the Working window with it
> -- an edited box takes the answer off, and the Working window with it
activate frmRKSTEP
type TextH 0.5
> window frmWORKING hidden
show cmdWORKING Enabled
> cmdWORKING (button): Enabled=False
show frmWORKING Visible
> frmWORKING: Visible=False
say -- a run that stops: its steps up to the last good one
> -- a run that stops: its steps up to the last good one
type Textfx 1/(x-0.75)
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="f(x, y) is undefined at x = 0.75, y = -1.11111111111111 (division by zero); the table ends at x = 0.5."
click cmdWORKING
> window frmWORKING shown "Working — RK4 Method"
show frmWORKING.TableWORK Rows
> TableWORK (table): Rows=2 | 0 0 1     | 1 0.5 -0.111111111111111 -1.33333333333333 -2 -2 -4
