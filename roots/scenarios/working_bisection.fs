# The working behind BISECTION's answer: the engine's halvings, one row each, kept by the window
# for its Working window; emptied at the next Next.
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^3-2x-5
answer 2
answer 3
click cmdNEXT
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "2"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "3"
> write "BISEC.txt"
>   | x^3-2x-5
>   | 2
>   | 3
> start "Support\BISECT.exe" 2
engine BISECT
> engine BISECT done
click cmdRES
> delete "BISECsteps.txt"
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 2.09455148154233 (f(root) = -8.9E-16, 51 iterations)"
steps frmBISECTION
> frmBISECTION steps: 51 rows
>   | k | a | b | midpoint | f(midpoint) | bracket width
>   | 1 | 2 | 3 | 2.5 | 5.625 | 1
>   | 2 | 2 | 2.5 | 2.25 | 1.890625 | 0.5
>   | 3 | 2 | 2.25 | 2.125 | 0.345703125 | 0.25
>   | 4 | 2 | 2.125 | 2.0625 | -0.351318359375 | 0.125
>   | 5 | 2.0625 | 2.125 | 2.09375 | -0.008941650390625 | 0.0625
>   | 6 | 2.09375 | 2.125 | 2.109375 | 0.166835784912109 | 0.03125
>   | 7 | 2.09375 | 2.109375 | 2.1015625 | 0.0785622596740723 | 0.015625
>   | 8 | 2.09375 | 2.1015625 | 2.09765625 | 0.0347142815589905 | 0.0078125
>   | 9 | 2.09375 | 2.09765625 | 2.095703125 | 0.0128623321652412 | 0.00390625
>   | 10 | 2.09375 | 2.095703125 | 2.0947265625 | 0.00195434782654047 | 0.001953125
>   | 11 | 2.09375 | 2.0947265625 | 2.09423828125 | -0.00349514919798821 | 0.0009765625
>   | 12 | 2.09423828125 | 2.0947265625 | 2.094482421875 | -0.000770775208366103 | 0.00048828125
>   | 13 | 2.094482421875 | 2.0947265625 | 2.0946044921875 | 0.000591692672969657 | 0.000244140625
>   | 14 | 2.094482421875 | 2.0946044921875 | 2.09454345703125 | -0.0000895646760454838 | 0.0001220703125
>   | 15 | 2.09454345703125 | 2.0946044921875 | 2.09457397460938 | 0.000251058146290006 | 0.00006103515625
>   | 16 | 2.09454345703125 | 2.09457397460938 | 2.09455871582031 | 0.0000807452720898993 | 0.000030517578125
>   | 17 | 2.09454345703125 | 2.09455871582031 | 2.09455108642578 | -4.41006773499453E-06 | 0.0000152587890625
>   | 18 | 2.09455108642578 | 2.09455871582031 | 2.09455490112305 | 0.0000381675107377077 | 7.62939453125E-06
>   | 19 | 2.09455108642578 | 2.09455490112305 | 2.09455299377441 | 0.0000168786986414204 | 3.814697265625E-06
>   | 20 | 2.09455108642578 | 2.09455299377441 | 2.0945520401001 | 6.23430973867301E-06 | 1.9073486328125E-06
>   | 21 | 2.09455108642578 | 2.0945520401001 | 2.09455156326294 | 9.12119572760162E-07 | 9.5367431640625E-07
>   | 22 | 2.09455108642578 | 2.09455156326294 | 2.09455132484436 | -1.74897443727673E-06 | 4.76837158203125E-07
>   | 23 | 2.09455132484436 | 2.09455156326294 | 2.09455144405365 | -4.18427521964304E-07 | 2.38418579101562E-07
>   | 24 | 2.09455144405365 | 2.09455156326294 | 2.09455150365829 | 2.46846003193468E-07 | 1.19209289550781E-07
>   | 25 | 2.09455144405365 | 2.09455150365829 | 2.09455147385597 | -8.57907647144884E-08 | 5.96046447753906E-08
>   | 26 | 2.09455147385597 | 2.09455150365829 | 2.09455148875713 | 8.05276183513115E-08 | 2.98023223876953E-08
>   | 27 | 2.09455147385597 | 2.09455148875713 | 2.09455148130655 | -2.63157318158846E-09 | 1.49011611938477E-08
>   | 28 | 2.09455148130655 | 2.09455148875713 | 2.09455148503184 | 3.89480216966831E-08 | 7.45058059692383E-09
>   | 29 | 2.09455148130655 | 2.09455148503184 | 2.0945514831692 | 1.81582233693689E-08 | 3.72529029846191E-09
>   | 30 | 2.09455148130655 | 2.0945514831692 | 2.09455148223788 | 7.7633242057118E-09 | 1.86264514923096E-09
>   | 31 | 2.09455148130655 | 2.09455148223788 | 2.09455148177221 | 2.56587640024009E-09 | 9.31322574615479E-10
>   | 32 | 2.09455148130655 | 2.09455148177221 | 2.09455148153938 | -3.28483906741894E-11 | 4.65661287307739E-10
>   | 33 | 2.09455148153938 | 2.09455148177221 | 2.0945514816558 | 1.26651400478295E-09 | 2.3283064365387E-10
>   | 34 | 2.09455148153938 | 2.0945514816558 | 2.09455148159759 | 6.16832807054379E-10 | 1.16415321826935E-10
>   | 35 | 2.09455148153938 | 2.09455148159759 | 2.09455148156849 | 2.91990431833256E-10 | 5.82076609134674E-11
>   | 36 | 2.09455148153938 | 2.09455148156849 | 2.09455148155394 | 1.29571020579533E-10 | 2.91038304567337E-11
>   | 37 | 2.09455148153938 | 2.09455148155394 | 2.09455148154666 | 4.83613149526718E-11 | 1.45519152283669E-11
>   | 38 | 2.09455148153938 | 2.09455148154666 | 2.09455148154302 | 7.75557396082149E-12 | 7.27595761418343E-12
>   | 39 | 2.09455148153938 | 2.09455148154302 | 2.0945514815412 | -1.2546408356684E-11 | 3.63797880709171E-12
>   | 40 | 2.0945514815412 | 2.09455148154302 | 2.09455148154211 | -2.39452901951154E-12 | 1.81898940354586E-12
>   | 41 | 2.09455148154211 | 2.09455148154302 | 2.09455148154257 | 2.68229882749438E-12 | 9.09494701772928E-13
>   | 42 | 2.09455148154211 | 2.09455148154257 | 2.09455148154234 | 1.4210854715202E-13 | 4.54747350886464E-13
>   | 43 | 2.09455148154211 | 2.09455148154234 | 2.09455148154223 | -1.12621023617976E-12 | 2.27373675443232E-13
>   | 44 | 2.09455148154223 | 2.09455148154234 | 2.09455148154228 | -4.92050844513869E-13 | 1.13686837721616E-13
>   | 45 | 2.09455148154228 | 2.09455148154234 | 2.09455148154231 | -1.74082970261225E-13 | 5.6843418860808E-14
>   | 46 | 2.09455148154231 | 2.09455148154234 | 2.09455148154233 | -1.59872115546023E-14 | 2.8421709430404E-14
>   | 47 | 2.09455148154233 | 2.09455148154234 | 2.09455148154233 | 6.3948846218409E-14 | 1.4210854715202E-14
>   | 48 | 2.09455148154233 | 2.09455148154233 | 2.09455148154233 | 2.48689957516035E-14 | 7.105427357601E-15
>   | 49 | 2.09455148154233 | 2.09455148154233 | 2.09455148154233 | 3.5527136788005E-15 | 3.5527136788005E-15
>   | 50 | 2.09455148154233 | 2.09455148154233 | 2.09455148154233 | -7.105427357601E-15 | 1.77635683940025E-15
>   | 51 | 2.09455148154233 | 2.09455148154233 | 2.09455148154233 | -8.88178419700125E-16 | 8.88178419700125E-16
type Textfx x-1
answer 0
answer 4
click cmdNEXT
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "0"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "4"
> write "BISEC.txt"
>   | x-1
>   | 0
>   | 4
> start "Support\BISECT.exe" 2
steps frmBISECTION
> frmBISECTION steps: none

