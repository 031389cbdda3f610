# FIXPOINT: the Working window. After an answer F2 shows the iterations and the picture of their
# changes on a log scale beside the tolerance's line; Save as PDF records the equations, the
# constants, the settings and the answer; a changed equation closes the window.
open FIXPOINT
> window frmFIXPOINT shown "Solution of Non Linear Equations(with more than 1 unknown)"
show cmdWORKING Left Top Enabled Text
> cmdWORKING (button): Left=5400 Top=4650 Enabled=False Text="Working"
type Textg1 cos(y)/a
type Textg2 sin(x)/a+0.5
answer 2
click cmdFIND
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
press F2
> window frmWORKING shown "Working — Solution of Non Linear Equations(with more than 1 unknown)"
show frmWORKING Caption
> frmWORKING: Caption="Working — Solution of Non Linear Equations(with more than 1 unknown)"
show TableWORK Columns Rows
> TableWORK (table): Columns=["k","x","y","change"] Rows=26 | 0 0 0  | 1 0.5 0.5 1 | 2 0.438791280945186 0.739712769302102 0.32 | 3 0.369331102225997 0.712422781803983 0.094 | 4 0.378390200396749 0.680495859713799 0.045 | 5 0.388630415020605 0.684712512742531 0.015 | 6 0.387300450257969 0.689460658695932 0.0069 | 7 0.385794606800453 0.688845097409045 0.0022 | 8 0.385990319465382 0.688147729221623 0.001 | 9 0.38621186525429 0.688238389482151 0.00032 | 10 0.38618307415986 0.688341007757284 0.00015 | 11 0.386150481713752 0.688327672470228 0.000047 | 12 0.386154717345413 0.688312576307431 0.000022 | 13 0.386159512193828 0.688314538177783 7E-06 | 14 0.386158889068868 0.688316759063457 3.2E-06 | 15 0.386158183674236 0.688316470443671 1E-06 | 16 0.38615827534536 0.688316143718028 4.7E-07 | 17 0.386158379119589 0.688316186178389 1.5E-07 | 18 0.38615836563338 0.688316234244682 7E-08 | 19 0.38615835036662 0.68831622799812 2.2E-08 | 20 0.386158352350646 0.688316220926841 1E-08 | 21 0.386158354596617 0.688316221845805 3.3E-09 | 22 0.386158354304737 0.688316222886097 1.5E-09 | 23 0.386158353974321 0.688316222750904 4.8E-10 | 24 0.386158354017261 0.688316222597861 2.2E-10 | 25 0.38615835406587 0.68831622261775 7.1E-11
show PlotWORK Titles Series
> PlotWORK (plot): Titles="The change per iteration (log scale)" "iteration" "log10 of the change" Series=["change" line &H00C00000& n=25 pieces=1 (1, 0)..(25, -10.1510692837949), "each iteration" points &H00C00000& n=25 (1, 0)..(25, -10.1510692837949), "tolerance" line &H000000C0& n=2 pieces=1 (1, -10)..(25, -10)]
answer fixpoint.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "fixpoint.pdf"
> pdf "Working — Solution of Non Linear Equations(with more than 1 unknown)"
>   | Working — Solution of Non Linear Equations(with more than 1 unknown)
>   | Program: FIXPOINT (Solution of Non Linear Equations(with more than 1 unknown))
>   | x: cos(y)/a
>   | y: sin(x)/a+0.5
>   | Constants: a = 2
>   | Start: 0, 0
>   | Tolerance: 1E-10
>   | Maximum iterations: 500
>   | Updates: all at once (x, y, z from the last iterate)
>   | Answer: The iteration contracts at the start (factor 0.5).
>   | Converged after 25 iterations (estimated error 4.2E-11): x = 0.38615835406587, y = 0.68831622261775. The factor at the answer is 0.46.
>   | Date: 2026-12-24
>   | k	x	y	change
>   | 0	0	0	
>   | 1	0.5	0.5	1
>   | 2	0.438791280945186	0.739712769302102	0.32
>   | 3	0.369331102225997	0.712422781803983	0.094
>   | 4	0.378390200396749	0.680495859713799	0.045
>   | 5	0.388630415020605	0.684712512742531	0.015
>   | 6	0.387300450257969	0.689460658695932	0.0069
>   | 7	0.385794606800453	0.688845097409045	0.0022
>   | 8	0.385990319465382	0.688147729221623	0.001
>   | 9	0.38621186525429	0.688238389482151	0.00032
>   | 10	0.38618307415986	0.688341007757284	0.00015
>   | 11	0.386150481713752	0.688327672470228	0.000047
>   | 12	0.386154717345413	0.688312576307431	0.000022
>   | 13	0.386159512193828	0.688314538177783	7E-06
>   | 14	0.386158889068868	0.688316759063457	3.2E-06
>   | 15	0.386158183674236	0.688316470443671	1E-06
>   | 16	0.38615827534536	0.688316143718028	4.7E-07
>   | 17	0.386158379119589	0.688316186178389	1.5E-07
>   | 18	0.38615836563338	0.688316234244682	7E-08
>   | 19	0.38615835036662	0.68831622799812	2.2E-08
>   | 20	0.386158352350646	0.688316220926841	1E-08
>   | 21	0.386158354596617	0.688316221845805	3.3E-09
>   | 22	0.386158354304737	0.688316222886097	1.5E-09
>   | 23	0.386158353974321	0.688316222750904	4.8E-10
>   | 24	0.386158354017261	0.688316222597861	2.2E-10
>   | 25	0.38615835406587	0.68831622261775	7.1E-11
>   | picture "The change per iteration (log scale)": "change", "each iteration", "tolerance"
> msgbox 64 "Save as PDF" "The working was saved to "fixpoint.pdf"."
activate frmFIXPOINT
type Textg2 sin(x)/a+0.25
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
