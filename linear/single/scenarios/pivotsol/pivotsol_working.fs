# The working behind the solution: the augmented matrix as typed and after each pivot step, the
# rows exchanged and the pivots, in Single text.
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 2
click cmdINPUT
type Text1(1) 1
type Text2(1) 0
type Text1(2) 0
type Text2(2) 1
type Text1(3) 2
type Text2(3) 0
type Text1(4) 1
type Text2(4) 1
type Text3(1) 2
type Text4(1) 3
type Text3(2) 5
type Text4(2) 3
click cmdFIND
> msgbox 0 "Solution" "The values of the variables are :\r\n\r\nx1 = ( 1 ) + i( 1 )\r\n\r\nx2 = ( 2 ) + i( -1 )\r\n\r\n"
steps frmPIVOTSOL
> frmPIVOTSOL steps: 4 rows
>   note: The augmented matrix as given (step 0) and after each pivot step.
>   | step | exchange | pivot | row | x1 | x2 | b
>   | 0 |  |  | 1 | (1) + i(0) | (0) + i(1) | (2) + i(3)
>   |  |  |  | 2 | (2) + i(0) | (1) + i(1) | (5) + i(3)
>   | 1 | rows 1 and 2 | (2) + i(0) | 1 | (2) + i(0) | (1) + i(1) | (5) + i(3)
>   |  |  |  | 2 | (0) + i(0) | (-0.5) + i(0.5) | (-0.5) + i(1.5)
