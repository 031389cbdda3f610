# AUTOGO shows nothing: without KITFOLDER (or with a file of that name) or without the
# installer in it, the standard run-time message, then the launcher ends.
say no KITFOLDER
> no KITFOLDER
open AUTOGO
> failure 76 "Path not found"
> end
say KITFOLDER is a file, not a folder
> KITFOLDER is a file, not a folder
file KITFOLDER
open AUTOGO
> failure 76 "Path not found"
> end
rm KITFOLDER
say no installer in KITFOLDER
> no installer in KITFOLDER
mkdir KITFOLDER
missing PLACER.exe
open AUTOGO
> chdir "KITFOLDER"
> failure 53 "File not found"
> end
