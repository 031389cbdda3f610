# Every weekday name, each centred horizontally in the window whatever its length.
today 2026-03-01
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Sunday" Left=1882.5 Width=2385
today 2026-03-02
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Monday" Left=1882.5 Width=2385
today 2026-03-03
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Tuesday" Left=1687.5 Width=2775
today 2026-03-04
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Wednesday" Left=1290 Width=3570
today 2026-03-05
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Thursday" Left=1485 Width=3180
today 2026-03-06
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Friday" Left=1882.5 Width=2385
today 2026-03-07
open DAYBOARD
> sound "c:\windows\Media\tada.wav"
> window FormDate shown "Form1"
> beep
show Labelwds Text Left Width
> Labelwds (label): Text="Saturday" Left=1485 Width=3180
