# TANGENT: a constant letter is one character as the user sees it, in any script, asked once
# and named as typed; a character the notation does not read is refused by name and position;
# an empty box asks for f(x).
open TANGENT
> window frmTANGENT shown "Newton's Method"
say -- Greek letters: two constants, not three bytes
> -- Greek letters: two constants, not three bytes
type Textfx αx-β
answer 2
answer 3
answer 0
answer 5
click cmdFIND
> inputbox "Give Input" "Enter the value of 'α'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'β'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "5"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [0, 5]."
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 1.5 0 0 1
say -- a capital and a small Greek letter are two letters; A to Z are a to z
> -- a capital and a small Greek letter are two letters; A to Z are a to z
type Textfx Δx-δ+A-a
answer 2
answer 4
answer 7
answer 0
answer 5
click cmdFIND
> inputbox "Give Input" "Enter the value of 'Δ'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'δ'. You should input an integer or fraction number, otherwise you will get an error." -> "4"
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "7"
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "5"
show TableROOTS Rows
> TableROOTS (table): Rows=1 | 2 0 0 1
say -- a comma is not a decimal point
> -- a comma is not a decimal point
type Textfx x-1,5
click cmdFIND
> msgbox 48 "Error In Expression" "Error in f(x) at position 4: found ','. Use a point for decimals: 1.5, not 1,5."
show LabelRESULT Text
> LabelRESULT (label): Text=""
say -- a tab is a blank; other characters are refused by name
> -- a tab is a blank; other characters are refused by name
type Textfx 
paste Textfx x\t-1
answer 0
answer 3
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "0"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "3"
show LabelRESULT Text
> LabelRESULT (label): Text="1 root of f(x) in [0, 3]."
type Textfx x−1
click cmdFIND
> msgbox 48 "Error In Expression" "Error in f(x) at position 2: found '−': a minus is written -"
type Textfx x#1
click cmdFIND
> msgbox 48 "Error In Expression" "Error in f(x) at position 2: found '#', which is neither a letter, a digit, an operator nor a bracket"
say -- an empty box
> -- an empty box
type Textfx 
click cmdFIND
> msgbox 48 "Error In Expression" "Type f(x)."
type Textfx    
click cmdFIND
> msgbox 48 "Error In Expression" "Type f(x)."
say -- pi is the number, in f(x) and in the ends
> -- pi is the number, in f(x) and in the ends
type Textfx 2*sin(x-pi/2)
answer -pi/2
answer 2*pi
click cmdFIND
> inputbox "Left End" "Enter the Left End of the interval to search. Write only integer or fraction number." -> "-pi/2"
> inputbox "Right End" "Enter the Right End of the interval to search. Write only integer or fraction number." -> "2*pi"
show TableROOTS Rows
> TableROOTS (table): Rows=3 | -1.5707963267949 -2.44929359829471E-16 2 1 | 1.5707963267949 0 0 1 | 4.71238898038469 2.44929359829471E-16 1 1
