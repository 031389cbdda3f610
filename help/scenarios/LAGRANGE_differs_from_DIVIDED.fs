# LAGRANGE.md: "Divided differences may answer differently": with the page's points (1, 1),
# (2, 8), (4, 64), (5, 125) LAGRANGE uses every point, DIVIDED only the nearest one and those
# after it. Near the first point the two agree.
define points
type Text1(0) 4
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 4
type Text1(4) 5
type Text1(5) 1
type Text1(6) 8
type Text1(7) 64
type Text1(8) 125
end
define at
click cmdFIND
show Label5 Text
end
open LAGRANGE
> window frmLAGRANGE shown "Lagrange Interpolation"
do points
type Text1(9) 3
do at
> Label5 (label): Text="27"
type Text1(9) 4.6
do at
> Label5 (label): Text="97.336"
type Text1(9) 1.4
do at
> Label5 (label): Text="2.744"
open DIVIDED
> window frmDIVIDED shown "Interpolation-Divided Difference"
do points
type Text1(9) 3
do at
> Label5 (label): Text="3"
type Text1(9) 4.6
do at
> Label5 (label): Text="100.6"
type Text1(9) 1.4
do at
> Label5 (label): Text="2.744"
