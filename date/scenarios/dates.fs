# The date window on dates set by the script: the two-digit day and month, the year, the
# weekday name centred, and which greeting window appears at the bounds of every period.
today 2026-03-05
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show FormDate Caption Left Top Width Height BackColor Border
> FormDate: Caption="Form1" Left=4605 Top=4432.5 Width=6150 Height=2655 BackColor=&H00FFC0C0& Border=0
show Labeld Text
> Labeld (label): Text="05"
show Labelm Text
> Labelm (label): Text="03"
show Labely Text
> Labely (label): Text="2026"
show Labelwds Text Left Width
> Labelwds (label): Text="Thursday" Left=1485 Width=3180
today 2026-12-10
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labeld Text
> Labeld (label): Text="10"
show Labelm Text
> Labelm (label): Text="12"
