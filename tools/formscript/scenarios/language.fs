# The scenario language itself: texts kept literally, and named steps.
open TESTWIN
> sound "Support\Test.wav"
> window frmTEST shown "Test Window"
say type keeps the rest of the line as typed, trailing blanks included
> type keeps the rest of the line as typed, trailing blanks included
type TextN  2  
show TextN Text
> TextN (textbox): Text=" 2  "
answer  x 
click cmdASK
> inputbox "Give Input" "Which program?" -> " x "
> start " x " 2
> msgbox 64 "Done" "Started  x "
define sum
type Text1(1) 1.5
type Text1(2) 2
click cmdSUM
end
click cmdBUILD
do sum
> write "sum.txt"
>   | 1.5
>   | 2
>   | 3.5
> msgbox 0 "Result" "Sum = 3.5"
do sum
> write "sum.txt"
>   | 1.5
>   | 2
>   | 3.5
> msgbox 0 "Result" "Sum = 3.5"
do nothing
> script error: no step nothing
