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

say steps take arguments: $NAME or ${NAME} in a step's lines is the value given to do
> steps take arguments: $NAME or ${NAME} in a step's lines is the value given to do
define put first second
type Text1(1) $first
type Text1(2) ${second}
click cmdSUM
end
do put 1 2.5
> write "sum.txt"
>   | 1
>   | 2.5
>   | 3.5
> msgbox 0 "Result" "Sum = 3.5"
do put 1
> script error: step put takes 2 values (first second), given 1
do put 1 2 3
> script error: step put takes 2 values (first second), given 3
say values hold blanks inside double quotes; \" and \\ in them are a quote and a backslash
> values hold blanks inside double quotes; \" and \\ in them are a quote and a backslash
define echo text
say [$text]
end
do echo "two  words"
> [two  words]
do echo "a \"quoted\" C:\path\\"
> [a "quoted" C:\path\]
do echo ""
> []
do echo "no end
> script error: a quoted value has no closing quote
say $$ is a dollar sign; a $ before no name stays; a name the step lacks is an error
> $$ is a dollar sign; a $ before no name stays; a name the step lacks is an error
define dollars x
say $$x is $x, 5$ and $ stay
say $y
end
do dollars 5
> $x is 5, 5$ and $ stay
> script error: step dollars has no parameter y
say a table of rows plays one step per row, each row's output after it
> a table of rows plays one step per row, each row's output after it
rows put
# a comment among the rows
2 3
> write "sum.txt"
>   | 2
>   | 3
>   | 5
> msgbox 0 "Result" "Sum = 5"
-1 1E+39
> failure 6 "Overflow"
end
rows nothing
> script error: no step nothing
1 2
end
say a file of steps, its own includes taken from its folder
> a file of steps, its own includes taken from its folder
include steps/boxes.steps
do label "from a file of steps"
> from a file of steps
do both 7 8
click cmdSUM
> write "sum.txt"
>   | 7
>   | 8
>   | 15
> msgbox 0 "Result" "Sum = 15"
include steps/missing.steps
> script error: cannot read steps/missing.steps
include steps/bad.steps
> script error: steps/bad.steps line 2: a file of steps holds only define ... end, include and comments
define inner
rows put
> script error: a step cannot hold rows
end
