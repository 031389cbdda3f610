# The date window's design: the labels' fonts and colours, the black frame lines.
today 2026-03-05
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
controls FormDate
> FormDate controls: Label1 Label2 Label3 Label4 Labeld Labelm Labely Labelwds Label5 Labelclick Label6 Line2 Line4 Line3 Line1
show Label1
> Label1 (label): Left=240 Top=360 Width=2460 Height=495 Visible=True Enabled=True Text="Today is : " BackColor=&H00FFC0C0& ForeColor=&H80000008& Font="Arial Black" 20.25 bold italic
show Label2
> Label2 (label): Left=3000 Top=120 Width=330 Height=240 Visible=True Enabled=True Text="Day" BackColor=&H00FFC0C0& ForeColor=&H80000008& Font="MS Sans Serif" 9.75 bold italic
show Label3
> Label3 (label): Left=3600 Top=120 Width=540 Height=240 Visible=True Enabled=True Text="Month" BackColor=&H00FFC0C0& ForeColor=&H80000008& Font="MS Sans Serif" 9.75 bold italic
show Label4
> Label4 (label): Left=4560 Top=120 Width=435 Height=240 Visible=True Enabled=True Text="Year" BackColor=&H00FFC0C0& ForeColor=&H80000008& Font="MS Sans Serif" 9.75 bold italic
show Labeld
> Labeld (label): Left=2880 Top=360 Width=480 Height=525 Visible=True Enabled=True Text="05" BackColor=&H00FFFFC0& ForeColor=&H00800000& Font="DejaVu Sans" 21.75 bold
show Labelm
> Labelm (label): Left=3600 Top=360 Width=480 Height=525 Visible=True Enabled=True Text="03" BackColor=&H00FFFFC0& ForeColor=&H00800000& Font="DejaVu Sans" 21.75 bold
show Labely
> Labely (label): Left=4320 Top=360 Width=960 Height=525 Visible=True Enabled=True Text="2026" BackColor=&H00FFFFC0& ForeColor=&H00800000& Font="DejaVu Sans" 21.75 bold
show Labelwds
> Labelwds (label): Left=1485 Top=960 Width=3180 Height=870 Visible=True Enabled=True Text="Thursday" BackColor=&H00FF8080& ForeColor=&H008080FF& Font="Arial Black" 36 bold
show Label5
> Label5 (label): Left=3600 Top=2040 Width=1440 Height=300 Visible=True Enabled=True Text="Presented by" BackColor=&H00FFC0C0& ForeColor=&H80000008& Font="Times New Roman" 12 italic
show Labelclick
> Labelclick (label): Left=3600 Top=2280 Width=870 Height=240 Visible=True Enabled=True Text="MATHDESK" BackColor=transparent ForeColor=&H000000FF& Font="Comic Sans MS" 9.75 bold italic
show Label6
> Label6 (label): Left=120 Top=2280 Width=1395 Height=240 Visible=True Enabled=True Text="Click to exit" BackColor=&H00C0E0FF& ForeColor=&H00FF0000& Font="MS Sans Serif" 9.75 bold italic
show Line2
> Line2 (line): Line=(0, 0)-(6130, 0) width 1 &H00000000& Visible=True
show Line4
> Line4 (line): Line=(0, 0)-(0, 2640) width 1 &H00000000& Visible=True
show Line3
> Line3 (line): Line=(6130, 0)-(6130, 2640) width 5 &H00000000& Visible=True
show Line1
> Line1 (line): Line=(0, 2640)-(6130, 2640) width 5 &H00000000& Visible=True
