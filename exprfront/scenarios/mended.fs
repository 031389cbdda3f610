# What happens instead of ending the program: Show Result too early, an empty result file, and
# a missing engine.
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^2-a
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

# Too early: a note, nothing deleted, Show Result stays.
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
ls
> ls .: .BISEC.txt.lock BISEC.txt
show cmdRES Visible
> cmdRES (button): Visible=True
show cmdNEXT Visible
> cmdNEXT (button): Visible=False

# An empty result file: a warning, both files deleted, Next back for another try.
file BISECres.txt
click cmdRES
> msgbox 48 "Result" "The engine gave no result."
> delete "BISEC.txt"
> delete "BISECres.txt"
ls
> ls .: (empty)
show cmdNEXT Left Top Visible
> cmdNEXT (button): Left=5400 Top=720 Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False
show Textfx Text
> Textfx (textbox): Text="x^2-a"

# The engine missing: the failure trap reports it, the file stays written, Next is back.
missing Support\BISECT.exe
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
> failure 53 "File not found"
cat BISEC.txt
> cat "BISEC.txt" (16 bytes)
>   | x^2-a
>   | 2
>   | 1
>   | 2
show cmdNEXT Left Top Visible
> cmdNEXT (button): Left=5400 Top=720 Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# The same for the Simpson front end.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx x
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | x
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
ls
> ls .: .AREATHIRD.txt.lock AREATHIRD.txt BISEC.txt
show cmdRES Visible
> cmdRES (button): Visible=True
file AREATHIRDres.txt
click cmdRES
> msgbox 48 "Result" "The engine gave no result."
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
ls
> ls .: BISEC.txt
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
missing Support\AREACORE.exe
answer 0
answer 1
answer 4
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | x
>   | 0
>   | 1
>   | 4
> failure 53 "File not found"
cat AREATHIRD.txt
> cat "AREATHIRD.txt" (12 bytes)
>   | x
>   | 0
>   | 1
>   | 4
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False
