# The exchange road when things go wrong around it: a result left from earlier, another window's
# pending request, an engine that ended without an answer, and links, FIFOs and folders where the
# files should be. Each time the answer shown is this request's own, the window has a way on,
# and nothing outside the suite's files is written.
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^2-a

say a result left from earlier is removed before the engine starts
> a result left from earlier is removed before the engine starts
file BISECres.txt "Root = 99 (left over)"
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> delete "BISECres.txt"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
ls
> ls .: .BISEC.txt.lock BISEC.txt
ended Support\BISECT.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "BISEC.txt"
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show Textfx Text
> Textfx (textbox): Text="x^2-a"
ls
> ls .: (empty)

say an engine still running: the not-ready note stays; once it has ended: a way on
> an engine still running: the not-ready note stays; once it has ended: a way on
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
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
ended Support\BISECT.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "BISEC.txt"
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

say another window's request pending in this folder: Busy, the entries kept, no prompt
> another window's request pending in this folder: Busy, the entries kept, no prompt
lock BISEC.txt
file BISECres.txt "Root = 7 (the other window's)"
click cmdNEXT
> msgbox 48 "Busy" "Another calculation of this kind is running in this folder. Please wait for it to finish."
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show Textfx Text
> Textfx (textbox): Text="x^2-a"
cat BISECres.txt
> cat "BISECres.txt" (33 bytes)
>   | "Root = 7 (the other window's)"
unlock BISEC.txt
rm BISECres.txt

say a crashed writer's temporary file is removed by the next request
> a crashed writer's temporary file is removed by the next request
file .BISEC.txt.99999999.abcdef x^2-a
file .BISECres.txt.99999999.ghijkl "Root = 1.4142135623731"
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
ls
> ls .: .BISEC.txt.lock BISEC.txt
file BISECres.txt "Root = 1.4142135623731"
click cmdRES
> delete "BISEC.txt"
> delete "BISECres.txt"
> msgbox 0 "Result" "Root = 1.4142135623731"

say BISEC.txt a link to a file elsewhere: refused, the file it leads to untouched
> BISEC.txt a link to a file elsewhere: refused, the file it leads to untouched
file outside.txt keep me
symlink outside.txt BISEC.txt
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> failure 75 "Path/File access error"
cat outside.txt
> cat "outside.txt" (9 bytes)
>   | keep me
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
show Textfx Text
> Textfx (textbox): Text="x^2-a"
rm BISEC.txt

say BISEC.txt a FIFO: refused at once, nobody blocks
> BISEC.txt a FIFO: refused at once, nobody blocks
fifo BISEC.txt
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> failure 75 "Path/File access error"
show cmdNEXT Visible
> cmdNEXT (button): Visible=True
rm BISEC.txt

say a link where the result should be: removed at Next (the link, not its target)
> a link where the result should be: removed at Next (the link, not its target)
symlink outside.txt BISECres.txt
answer 2
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> delete "BISECres.txt"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
ls
> ls .: .BISEC.txt.lock BISEC.txt outside.txt
cat outside.txt
> cat "outside.txt" (9 bytes)
>   | keep me

say a link planted after Next: never read; when the engine has ended, a way on
> a link planted after Next: never read; when the engine has ended, a way on
symlink outside.txt BISECres.txt
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
ended Support\BISECT.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "BISEC.txt"
cat outside.txt
> cat "outside.txt" (9 bytes)
>   | keep me

say a FIFO planted after Next: never opened
> a FIFO planted after Next: never opened
rm BISECres.txt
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
fifo BISECres.txt
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
ended Support\BISECT.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "BISEC.txt"
show cmdNEXT Visible
> cmdNEXT (button): Visible=True

say a folder where the result should be: it stays, and the engine's end is a way on
> a folder where the result should be: it stays, and the engine's end is a way on
rm BISECres.txt
mkdir BISECres.txt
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
ended Support\BISECT.exe
click cmdRES
> msgbox 48 "Result" "The engine ended without an answer."
> delete "BISEC.txt"
ls
> ls .: BISECres.txt/ outside.txt
