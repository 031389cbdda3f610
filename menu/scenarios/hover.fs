# The hover highlight works on mouse moves: over an entry it highlights that entry, over the
# panel it restores every entry, over anything else it changes nothing.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
show LabelQUIT Font BackColor
> LabelQUIT (label): Font="Arial" 14.25 BackColor=transparent
move LabelBISEC
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H8000000B&
# Straight from one entry onto another: both stay highlighted.
move LabelNEWTON
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H8000000B&
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H8000000B&
move LabelSHOWDATE
move LabelHELP
# Section labels, marks, titles, version, credit and pictures change nothing.
move Label7
move Label17
move Label1
move Label3
move Label5
move Label4
move Picture2
move Picture3
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H8000000B&
show Label7 BackColor
> Label7 (label): BackColor=&H00C0E0FF&
show Label4 BackColor
> Label4 (label): BackColor=transparent
# Leaving the window over its edge leaves the highlight on.
move Form1 60 60
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H8000000B&
# The panel restores every entry to its own normal colour.
move Picture1 3000 4700
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H00C0C0FF&
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H00C0C0FF&
show LabelSHOWDATE BackColor
> LabelSHOWDATE (label): BackColor=&H00FFFFC0&
show LabelHELP BackColor
> LabelHELP (label): BackColor=&H00FFC0C0&
# Quit grows to 16 points bold, and comes back to 14 points, not its design's 14.25.
move LabelQUIT
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 16 bold
move LabelQUIT
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 16 bold
move Picture1
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 14
# After a message box the clicked entry keeps its highlight until the panel is crossed.
move LabelNEWTON
click LabelNEWTON
> msgbox 48 "File Not Found" "Sorry, this operation is absent in this version. Please import the latest version."
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H8000000B&
move Picture1
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H00C0C0FF&
# The restore is unconditional: a move over the panel with nothing highlighted sets the normal
# colours again.
move Picture1
show LabelSOLNON BackColor
> LabelSOLNON (label): BackColor=&H00C0C0FF&
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 14
