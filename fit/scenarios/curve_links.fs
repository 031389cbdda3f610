# CURVE never reads its file through a link, nor blocks on a FIFO in its place: the window comes
# up and says why nothing is drawn; the file a link leads to is not shown.
file outside.txt 1
symlink outside.txt lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text=""lsqpoly.txt" is a link, FIFO or device, not a list of points; it is not read."
show PlotFIT Series
> PlotFIT (plot): Series=[]
rm lsqpoly.txt
fifo lsqpoly.txt
open CURVE
> window frmCURVE shown "Curve Fit"
show LabelMSG Text
> LabelMSG (label): Text=""lsqpoly.txt" is a link, FIFO or device, not a list of points; it is not read."
