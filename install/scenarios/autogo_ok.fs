# Started where KITFOLDER is, the launcher starts the installer with that folder current.
mkdir KITFOLDER
file KITFOLDER/PLACER
open AUTOGO
> chdir "KITFOLDER"
> start "PLACER.exe" 1
> end
ls .
> ls .: PLACER
