# The bisection front end end to end with the fake platform: the window, the check, the
# constant and bracketing prompts, the exchange file, the engine start and Show Result.
open BISECTION
> window frmBISECTION shown "Bisection Method"
show frmBISECTION Caption ClientWidth ClientHeight
> frmBISECTION: Caption="Bisection Method" ClientWidth=6615 ClientHeight=1695
controls
> frmBISECTION controls: Labelfx Textfx cmdNEXT cmdHELP cmdRES
show Labelfx Text Font FontSize Left Top Width Height
> Labelfx (label): Text=" Enter f(x) " Font="Times New Roman" 12 FontSize=12 Left=120 Top=240 Width=975 Height=285
show Textfx Text ToolTip Left Top Width Height
> Textfx (textbox): Text="" ToolTip="To know the rules of writing the function press HELP button" Left=1200 Top=240 Width=5295 Height=285
show cmdNEXT Text Left Top Width Height Visible
> cmdNEXT (button): Text="Next" Left=5400 Top=720 Width=1095 Height=375 Visible=True
show cmdHELP Text Left Top Width Height Visible
> cmdHELP (button): Text="Help" Left=5400 Top=1200 Width=1095 Height=375 Visible=True
show cmdRES Text Left Top Width Height Visible
> cmdRES (button): Text="Show Result" Left=3960 Top=720 Width=1095 Height=375 Visible=False

# A rejected expression: only its message, no file, Next stays.
type Textfx x^2-10
click cmdNEXT
> msgbox 48 "Error In Expression" "Replace two(or >2)-digit number with a lowercase letter. Later you will be asked about its value."
ls
> ls .: (empty)
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# One constant and two bracketing answers typed with blanks in front (a script line loses its
# trailing blanks; the unit tests trim those).
type Textfx X^2 - A
answer  2
answer  1
answer    2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> " 2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> " 1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "   2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
cat BISEC.txt
> cat "BISEC.txt" (16 bytes)
>   | x^2-a
>   | 2
>   | 1
>   | 2
show cmdNEXT Visible
> cmdNEXT (button): Visible=False
show cmdRES Left Top Visible
> cmdRES (button): Left=5400 Top=720 Visible=True
show Textfx Text
> Textfx (textbox): Text="X^2 - A"

# The engine's answer ends at the first comma; both files go before the box.
file BISECres.txt Root = 1.414, after 20 iterations
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.414"
ls
> ls .: (empty)
show cmdNEXT Left Top Visible
> cmdNEXT (button): Left=5400 Top=720 Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# The same expression again, and a quoted answer shown whole.
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
file BISECres.txt "Root = 1.414, after 20 iterations"
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.414, after 20 iterations"

# A plain one-field answer.
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
file BISECres.txt   No root between 1 and 2
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "No root between 1 and 2"
ls
> ls .: (empty)

# mexpod: exp goes before mod in this program, so nothing is left to ask for.
type Textfx mexpod
answer 1
answer 2
click cmdNEXT
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | mexpod
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
file BISECres.txt done
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "done"

# Cancelled prompts write empty lines and still start the engine.
type Textfx a*x+a
answer cancel
answer cancel
answer cancel
answer cancel
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> ""
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> ""
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> ""
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> ""
> write "BISEC.txt"
>   | a*x+a
>   | 
>   | 
>   | 
>   | 
> start "Support\BISECT.exe" 2
cat BISEC.txt
> cat "BISEC.txt" (15 bytes)
>   | a*x+a
>   | 
>   | 
>   | 
>   | 
show cmdRES Visible
> cmdRES (button): Visible=True
