# Find Determinant: the values (typed pivots divided by, lost ones exchanged), the "Error"
# message for the first box that is not a number, repeated Find on changed boxes, overflow
# reported with the window kept, and Exit.
say order 0: Find shows 1
> order 0: Find shows 1
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 0
click cmdINPUT
click cmdFIND
> msgbox 0 "Result" "The determinant is = 1"
show cmdEXIT Visible
> cmdEXIT (button): Visible=True

say order 1: a tenth shows its Single
> order 1: a tenth shows its Single
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 1
click cmdINPUT
type Text1(1) 0.1
click cmdFIND
> msgbox 0 "Result" "The determinant is = 0.100000001490116"

say order 2: empty boxes, then the first failing box only
> order 2: empty boxes, then the first failing box only
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 2
click cmdINPUT
click cmdFIND
> msgbox 48 "Error" "Empty field(s)or required integer type! Please fillup all the boxes with integer."
show cmdEXIT Visible
> cmdEXIT (button): Visible=False
type Text1(1) 1
type Text1(2) 2
type Text1(3) x
click cmdFIND
> msgbox 48 "Error" "Empty field(s)or required integer type! Please fillup all the boxes with integer."
type Text1(3) 3
type Text1(4) 4,0
click cmdFIND
> msgbox 48 "Error" "Empty field(s)or required integer type! Please fillup all the boxes with integer."
show cmdEXIT Visible
> cmdEXIT (button): Visible=False

say rows (1, 2) (3, 4)
> rows (1, 2) (3, 4)
type Text1(4) 4
click cmdFIND
> msgbox 0 "Result" "The determinant is = -2"
show cmdEXIT Left Top Visible
> cmdEXIT (button): Left=4080 Top=120 Visible=True
show cmdFIND Visible Enabled
> cmdFIND (button): Visible=True Enabled=True
say rows (0, 1) (1, 0): one exchange
> rows (0, 1) (1, 0): one exchange
type Text1(1) 0
type Text1(2) 1
type Text1(3) 1
type Text1(4) 0
click cmdFIND
> msgbox 0 "Result" "The determinant is = -1"
say rows (2, 1) (1, 3)
> rows (2, 1) (1, 3)
type Text1(1) 2
type Text1(2) 1
type Text1(3)  1 
type Text1(4) 3
click cmdFIND
> msgbox 0 "Result" "The determinant is = 5"
say fractions, a sign and exponents
> fractions, a sign and exponents
type Text1(1) .5
type Text1(2) -1E0
type Text1(3) 2d-1
type Text1(4) +4
click cmdFIND
> msgbox 0 "Result" "The determinant is = 2.20000004768372"
say rows (0, 1) (0, 2): zero column
> rows (0, 1) (0, 2): zero column
type Text1(1) 0
type Text1(2) 1
type Text1(3) 0
type Text1(4) 2
click cmdFIND
> msgbox 0 "Result" "The determinant is = 0"
say a box emptied after a result stops the next Find
> a box emptied after a result stops the next Find
type Text1(2)
click cmdFIND
> msgbox 48 "Error" "Empty field(s)or required integer type! Please fillup all the boxes with integer."

say order 3: zero pivots exchanged with the first non-zero row below
> order 3: zero pivots exchanged with the first non-zero row below
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 3
click cmdINPUT
type Text1(1) 0
type Text1(2) 1
type Text1(3) 0
type Text1(4) 0
type Text1(5) 0
type Text1(6) 1
type Text1(7) 1
type Text1(8) 0
type Text1(9) 0
click cmdFIND
> msgbox 0 "Result" "The determinant is = 1"
say odd exchanges and a zero value show 0, not -0
> odd exchanges and a zero value show 0, not -0
type Text1(4) 1
type Text1(6) 0
type Text1(7) 0
click cmdFIND
> msgbox 0 "Result" "The determinant is = 0"
say typed pivots small beside their column are divided by: the values stay exact
> typed pivots small beside their column are divided by: the values stay exact
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 3
click cmdINPUT
type Text1(1) 2
type Text1(2) 1
type Text1(3) 0
type Text1(4) 9000
type Text1(5) 5000
type Text1(6) 9000
type Text1(7) -1
type Text1(8) 0
type Text1(9) 2
click cmdFIND
> msgbox 0 "Result" "The determinant is = -7000"
type Text1(1) 0
type Text1(2) 3
type Text1(3) 3
type Text1(4) 1
type Text1(5) 9000
type Text1(6) 9000
type Text1(7) 2
type Text1(8) 1
type Text1(9) 2
click cmdFIND
> msgbox 0 "Result" "The determinant is = -3"
say tenths in single precision
> tenths in single precision
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 2
click cmdINPUT
type Text1(1) 0.1
type Text1(2) 0.2
type Text1(3) 0.3
type Text1(4) 0.4
click cmdFIND
> msgbox 0 "Result" "The determinant is = -0.0200000014156103"

say a tiny pivot under a huge entry: the rows are exchanged and no quotient overflows
> a tiny pivot under a huge entry: the rows are exchanged and no quotient overflows
type Text1(1) 1e-38
type Text1(2) 1
type Text1(3) 1e38
type Text1(4) 1
click cmdFIND
> msgbox 0 "Result" "The determinant is = -9.99999968028569E+37"
show Text1(1) Text Visible
> Text1(1) (textbox): Text="1e-38" Visible=True
show Text1(3) Text Visible
> Text1(3) (textbox): Text="1e38" Visible=True
show cmdFIND Visible Enabled
> cmdFIND (button): Visible=True Enabled=True
say overflow in a product of the elimination
> overflow in a product of the elimination
type Text1(1) 1
type Text1(2) 1e38
type Text1(3) 10
click cmdFIND
> failure 6 "Overflow"
say overflow in the product of the diagonal
> overflow in the product of the diagonal
type Text1(1) 1e38
type Text1(2) 0
type Text1(3) 0
type Text1(4) 1e38
click cmdFIND
> failure 6 "Overflow"
say an entry beyond the Single range
> an entry beyond the Single range
type Text1(4) 1e39
click cmdFIND
> failure 6 "Overflow"
say the window still works afterwards
> the window still works afterwards
type Text1(4) 1e-38
click cmdFIND
> msgbox 0 "Result" "The determinant is = 0.99999988079071"
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=4525 Width=7200 Height=2470 BackColor=&H8000000F& Visible=True

say Exit ends the program
> Exit ends the program
click cmdEXIT
> end
