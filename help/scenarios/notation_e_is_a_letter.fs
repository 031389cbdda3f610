# notation.md: in "2e" the e is a constant letter whose value is asked, not Euler's number.
open TANGENT
> window frmTANGENT shown "Newton's Method"
type Textfx x-2e
answer 1.5
answer cancel
click cmdFIND
> inputbox "Give Input" "Enter the value of 'e'. You should input an integer or fraction number, otherwise you will get an error." -> "1.5"
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> ""
