# Esc closes a greeting window and leaves the date window up; on a day without a greeting the
# date window, the program's main window, does nothing with Esc.
today 2026-12-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
activate frmXMAS
press Esc
> window frmXMAS hidden
show FormDate Visible
> FormDate: Visible=True
today 2026-12-28
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
press Esc
> (Esc does nothing here)
show FormDate Visible
> FormDate: Visible=True
