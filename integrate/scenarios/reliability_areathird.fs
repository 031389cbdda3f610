# AREATHIRD (Simpson's rule): an exchange file that cannot be written, a missing engine, a result asked for too
# early, an empty result file and an exchange file gone before Show Result. After each the
# expression stays and Next or Show Result answers again.
# next: Next with its four prompts answered; state: the folder and what the window shows.
define next a lower upper n
answer $a
answer $lower
answer $upper
answer $n
click cmdNEXT
end
define state
ls
show Textfx Text
show cmdNEXT Visible
show cmdRES Visible
end
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
type Textfx a*x^2

say AREATHIRD.txt cannot be written (a folder stands in its place): the entry state stays
> AREATHIRD.txt cannot be written (a folder stands in its place): the entry state stays
mkdir AREATHIRD.txt
do next 3 0 1 4
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> failure 70 "Permission denied"
do state
> ls .: AREATHIRD.txt/
> Textfx (textbox): Text="a*x^2"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False
rm AREATHIRD.txt

say too early: a note, nothing deleted
> too early: a note, nothing deleted
do next 3 0 1 4
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
do state
> ls .: .AREATHIRD.txt.lock AREATHIRD.txt
> Textfx (textbox): Text="a*x^2"
> cmdNEXT (button): Visible=False
> cmdRES (button): Visible=True

say a folder where the result file should be is not a result yet
> a folder where the result file should be is not a result yet
mkdir AREATHIRDres.txt
click cmdRES
> msgbox 64 "Result" "The result is not ready yet. Please wait a moment and press Show Result again."
rm AREATHIRDres.txt

say an empty result: both files deleted, Next back
> an empty result: both files deleted, Next back
file AREATHIRDres.txt
click cmdRES
> msgbox 48 "Result" "The engine gave no result."
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
do state
> ls .: (empty)
> Textfx (textbox): Text="a*x^2"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say the engine removed the exchange file before Show Result: the answer still shows
> the engine removed the exchange file before Show Result: the answer still shows
do next 3 0 1 4
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
file AREATHIRDres.txt "Integral = 1"
rm AREATHIRD.txt
click cmdRES
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1"
do state
> ls .: (empty)
> Textfx (textbox): Text="a*x^2"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say a plain answer, the normal road
> a plain answer, the normal road
do next 3 0 1 4
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
file AREATHIRDres.txt "Integral = 1 (n = 4, estimated error 0)"
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Integral = 1 (n = 4, estimated error 0)"
do state
> ls .: (empty)
> Textfx (textbox): Text="a*x^2"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False

say the engine missing: the file stays written, Next is back
> the engine missing: the file stays written, Next is back
missing Support\AREACORE.exe
type Textfx a*x^3
do next 4 0 1 4
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "4"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "4"
> write "AREATHIRD.txt"
>   | a*x^3
>   | 4
>   | 0
>   | 1
>   | 4
> failure 53 "File not found"
do state
> ls .: AREATHIRD.txt
> Textfx (textbox): Text="a*x^3"
> cmdNEXT (button): Visible=True
> cmdRES (button): Visible=False
