# The notation Help windows open beside their program, all on the screen (1024 by 768 pixels
# here, 15360 by 11520 twips): below it where neither side has room.
open TANGENT
> window frmTANGENT shown "Newton's Method"
click cmdHELP
> window frmNOTATION shown "Writing a function - Help"
show frmTANGENT Left Top Width Height
> frmTANGENT: Left=2812.5 Top=2010 Width=9735 Height=7500
show frmNOTATION Left Top Width Height
> frmNOTATION: Left=2812.5 Top=8475 Width=8370 Height=3045
open BISECTION
> window frmBISECTION shown "Bisection Method"
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
show frmBISECTION Left Top Width Height
> frmBISECTION: Left=4312.5 Top=4710 Width=6735 Height=2100
show frmBISECHELP Left Top Width Height
> frmBISECHELP: Left=1470 Top=6810 Width=13890 Height=3045
say Esc closes it; shown again it comes back to the same place
> Esc closes it; shown again it comes back to the same place
press Esc
> window frmBISECHELP hidden
click cmdHELP
> window frmBISECHELP shown "Bisection - Help"
show frmBISECHELP Left Top
> frmBISECHELP: Left=1470 Top=6810
