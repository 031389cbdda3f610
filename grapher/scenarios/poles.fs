# GRAPHER tells a pole from a root by halving each sign change: |f| keeps growing towards a pole.
# A curve sampled too thinly to be resolved (sin over a huge range) changes sign at random
# between its samples; those changes are not poles.
open GRAPHER
> window frmGRAPHER shown "Grapher"
define plot
click cmdPLOT
show LabelMSG Text
end
say tan x: six poles between -10 and 10
> tan x: six poles between -10 and 10
type Textfx tanx
type TextFROM -10
type TextTO 10
do plot
> LabelMSG (label): Text="The curve is broken at 6 poles."
say 1/x between -1 and 2: one pole, never sampled at 0
> 1/x between -1 and 2: one pole, never sampled at 0
type Textfx 1/x
type TextFROM -1
type TextTO 2
do plot
> LabelMSG (label): Text="The curve is broken at 1 pole."
say x^3 - x: three roots, no pole
> x^3 - x: three roots, no pole
type Textfx x^3-x
type TextFROM -2
type TextTO 2
do plot
> LabelMSG (label): Text=""
say sin x up to 1E17: the samples are far apart, but sin has no pole
> sin x up to 1E17: the samples are far apart, but sin has no pole
type Textfx sinx
type TextFROM 0
type TextTO 1e17
do plot
> LabelMSG (label): Text=""
say sin(1/x) near 0: many roots, no pole, a gap where it is undefined
> sin(1/x) near 0: many roots, no pole, a gap where it is undefined
type Textfx sin(1/x)
type TextFROM -1
type TextTO 1
do plot
> LabelMSG (label): Text="f(x) is undefined at 1 of 2001 sample points (first at x = 0: division by zero); the curve has gaps there."
