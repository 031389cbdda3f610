# A greeting the user has closed (Esc, or the window's frame) stays closed and silent until
# DAYBOARD ends: coming back to the date window neither shows it again nor plays its sound.
say Esc closes the New Year window for good
> Esc closes the New Year window for good
today 2027-01-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
activate frmHNY
press Esc
> window frmHNY hidden
activate FormDate
> beep
deactivate
activate FormDate
> beep
show frmHNY Visible
> frmHNY: Visible=False
say the frame closes a greeting for good too; the date window still reads the date afresh
> the frame closes a greeting for good too; the date window still reads the date afresh
today 2026-12-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
close frmXMAS
> window frmXMAS hidden
activate FormDate
> beep
today 2026-12-26
deactivate
activate FormDate
> beep
show FormDate.Labeld Text
> Labeld (label): Text="26"
show frmXMAS Visible
> frmXMAS: Visible=False
say a greeting left open is only brought to the front
> a greeting left open is only brought to the front
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
deactivate
activate FormDate
> beep
show frmXMAS Visible
> frmXMAS: Visible=True
