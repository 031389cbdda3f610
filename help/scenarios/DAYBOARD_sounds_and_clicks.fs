# DAYBOARD.md: a sound as the date window opens whatever the day, a beep at each activation; of
# the greetings only Happy New Year plays a tune of its own; a click on either window ends
# DAYBOARD.
say an ordinary day: no greeting
> an ordinary day: no greeting
today 2026-03-10
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
activate FormDate
> beep
say Christmas: the greeting comes with no sound of its own
> Christmas: the greeting comes with no sound of its own
today 2026-12-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
say New Year: its own tune
> New Year: its own tune
today 2027-01-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say a click on the greeting ends DAYBOARD
> a click on the greeting ends DAYBOARD
today 2026-12-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click frmXMAS
> end
say a click on the date window ends it too
> a click on the date window ends it too
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate
> end
