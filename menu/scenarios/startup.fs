# Start-up: the menu makes its own folder the current one, plays the welcome chime and shows
# the thin borderless strip it unrolls from, centred on the screen.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
show Form1 Caption Border Left Top Width Height ClientWidth ClientHeight BackColor
> Form1: Caption="Form1" Border=0 Left=4320 Top=5707.5 Width=6720 Height=105 ClientWidth=6720 ClientHeight=105 BackColor=&H8000000C&
show Timer1
> Timer1 (timer): Interval=1 Enabled=True
show Picture1 Left Top Width Height BackColor
> Picture1 (picture): Left=120 Top=120 Width=6480 Height=4815 BackColor=&H00FAF0E6&
# Started from elsewhere, the folder of the executable becomes the current one.
mkdir suite
folder suite
open MATHDESK
> chdir "suite"
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click LabelPIVOTSOL
> start "Support\PIVOTSOL.exe" 1
