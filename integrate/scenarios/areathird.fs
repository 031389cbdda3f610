# The Simpson front end end to end with the fake platform: its own caption, removal order,
# three prompts, exchange file and engine.
open AREATHIRD
> window frmAREATHIRD shown "Simpson's 1/3 rd Rule"
show frmAREATHIRD Caption ClientWidth ClientHeight
> frmAREATHIRD: Caption="Simpson's 1/3 rd Rule" ClientWidth=6615 ClientHeight=1695
controls
> frmAREATHIRD controls: Labelfx Textfx cmdNEXT cmdHELP cmdRES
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

type Textfx cosec(x)
click cmdNEXT
> msgbox 48 "Error In Expression" "Don't write 'cosec'. Replace it by reciprocal of sin."
ls
> ls .: (empty)

# a*x^2 with 3 for 'a', limits 0 and 1, 4 intervals: exactly five lines.
type Textfx a*x^2
answer 3
answer 0
answer 1
answer  4 
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> " 4 "
> write "AREATHIRD.txt"
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
> start "Support\AREACORE.exe" 2
cat AREATHIRD.txt
> cat "AREATHIRD.txt" (19 bytes)
>   | a*x^2
>   | 3
>   | 0
>   | 1
>   | 4
show cmdRES Left Top Visible
> cmdRES (button): Left=5400 Top=720 Visible=True
show cmdNEXT Visible
> cmdNEXT (button): Visible=False

file AREATHIRDres.txt Area = 1, error below 1E-15
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Area = 1"
ls
> ls .: (empty)
show cmdNEXT Left Top Visible
> cmdNEXT (button): Left=5400 Top=720 Visible=True
show cmdRES Visible
> cmdRES (button): Visible=False

# The answers are not tested: an odd count and a negative one are written unchanged.
type Textfx x
answer -2
answer 3
answer 5
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "-2"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "3"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "5"
> write "AREATHIRD.txt"
>   | x
>   | -2
>   | 3
>   | 5
> start "Support\AREACORE.exe" 2
cat AREATHIRD.txt
> cat "AREATHIRD.txt" (13 bytes)
>   | x
>   | -2
>   | 3
>   | 5
file AREATHIRDres.txt "Area = 12.5, 5 intervals"
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "Area = 12.5, 5 intervals"

# mexpod: mod is removed before exp here, so m, o and d are asked for.
type Textfx mexpod
answer 1
answer 2
answer 3
answer 0
answer 1
answer 2
click cmdNEXT
> inputbox "Give Input" "Enter the value of 'm'. You should input an integer or fraction number, otherwise you will get an error." -> "1"
> inputbox "Give Input" "Enter the value of 'o'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
> inputbox "Give Input" "Enter the value of 'd'. You should input an integer or fraction number, otherwise you will get an error." -> "3"
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> "0"
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> "1"
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> "2"
> write "AREATHIRD.txt"
>   | mexpod
>   | 1
>   | 2
>   | 3
>   | 0
>   | 1
>   | 2
> start "Support\AREACORE.exe" 2
cat AREATHIRD.txt
> cat "AREATHIRD.txt" (26 bytes)
>   | mexpod
>   | 1
>   | 2
>   | 3
>   | 0
>   | 1
>   | 2

# Cancelled prompts give empty lines.
file AREATHIRDres.txt done
click cmdRES
> delete "AREATHIRD.txt"
> delete "AREATHIRDres.txt"
> msgbox 0 "Result" "done"
type Textfx sin(x)
answer cancel
answer cancel
answer cancel
click cmdNEXT
> inputbox "Lower Limit" "Enter the Lower Limit of Integration. Write only integer or fractional number." -> ""
> inputbox "Upper Limit" "Enter the Upper Limit of Integration. Write only integer or fraction number." -> ""
> inputbox "Number Of Interval" "Enter the number of interval. Write only positive integer." -> ""
> write "AREATHIRD.txt"
>   | sin(x)
>   | 
>   | 
>   | 
> start "Support\AREACORE.exe" 2
cat AREATHIRD.txt
> cat "AREATHIRD.txt" (14 bytes)
>   | sin(x)
>   | 
>   | 
>   | 
