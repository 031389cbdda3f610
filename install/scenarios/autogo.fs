# The launcher changes to KITFOLDER, starts the installer there and ends, showing nothing. A
# missing folder or installer gives the standard message, then the launcher ends.
say no KITFOLDER
> no KITFOLDER
open AUTOGO
> failure 76 "Path not found"
> end
say no installer in KITFOLDER
> no installer in KITFOLDER
mkdir KITFOLDER
missing PLACER.exe
open AUTOGO
> chdir "KITFOLDER"
> failure 53 "File not found"
> end
