# The window around the grid: its height and top for each order, the boxes' places, and the
# widening (centred) once the last column would pass the right edge, from order 8 up.
say order 0: no boxes, height 500, top unchanged
> order 0: no boxes, height 500, top unchanged
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 0
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=5077.5 Width=7200 Height=500 BackColor=&H8000000F& Visible=True
controls
> Determinant controls: Label1 ComboORDER cmdINPUT Text1(0) cmdFIND cmdEXIT
show cmdFIND Visible
> cmdFIND (button): Visible=True

say order 1: one box, 60 higher
> order 1: one box, 60 higher
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 1
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=5017.5 Width=7200 Height=1485 BackColor=&H8000000F& Visible=True
show Text1(1) Left Top Width Height Visible Text
> Text1(1) (textbox): Left=400 Top=700 Width=615 Height=285 Visible=True Text=""

say order 3: the boxes row by row
> order 3: the boxes row by row
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 3
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=4032.5 Width=7200 Height=3455 BackColor=&H8000000F& Visible=True
show Text1(1) Left Top Right
> Text1(1) (textbox): Left=400 Top=700 Right=1015
show Text1(3) Left Top Right
> Text1(3) (textbox): Left=2200 Top=700 Right=2815
show Text1(4) Left Top
> Text1(4) (textbox): Left=400 Top=1400
show Text1(9) Left Top Right Bottom
> Text1(9) (textbox): Left=2200 Top=2100 Right=2815 Bottom=2385

say order 7: the last column still fits
> order 7: the last column still fits
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 7
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=4080 Top=2062.5 Width=7200 Height=7395 BackColor=&H8000000F& Visible=True
show Text1(7) Left Right
> Text1(7) (textbox): Left=5800 Right=6415

say order 8: widened to the last column plus 500, moved left by half the growth
> order 8: widened to the last column plus 500, moved left by half the growth
open Determinant
> window Determinant shown "Determinant"
type ComboORDER 8
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=3772.5 Top=1570 Width=7815 Height=8380 BackColor=&H8000000F& Visible=True
show Text1(8) Left Right
> Text1(8) (textbox): Left=6700 Right=7315
show Text1(64) Left Top Right Bottom
> Text1(64) (textbox): Left=6700 Top=5600 Right=7315 Bottom=5885

say order 15
> order 15
open Determinant
> window Determinant shown "Determinant"
select ComboORDER 14
click cmdINPUT
show Determinant
> Determinant: Caption="Determinant" Left=622.5 Top=-1877.5 Width=14115 Height=15275 BackColor=&H8000000F& Visible=True
show Text1(15) Left Right
> Text1(15) (textbox): Left=13000 Right=13615
show Text1(225) Left Top Right Bottom
> Text1(225) (textbox): Left=13000 Top=10500 Right=13615 Bottom=10785
