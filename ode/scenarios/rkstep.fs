# RKSTEP: y' = f(x, y) by the classical Runge-Kutta method, answered in the window with its
# table and plot; the run at h/2 gives the error estimate.
open RKSTEP
> window frmRKSTEP shown "RK4 Method"
controls
> frmRKSTEP controls: Labelfx Textfx LabelX0 TextX0 LabelY0 TextY0 LabelXEND TextXEND LabelH TextH LabelN TextN cmdSOLVE cmdERR cmdHELP LabelRESULT PlotY TableXY LabelROWS cmdRESET cmdPNG cmdSVG cmdWORKING
show cmdERR Enabled
> cmdERR (button): Enabled=False

# y' = y from (0, 1) to 1 with h = 0.25: four steps, every row in the table.
type Textfx y
type TextX0 0
type TextY0 1
type TextXEND 1
type TextH 0.25
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 2.71820993920132 (4 steps of h = 0.25)"
show TableXY Columns Rows
> TableXY (table): Columns=["step","x","y"] Rows=5 | 0 0 1 | 1 0.25 1.28401692708333 | 2 0.5 1.64869946903653 | 3 0.75 2.1169580259162 | 4 1 2.71820993920132
show PlotY Titles Series
> PlotY (plot): Titles="y' = y" "x" "y" Series=["y(x)" line &H00C00000& n=5 pieces=1 (0, 1)..(1, 2.71820993920132)]
show LabelROWS Text
> LabelROWS (label): Text=""
show cmdERR Enabled
> cmdERR (button): Enabled=True
click cmdERR
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 2.71820993920132 (4 steps of h = 0.25); with h/2, y = 2.71827684441673: estimated error 0.000071"

# The number of steps wins over h when both are given; constants are asked once per letter.
type Textfx -a*x*y+a-a
type TextN 4
answer 2
click cmdSOLVE
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 0.36793449508756 (4 steps of h = 0.25)"

# A long run: the table keeps the first and last 1000 steps and every k-th between.
type Textfx cos(x)
type TextY0 0
type TextXEND 10
type TextN 100000
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="y(10) = -0.544021110889353 (100000 steps of h = 0.0001)"
show LabelROWS Text
> LabelROWS (label): Text="The table shows the first and last 1000 steps and one step in 99 between (2990 rows)."

# y' = y^2 from 1 is 1/(1 - x), infinite at x = 1: the table ends at the last step that agrees
# with its two half steps, not at the last finite value past the pole.
type Textfx y^2
type TextY0 1
type TextXEND 2
type TextN 2000
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="The solution grows without bound near x ≈ 1: the table ends at x = 0.999, the last step that could be trusted."
show cmdERR Enabled
> cmdERR (button): Enabled=False

# A stage sum past the Double range while y stays inside it: the answer, not a stop.
type Textfx -1E308
type TextY0 1
type TextXEND 1
type TextN 1
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = -1E+308 (1 step of h = 1)"

# Growth that only leaves the range keeps every finite step.
type Textfx 1E308
type TextY0 0
type TextXEND 2
type TextN 2
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="The solution leaves the Double range in the step after x = 1 (y = 1E+308); the table ends at x = 1."

# A pole that a step reaches: the table ends at the step before it.
type Textfx 1/(x-0.5)
type TextY0 0
type TextXEND 1
type TextN 10
click cmdSOLVE
show LabelRESULT Text
> LabelRESULT (label): Text="f(x, y) is undefined at x = 0.5, y = -3.61084656084656 (division by zero); the table ends at x = 0.4."

# Inputs it cannot take, each with its message.
type Textfx
click cmdSOLVE
> msgbox 48 "Error In Expression" "Type f(x, y), the right-hand side of y' = f(x, y)."
type Textfx sin(x
click cmdSOLVE
> msgbox 48 "Error In Expression" "Error in f(x, y) = sin(x at position 6: expected ')', found the end"
type Textfx x+y
type TextX0 a
click cmdSOLVE
> msgbox 48 "Type Mismatch Error" "x0 is empty or not a number."
type TextX0 0
type TextXEND 0
click cmdSOLVE
> msgbox 48 "Value Range Error" "The end x must differ from x0."
type TextXEND 1
type TextN 0
click cmdSOLVE
> msgbox 48 "Value Range Error" "The number of steps must be a whole number from 1 to 1000000."
type TextN 2.5
click cmdSOLVE
> msgbox 48 "Value Range Error" "The number of steps must be a whole number from 1 to 1000000."
type TextN 2000000
click cmdSOLVE
> msgbox 48 "Value Range Error" "The number of steps must be a whole number from 1 to 1000000."
type TextN
type TextH
click cmdSOLVE
> msgbox 48 "Type Mismatch Error" "Give the step h or the number of steps n."
type TextH 0
click cmdSOLVE
> msgbox 48 "Value Range Error" "The step h must not be 0."
type TextH 1e-7
click cmdSOLVE
> msgbox 48 "Value Range Error" "The step h is too small: it would take more than 1000000 steps."
type Textfx k*y
type TextH 0.5
answer cancel
click cmdSOLVE
> inputbox "Give Input" "Enter the value of 'k'. You should input an integer or fraction number, otherwise you will get an error." -> ""
answer ten
click cmdSOLVE
> inputbox "Give Input" "Enter the value of 'k'. You should input an integer or fraction number, otherwise you will get an error." -> "ten"
> msgbox 48 "Type Mismatch Error" "The value of 'k' is empty or not a number."

click cmdHELP
> msgbox 64 "RK4 Method - Help" "Write f(x, y) with x and y, numbers such as 2, 0.5 or 1.5E-3, the operators + - * / ^ and brackets, and sin, cos, tan, log (base 10), ln, exp and mod (modulus): for example -2*x*y or x+y^2. Any other letter is a constant whose value you are asked for.\n\nGive x0, y0 and the end x, and the step h or the number of steps n (at most 1000000; n is used when both are given). Error (h/2) solves again with half the step and estimates the error of y at the end from the difference."

# F1 opens the manual at the program's own page.
mkdir Support/help
file Support/help/index.html <p>contents</p>
help
> window frmHELP shown "MATHDESK Help"
show frmHELP.Browser1 Page
> Browser1 (browser): Page="RKSTEP.html"

# Enter in a box solves, as Solve does.
close frmHELP
> window frmHELP hidden
type Textfx y
type TextX0 0
type TextY0 1
type TextXEND 1
type TextH 0.25
type TextN
focus TextH
press Enter
show LabelRESULT Text
> LabelRESULT (label): Text="y(1) = 2.71820993920132 (4 steps of h = 0.25)"

# Export goes through the file dialog, as the suite's other plots export.
answer /no/such/folder/rk4.png
click cmdPNG
> filedialog save "Export PNG" -> "/no/such/folder/rk4.png"
> msgbox 48 "Export" "The picture could not be written to "/no/such/folder/rk4.png"."
answer cancel
click cmdSVG
> filedialog save "Export SVG" -> ""
