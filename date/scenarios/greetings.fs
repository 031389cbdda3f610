# Which greeting window appears on every day of each period and on the days just outside it.
say 2025-12-31
> 2025-12-31
today 2025-12-31
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-01-01
> 2026-01-01
today 2026-01-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say 2026-01-02
> 2026-01-02
today 2026-01-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say 2026-01-03
> 2026-01-03
today 2026-01-03
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say 2026-01-04
> 2026-01-04
today 2026-01-04
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say 2026-01-05
> 2026-01-05
today 2026-01-05
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> sound "Support\HNY.wav"
> window frmHNY shown "HNY"
> beep
say 2026-01-06
> 2026-01-06
today 2026-01-06
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-01-21
> 2026-01-21
today 2026-01-21
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-01-22
> 2026-01-22
today 2026-01-22
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
say 2026-01-23
> 2026-01-23
today 2026-01-23
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
say 2026-01-24
> 2026-01-24
today 2026-01-24
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJan23 shown "Form1"
> beep
say 2026-01-25
> 2026-01-25
today 2026-01-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
say 2026-01-26
> 2026-01-26
today 2026-01-26
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
say 2026-01-27
> 2026-01-27
today 2026-01-27
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormRepub shown "Form1"
> beep
say 2026-01-28
> 2026-01-28
today 2026-01-28
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-04-30
> 2026-04-30
today 2026-04-30
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-05-01
> 2026-05-01
today 2026-05-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormMay shown "Form1"
> beep
say 2026-05-02
> 2026-05-02
today 2026-05-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-08-13
> 2026-08-13
today 2026-08-13
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-08-14
> 2026-08-14
today 2026-08-14
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
say 2026-08-15
> 2026-08-15
today 2026-08-15
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
say 2026-08-16
> 2026-08-16
today 2026-08-16
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormInde shown "Form1"
> beep
say 2026-08-17
> 2026-08-17
today 2026-08-17
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-08-25
> 2026-08-25
today 2026-08-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-08-26
> 2026-08-26
today 2026-08-26
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
say 2026-08-27
> 2026-08-27
today 2026-08-27
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
say 2026-08-28
> 2026-08-28
today 2026-08-28
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormJanma shown "Form1"
> beep
say 2026-08-29
> 2026-08-29
today 2026-08-29
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-09-30
> 2026-09-30
today 2026-09-30
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-10-01
> 2026-10-01
today 2026-10-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
say 2026-10-02
> 2026-10-02
today 2026-10-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
say 2026-10-03
> 2026-10-03
today 2026-10-03
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormOct02 shown "Form1"
> beep
say 2026-10-04
> 2026-10-04
today 2026-10-04
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-11-13
> 2026-11-13
today 2026-11-13
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-11-14
> 2026-11-14
today 2026-11-14
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
say 2026-11-15
> 2026-11-15
today 2026-11-15
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
say 2026-11-16
> 2026-11-16
today 2026-11-16
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window FormGuruday shown "Form1"
> beep
say 2026-11-17
> 2026-11-17
today 2026-11-17
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-12-23
> 2026-12-23
today 2026-12-23
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
say 2026-12-24
> 2026-12-24
today 2026-12-24
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
say 2026-12-25
> 2026-12-25
today 2026-12-25
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
say 2026-12-26
> 2026-12-26
today 2026-12-26
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> window frmXMAS shown "X-MAS"
> beep
say 2026-12-27
> 2026-12-27
today 2026-12-27
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
