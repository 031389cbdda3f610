# STEPDIFF.md and TAILDIFF.md, Precision, and index.md: only the step is held in single
# precision; the differences and the series are double precision, so y values of 15 digits keep
# them (single precision would answer about 1.790124).
define table
type Text1(0) 3
click cmdINPUT
type Text1(1) 1
type Text1(2) 2
type Text1(3) 3
type Text1(4) 1.23456789012345
type Text1(5) 2.3456789012345
type Text1(6) 3.456789012345
end
open STEPDIFF
> window frmSTEPDIFF shown "Newton's Forward Interpolation"
do table
type Text1(7) 1.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="1.79012384567925"
open TAILDIFF
> window frmTAILDIFF shown "Newton's Backward Interpolation"
do table
type Text1(7) 2.5
click cmdFIND
show Label5 Text
> Label5 (label): Text="2.90123440679002"
