# The working behind the value: the matrix as typed and after each pivot step, the rows
# exchanged and the pivots, in Single text; Take Input's grid has none.
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 3
click cmdINPUT
steps Determinant
> Determinant steps: none
type Text1(1) 0
type Text1(2) 2
type Text1(3) 1
type Text1(4) 1
type Text1(5) 1
type Text1(6) 1
type Text1(7) 2
type Text1(8) 1
type Text1(9) 3
click cmdFIND
> msgbox 0 "Result" "The determinant is = -3"
steps Determinant
> Determinant steps: 9 rows
>   note: The matrix as given (step 0) and after each pivot step; the determinant is the product of the diagonal, its sign changed once per exchange.
>   | step | exchange | pivot | row | 1 | 2 | 3
>   | 0 |  |  | 1 | 0 | 2 | 1
>   |  |  |  | 2 | 1 | 1 | 1
>   |  |  |  | 3 | 2 | 1 | 3
>   | 1 | rows 1 and 2 | 1 | 1 | 1 | 1 | 1
>   |  |  |  | 2 | 0 | 2 | 1
>   |  |  |  | 3 | 0 | -1 | 1
>   | 2 |  | 2 | 1 | 1 | 1 | 1
>   |  |  |  | 2 | 0 | 2 | 1
>   |  |  |  | 3 | 0 | 0 | 1.5
