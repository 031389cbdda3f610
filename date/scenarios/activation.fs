# Coming back to the date window runs its activation again: the date is re-read, the greeting
# of the day appears (a visible one is only brought to the front) and the beep sounds again.
today 2026-12-31
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labeld Text
> Labeld (label): Text="31"
deactivate
activate FormDate
> beep
say after midnight: the new date and the New Year window
> after midnight: the new date and the New Year window
today 2027-01-01
deactivate
activate FormDate
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
show FormDate.Labeld Text
> Labeld (label): Text="01"
show FormDate.Labelm Text
> Labelm (label): Text="01"
show FormDate.Labely Text
> Labely (label): Text="2027"
show FormDate.Labelwds Text
> Labelwds (label): Text="Friday"
show frmHNY.LabelYEAR Text
> LabelYEAR (label): Text="2027"
say the New Year window is already up: no second load, no sound, only the beep
> the New Year window is already up: no second load, no sound, only the beep
deactivate
activate FormDate
> beep
say the New Year window shows the year on each of its activations
> the New Year window shows the year on each of its activations
today 2028-01-02
activate frmHNY
show frmHNY.LabelYEAR Text
> LabelYEAR (label): Text="2028"
