# DAYBOARD: its fanfare names a file this host never has (the platform plays its default sound,
# never a failure); a year beyond the 16-bit range read at activation is the overflow failure,
# reported by the trap; the window stays and the next activation reads the date again.
today 2026-03-05
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labeld Text
> Labeld (label): Text="05"
show Labelm Text
> Labelm (label): Text="03"
show Labely Text
> Labely (label): Text="2026"
show Labelwds Text
> Labelwds (label): Text="Thursday"

say a year beyond 32767: overflow at activation, the day and month already read
> a year beyond 32767: overflow at activation, the day and month already read
today 32768-03-06
deactivate
activate FormDate
> failure 6 "Overflow"
show FormDate Visible
> FormDate: Visible=True
show Labeld Text
> Labeld (label): Text="06"
show Labely Text
> Labely (label): Text="2026"

say back to a good date: everything read again, the beep sounds
> back to a good date: everything read again, the beep sounds
today 2026-03-07
deactivate
activate FormDate
> beep
show Labeld Text
> Labeld (label): Text="07"
show Labelm Text
> Labelm (label): Text="03"
show Labely Text
> Labely (label): Text="2026"
show Labelwds Text
> Labelwds (label): Text="Saturday"

say New Year's Day of that year: the failure comes before any greeting window; then a good one
> New Year's Day of that year: the failure comes before any greeting window; then a good one
today 32768-01-01
deactivate
activate FormDate
> failure 6 "Overflow"
today 2027-01-01
deactivate
activate FormDate
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
show frmHNY Visible
> frmHNY: Visible=True
show LabelYEAR Text
> LabelYEAR (label): Text="2027"
click frmHNY
> end
