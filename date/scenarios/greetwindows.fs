# Every greeting window: title, client size, labels, and its place centred on the date window
# at 1000 twips from the top of the screen (wider ones reach out equally on both sides).
define greeting date form
today $date
open DAYBOARD
show FormDate Left Width
show $form Caption Left Top Width ClientWidth ClientHeight BackColor
show $form.Label1
show $form.Label2
end
rows greeting
2026-12-25 frmXMAS
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
> FormDate: Left=4605 Width=6150
> frmXMAS: Caption="X-MAS" Left=5310 Top=1000 Width=4740 ClientWidth=4620 ClientHeight=1020 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=120 Width=3570 Height=870 Visible=True Enabled=True Text="X-MAS DAY" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2580 Height=435 Visible=True Enabled=True Text="25th December" BackColor=transparent ForeColor=&H8000000D& Font="MS Sans Serif" 18 bold
2026-01-26 FormRepub
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormRepub: Caption="Form1" Left=5295 Top=1000 Width=4770 ClientWidth=4650 ClientHeight=1290 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=240 Width=4755 Height=870 Visible=True Enabled=True Text="Republic Day" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2580 Height=435 Visible=True Enabled=True Text="26-th January" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-01-23 FormJan23
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormJan23: Caption="Form1" Left=4432.5 Top=1000 Width=6495 ClientWidth=6375 ClientHeight=1305 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=240 Width=6735 Height=870 Visible=True Enabled=True Text="Netaji's Birthday" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2385 Height=435 Visible=True Enabled=True Text="23rd January" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-05-01 FormMay
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormMay shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormMay: Caption="Form1" Left=5955 Top=1000 Width=3450 ClientWidth=3330 ClientHeight=1170 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=120 Width=2775 Height=870 Visible=True Enabled=True Text="May Day" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=1395 Height=435 Visible=True Enabled=True Text="1st May" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-08-15 FormInde
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormInde: Caption="Form1" Left=4312.5 Top=1000 Width=6735 ClientWidth=6615 ClientHeight=1170 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=120 Width=6345 Height=870 Visible=True Enabled=True Text="Independence Day" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2190 Height=435 Visible=True Enabled=True Text="15th August" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-08-27 FormJanma
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormJanma: Caption="Form1" Left=5257.5 Top=1000 Width=4845 ClientWidth=4725 ClientHeight=1080 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=120 Width=4365 Height=870 Visible=True Enabled=True Text="Janmasthami" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2190 Height=435 Visible=True Enabled=True Text="27th August" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-10-02 FormOct02
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormOct02: Caption="Form1" Left=4132.5 Top=1000 Width=7095 ClientWidth=6975 ClientHeight=1155 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=120 Width=7530 Height=870 Visible=True Enabled=True Text="Gandhiji's Birthday" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 36 bold
> Label2 (label): Left=120 Top=0 Width=2190 Height=435 Visible=True Enabled=True Text="2nd October" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
2026-11-15 FormGuruday
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
> FormDate: Left=4605 Width=6150
> FormGuruday: Caption="Form1" Left=4425 Top=1000 Width=6510 ClientWidth=6390 ClientHeight=1065 BackColor=&H00FFC0C0&
> Label1 (label): Left=120 Top=240 Width=6420 Height=675 Visible=True Enabled=True Text="Guru Nanak's Birthday" BackColor=transparent ForeColor=&H00C00000& Font="Comic Sans MS" 27.75 bold
> Label2 (label): Left=120 Top=0 Width=2580 Height=435 Visible=True Enabled=True Text="15th November" BackColor=transparent ForeColor=&H80000008& Font="MS Sans Serif" 18 bold
end
