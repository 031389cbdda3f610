# PLACER's copy of the date program: a link planted where the copy goes is refused and what it
# leads to is untouched, a FIFO as the source never blocks, and an empty file copies as any
# other.
drive C c
mkdir c/Documents and Settings/All Users/Start Menu/Programs/Startup
file outside.txt keep me
symlink ../../../../../../outside.txt c/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
file DAYBOARD
open PLACER
> window frmSRTUP shown "Install MATHDESK"
click cmdOK
> failure 75 "Path/File access error"
cat outside.txt
> cat "outside.txt" (9 bytes)
>   | keep me
show Text1 Text
> Text1 (textbox): Text="C:"
rm c/Documents and Settings/All Users/Start Menu/Programs/Startup/DAYBOARD
rm DAYBOARD
fifo DAYBOARD
click cmdOK
> failure 53 "File not found"
rm DAYBOARD
file DAYBOARD
click cmdOK
> copy "DAYBOARD.exe" "C:\Documents and Settings\All Users\Start Menu\Programs\Startup\DAYBOARD.exe"
> start "setup.exe" 1
> end
ls c/Documents and Settings/All Users/Start Menu/Programs/Startup
> ls c/Documents and Settings/All Users/Start Menu/Programs/Startup: DAYBOARD