# The Working window: F2 before an answer says there is none; after Show Result it opens beside
# the window with the engine's halvings and the picture of f over the first bracket, each
# midpoint on f and the brackets one under another, shrinking onto the root; Save as PDF; an
# edit of f(x) closes it. BISECTION's own window keeps its controls: F2 alone opens it.
open BISECTION
> window frmBISECTION shown "Bisection Method"
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
controls
> frmBISECTION controls: Labelfx Textfx cmdNEXT cmdHELP cmdRES
type Textfx x-a
answer 3
answer 0
answer 8
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "0"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "8"
> write "BISEC.txt"
>   | x-a
>   | 3
>   | 0
>   | 8
> start "Support\BISECT.exe" 2
engine BISECT
> engine BISECT done
click cmdRES
> delete "BISECsteps.txt"
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 3 (f(root) = 0, 3 iterations)"
press F2
> window frmWORKING shown "Working — Bisection Method"
show frmWORKING Caption Left Top Width Height
> frmWORKING: Caption="Working — Bisection Method" Left=8640 Top=2520 Width=6720 Height=9000
show TableWORK Columns Rows
> TableWORK (table): Columns=["k","a","b","midpoint","f(midpoint)","bracket width"] Rows=3 | 1 0 8 4 1 8 | 2 0 4 2 -1 4 | 3 2 4 3 0 2
show PlotWORK Titles Series View
> PlotWORK (plot): Titles="f(x) = x-a and the brackets of halvings 1 to 3" "x" "f(x)" Series=["f(x)" line &H00C00000& n=601 pieces=1 (0, -3)..(8, 5), "brackets" line &H00008000& n=27 pieces=9 (0, -4.568)..(NaN, NaN), "midpoints" points &H000000C0& n=3 (4, 1)..(3, 0), "last midpoint" points &H00008000& n=1 (3, 0)..(3, 0)] View=x -0.16..8.16 y -8.79968..5.4544 (auto)
show PlotWORK Points:brackets
> PlotWORK (plot): Points:brackets=[(0, -4.568) (0, -3.23168) (NaN, NaN) (0, -3.89984) (8, -3.89984) (NaN, NaN) (8, -4.568) (8, -3.23168) (NaN, NaN) (0, -6.7952) (0, -5.45888) (NaN, NaN) (0, -6.12704) (4, -6.12704) (NaN, NaN) (4, -6.7952) (4, -5.45888) (NaN, NaN) (2, -9.0224) (2, -7.68608) (NaN, NaN) (2, -8.35424) (4, -8.35424) (NaN, NaN) (4, -9.0224) (4, -7.68608) (NaN, NaN)]
show PlotWORK Points:midpoints
> PlotWORK (plot): Points:midpoints=[(4, 1) (2, -1) (3, 0)]
answer bisection.pdf
click cmdPDF
> filedialog save "Save as PDF" -> "bisection.pdf"
> pdf "Working — Bisection Method"
>   | Working — Bisection Method
>   | Program: BISECTION (Bisection Method)
>   | f(x): x-a
>   | Constants: a = 3
>   | Left Bracket: 0
>   | Right Bracket: 8
>   | Answer: Root = 3 (f(root) = 0, 3 iterations)
>   | Date: 2026-12-24
>   | k	a	b	midpoint	f(midpoint)	bracket width
>   | 1	0	8	4	1	8
>   | 2	0	4	2	-1	4
>   | 3	2	4	3	0	2
>   | picture "f(x) = x-a and the brackets of halvings 1 to 3": "f(x)", "brackets", "midpoints", "last midpoint"
> msgbox 64 "Save as PDF" "The working was saved to "bisection.pdf"."
activate frmBISECTION
type Textfx x-b
> window frmWORKING hidden
show frmWORKING Visible
> frmWORKING: Visible=False
press F2
> msgbox 64 "Working" "There is no working to show yet: the Working window shows how an answer was reached."
