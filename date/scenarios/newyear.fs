# The New Year window: its seven labels, the year, the New Year sound replacing the fanfare.
today 2027-01-03
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
show frmHNY Caption Left Top Width ClientWidth ClientHeight BackColor
> frmHNY: Caption="HNY" Left=3615 Top=1000 Width=8130 ClientWidth=8010 ClientHeight=1110 BackColor=&H00FFC0C0&
show frmHNY.Label1
> Label1 (label): Left=480 Top=0 Width=540 Height=1155 Visible=True Enabled=True Text="H" BackColor=transparent ForeColor=&H00FF0000& Font="Times New Roman" 48 bold
show frmHNY.Label2
> Label2 (label): Left=1200 Top=260 Width=1395 Height=675 Visible=True Enabled=True Text="appy " BackColor=transparent ForeColor=&H00FF8080& Font="Arial Black" 27.75
show frmHNY.Label3
> Label3 (label): Left=3000 Top=0 Width=540 Height=1155 Visible=True Enabled=True Text="N" BackColor=transparent ForeColor=&H00FF0000& Font="Times New Roman" 48 bold
show frmHNY.Label5
> Label5 (label): Left=3600 Top=0 Width=555 Height=675 Visible=True Enabled=True Text="ew" BackColor=transparent ForeColor=&H00FF8080& Font="Arial Black" 27.75
show frmHNY.Label4
> Label4 (label): Left=4800 Top=0 Width=540 Height=1155 Visible=True Enabled=True Text="Y" BackColor=transparent ForeColor=&H00FF0000& Font="Times New Roman" 48 bold
show frmHNY.Label6
> Label6 (label): Left=5280 Top=260 Width=840 Height=675 Visible=True Enabled=True Text="ear" BackColor=transparent ForeColor=&H00FF8080& Font="Arial Black" 27.75
show frmHNY.LabelYEAR
> LabelYEAR (label): Left=6360 Top=480 Width=1065 Height=585 Visible=True Enabled=True Text="2027" BackColor=transparent ForeColor=&H000000FF& Font="MS Sans Serif" 24 bold italic
