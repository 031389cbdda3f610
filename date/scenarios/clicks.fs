# A click on the date window, any of its labels or a greeting window ends the program, with
# the greeting window open beside the date window.
today 2026-12-24
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label2
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label3
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label4
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Labeld
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Labelm
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Labely
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Labelwds
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label5
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Labelclick
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click FormDate.Label6
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click frmXMAS
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click frmXMAS.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
click frmXMAS.Label2
> end
today 2026-01-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label6
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.LabelYEAR
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label2
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label3
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label5
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
click frmHNY.Label4
> end
say every other greeting window: a click on it or on either of its labels ends the program
> every other greeting window: a click on it or on either of its labels ends the program
say FormRepub
> FormRepub
today 2026-01-26
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
click FormRepub
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
click FormRepub.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
click FormRepub.Label2
> end
say FormJan23
> FormJan23
today 2026-01-23
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
click FormJan23
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
click FormJan23.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
click FormJan23.Label2
> end
say FormMay
> FormMay
today 2026-05-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormMay shown "Form1"
> beep
click FormMay
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormMay shown "Form1"
> beep
click FormMay.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormMay shown "Form1"
> beep
click FormMay.Label2
> end
say FormInde
> FormInde
today 2026-08-15
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
click FormInde
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
click FormInde.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
click FormInde.Label2
> end
say FormJanma
> FormJanma
today 2026-08-27
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
click FormJanma
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
click FormJanma.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
click FormJanma.Label2
> end
say FormOct02
> FormOct02
today 2026-10-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
click FormOct02
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
click FormOct02.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
click FormOct02.Label2
> end
say FormGuruday
> FormGuruday
today 2026-11-15
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
click FormGuruday
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
click FormGuruday.Label1
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
click FormGuruday.Label2
> end
# The black frame lines take no clicks of their own: a click on one lands on the window.
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
click FormDate.Line3
> end
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
click FormDate.Line1
> end
