# The unroll animation: the window grows by 100, 104, 108, ... twips a tick and moves up by half
# of that, so its centre stays; 31 ticks reach 5065 twips and the timer then stops.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
show Form1 Top Height
> Form1: Top=5707.5 Height=105
tick Timer1
show Form1 Top Height
> Form1: Top=5657.5 Height=205
tick Timer1
show Form1 Top Height
> Form1: Top=5605.5 Height=309
tick Timer1 28
show Form1 Top Height
> Form1: Top=3337.5 Height=4845
tick Timer1
show Form1 Top Height Width
> Form1: Top=3227.5 Height=5065 Width=6720
# The end is reached: the next tick changes nothing and stops the timer.
tick Timer1
show Form1 Top Height
> Form1: Top=3227.5 Height=5065
show Timer1
> Timer1 (timer): Interval=1 Enabled=False
tick Timer1 5
> (Timer1 is stopped: ticked 0 of 5)
show Form1 Top Height
> Form1: Top=3227.5 Height=5065
