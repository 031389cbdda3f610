# BISECTION: an exchange file that cannot be written, a missing engine, a result asked for too
# early, an empty result file and an exchange file gone before Show Result. After each the
# expression stays and Next or Show Result answers again.
# next: Next with its three prompts answered; state: the folder and what the window shows.
define next a left right
answer $a
answer $left
answer $right
click cmdNEXT
end
define state
ls
show Textfx Text
show cmdNEXT Visible
show cmdRES Visible
end
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^2-a

say BISEC.txt cannot be written (a folder stands in its place): the entry state stays
> BISEC.txt cannot be written (a folder stands in its place): the entry state stays
mkdir BISEC.txt
do next 2 1 2
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> failure 70 "Permission denied"
do state
> ls .: BISEC.txt/
> Textfx (textbox): Text="x^2-a"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False
rm BISEC.txt

say too early: a note, nothing deleted
> too early: a note, nothing deleted
do next 2 1 2
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
do state
> ls .: .BISEC.txt.lock BISEC.txt
> Textfx (textbox): Text="x^2-a"
> cmdNEXT (button): Visible=False
> cmdRES (button): Visible=True

say a folder where the result file should be is not a result yet
> a folder where the result file should be is not a result yet
mkdir BISECres.txt
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
rm BISECres.txt

say an empty result: both files deleted, Next back
> an empty result: both files deleted, Next back
file BISECres.txt
click cmdRES
> msgbox 48 "Result" "The engine gave no result."
> delete "BISEC.txt"
> delete "BISECres.txt"
do state
> ls .: (empty)
> Textfx (textbox): Text="x^2-a"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say the engine removed the exchange file before Show Result: the answer still shows
> the engine removed the exchange file before Show Result: the answer still shows
do next 2 1 2
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
file BISECres.txt "Root = 1.4142135623731"
rm BISEC.txt
click cmdRES
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.4142135623731"
do state
> ls .: (empty)
> Textfx (textbox): Text="x^2-a"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say a plain answer, the normal road
> a plain answer, the normal road
do next 2 1 2
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
file BISECres.txt "Root = 1.4142135623731 (f(root) = -2.2E-16, 52 iterations)"
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.4142135623731 (f(root) = -2.2E-16, 52 iterations)"
do state
> ls .: (empty)
> Textfx (textbox): Text="x^2-a"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say the engine missing: the file stays written, Next is back
> the engine missing: the file stays written, Next is back
missing Support\BISECT.exe
type Textfx x^3-a
do next 3 1 2
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^3-a
>   | 3
>   | 1
>   | 2
> failure 53 "File not found"
do state
> ls .: BISEC.txt
> Textfx (textbox): Text="x^3-a"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False
