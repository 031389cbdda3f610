# The working behind the value: the table the method used, kept with the value shown.
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 4
type Text1(5) 1
type Text1(6) 8
type Text1(7) 27
type Text1(8) 64
type Text1(9) 3.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="41"
steps
> frmTAILDIFF steps: 4 rows
>   note: The backward differences; the series starts at row 3, the nearest x from the end, with u = 0.5.
>   | i | x | y | ∇y | ∇²y | ∇³y | used
>   | 1 | 1 | 1 |  |  |  | 
>   | 2 | 2 | 8 | 7 |  |  | 
>   | 3 | 3 | 27 | 19 | 12 |  | yes
>   | 4 | 4 | 64 | 37 | 18 | 6 | 
