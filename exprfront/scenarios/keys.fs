# Enter in the expression box presses Next; once Show Result stands in its place, Enter presses
# that. Esc closes the help window and leaves the front end up.
open BISECTION
> window frmBISECTION shown "Bisection Method"
type Textfx x^2-a
answer 2
answer 1
answer 2
press Enter
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Left Bracket" "Enter the Left Bracketing Value. Write only integer or fraction number." -> "1"
> inputbox "Right Bracket" "Enter the Right Bracketing Value. Write only integer or fraction number." -> "2"
> write "BISEC.txt"
>   | x^2-a
>   | 2
>   | 1
>   | 2
> start "Support\BISECT.exe" 2
focus Textfx
press Enter
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
press Esc
> window frmBISECHELP hidden
show frmBISECTION Visible
> frmBISECTION: Visible=True
