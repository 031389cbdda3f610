# The grid built for orders 1, 2 and 9, and the window grown and re-centred around it.
say order 1
> order 1
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
show frmPIVOTSOL Left Top Width Height
> frmPIVOTSOL: Left=5137.5 Top=4747.5 Width=5085 Height=2025
type Text1(0) 1
click cmdINPUT
say Take Input disables itself: the focus moves to the first box, enlarged and light blue
> Take Input disables itself: the focus moves to the first box, enlarged and light blue
show frmPIVOTSOL Focus
> frmPIVOTSOL: Focus=Text1(1)
show Text1(1) BackColor
> Text1(1) (textbox): BackColor=&H00FFC0C0&
controls
> frmPIVOTSOL controls: Label1 Text1(0) Text2(0) Text3(0) Text4(0) Labelx(0) Label2(0) cmdINPUT cmdFIND Text1(1) Text2(1) Labelx(1) Text3(1) Text4(1) Label2(1)
show Label2(0) Left Top Visible Text
> Label2(0) (label): Left=480 Top=720 Visible=True Text="a  +  ib"
show Text1(1) Left Top Width Height Visible Text
> Text1(1) (textbox): Left=150 Top=1305 Width=755 Height=285 Visible=True Text=""
show Text2(1) Left Top Width Height Visible
> Text2(1) (textbox): Left=705 Top=1000 Width=255 Height=285 Visible=True
show Labelx(1) Left Top Width Visible Text
> Labelx(1) (label): Left=1010 Top=1050 Width=585 Visible=True Text="x1   = "
show Text3(1) Left Top Width Visible
> Text3(1) (textbox): Left=1695 Top=1000 Width=255 Visible=True
show Text4(1) Left Top Width Visible
> Text4(1) (textbox): Left=2000 Top=1000 Width=255 Visible=True
show Label2(1) Left Top Visible Text
> Label2(1) (label): Left=1695 Top=720 Visible=True Text="a  +  ib"
show frmPIVOTSOL Left Top Width Height
> frmPIVOTSOL: Left=5137.5 Top=4652.5 Width=5085 Height=2215
# The order controls no longer react; Find stands where Take Input stood.
show Label1 Enabled
> Label1 (label): Enabled=False
show Text1(0) Enabled
> Text1(0) (textbox): Enabled=False
show cmdINPUT Enabled Visible
> cmdINPUT (button): Enabled=False Visible=False
show cmdFIND Left Top Width Height Visible Enabled
> cmdFIND (button): Left=3720 Top=120 Width=1095 Height=375 Visible=True Enabled=True
click cmdINPUT
> (cmdINPUT cannot be clicked)
type Text1(0) 3
> (Text1(0) cannot be typed in)
say order 2
> order 2
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 2
click cmdINPUT
show Label2(0) Left Top Visible
> Label2(0) (label): Left=480 Top=720 Visible=True
show Label2(1) Left Top Visible
> Label2(1) (label): Left=1380 Top=720 Visible=True
show Label2(2) Left Top Visible
> Label2(2) (label): Left=2595 Top=720 Visible=True
show Text1(1) Left Top
> Text1(1) (textbox): Left=150 Top=1305
show Text2(1) Left Top
> Text2(1) (textbox): Left=705 Top=1000
show Labelx(1) Left Top Text
> Labelx(1) (label): Left=1010 Top=1050 Text="x1+"
show Text1(2) Left Top
> Text1(2) (textbox): Left=1300 Top=1000
show Text2(2) Left Top
> Text2(2) (textbox): Left=1605 Top=1000
show Labelx(2) Left Top Text
> Labelx(2) (label): Left=1910 Top=1050 Text="x2   = "
show Text3(1) Left Top
> Text3(1) (textbox): Left=2595 Top=1000
show Text4(1) Left Top
> Text4(1) (textbox): Left=2900 Top=1000
show Text1(3) Left Top
> Text1(3) (textbox): Left=400 Top=1700
show Text2(3) Left Top
> Text2(3) (textbox): Left=705 Top=1700
show Labelx(3) Left Top Text
> Labelx(3) (label): Left=1010 Top=1750 Text="x1+"
show Text1(4) Left Top
> Text1(4) (textbox): Left=1300 Top=1700
show Labelx(4) Left Top Text
> Labelx(4) (label): Left=1910 Top=1750 Text="x2   = "
show Text3(2) Left Top
> Text3(2) (textbox): Left=2595 Top=1700
show Text4(2) Left Top Right
> Text4(2) (textbox): Left=2900 Top=1700 Right=3155
show frmPIVOTSOL Left Top Width Height
> frmPIVOTSOL: Left=5137.5 Top=4302.5 Width=5085 Height=2915
say order 9
> order 9
open PIVOTSOL
> window frmPIVOTSOL shown "Gauss Elimination"
type Text1(0) 9
click cmdINPUT
show Label2(8) Left Top Visible
> Label2(8) (label): Left=7680 Top=720 Visible=True
show Label2(9) Left Top Visible
> Label2(9) (label): Left=8895 Top=720 Visible=True
show Text1(1) Left Top
> Text1(1) (textbox): Left=150 Top=1305
show Labelx(9) Left Top Text
> Labelx(9) (label): Left=8210 Top=1050 Text="x9   = "
show Text3(1) Left Top
> Text3(1) (textbox): Left=8895 Top=1000
show Text1(73) Left Top
> Text1(73) (textbox): Left=400 Top=6600
show Text2(81) Left Top
> Text2(81) (textbox): Left=7905 Top=6600
show Labelx(81) Left Top Text
> Labelx(81) (label): Left=8210 Top=6650 Text="x9   = "
show Text3(9) Left Top
> Text3(9) (textbox): Left=8895 Top=6600
show Text4(9) Left Top Right Bottom
> Text4(9) (textbox): Left=9200 Top=6600 Right=9455 Bottom=6885
show frmPIVOTSOL Left Top Width Height ClientWidth ClientHeight
> frmPIVOTSOL: Left=2702.5 Top=1852.5 Width=9955 Height=7815 ClientWidth=9835 ClientHeight=7410
show cmdFIND Left Top Visible
> cmdFIND (button): Left=3720 Top=120 Visible=True
