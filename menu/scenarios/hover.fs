# The hover highlight works on mouse moves: over an entry it highlights that entry, over the
# panel it restores every entry, over anything else it changes nothing.
# A suite folder without Newton's program, so its entry answers with a message box.
missing Support\TANGENT.exe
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
# Every other entry, Quit too: each lights up and none of them clears another.
move LabelSHOWDATE
move LabelADD
move LabelPIVOTSOL
move LabelDETER
move LabelGAUSSSEIDEL
move LabelLSQPOLY
move LabelINVERSION
move LabelMULTI
move LabelLAGINT
move LabelBACKINT
move LabelHELP
move LabelFORINT
move LabelDIVIDED
move LabelAREATHIRD
move LabelTRAPE
move LabelSIM38
move LabelPLOT
move LabelRK4
move LabelSOLNON
move LabelQUIT
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H8000000B&
show LabelNEWTON BackColor
> LabelNEWTON (label): BackColor=&H8000000B&
show LabelSHOWDATE BackColor
> LabelSHOWDATE (label): BackColor=&H8000000B&
show LabelADD BackColor
> LabelADD (label): BackColor=&H8000000B&
show LabelPIVOTSOL BackColor
> LabelPIVOTSOL (label): BackColor=&H8000000B&
show LabelDETER BackColor
> LabelDETER (label): BackColor=&H8000000B&
show LabelGAUSSSEIDEL BackColor
> LabelGAUSSSEIDEL (label): BackColor=&H8000000B&
show LabelLSQPOLY BackColor
> LabelLSQPOLY (label): BackColor=&H8000000B&
show LabelINVERSION BackColor
> LabelINVERSION (label): BackColor=&H8000000B&
show LabelMULTI BackColor
> LabelMULTI (label): BackColor=&H8000000B&
show LabelLAGINT BackColor
> LabelLAGINT (label): BackColor=&H8000000B&
show LabelBACKINT BackColor
> LabelBACKINT (label): BackColor=&H8000000B&
show LabelHELP BackColor
> LabelHELP (label): BackColor=&H8000000B&
show LabelFORINT BackColor
> LabelFORINT (label): BackColor=&H8000000B&
show LabelDIVIDED BackColor
> LabelDIVIDED (label): BackColor=&H8000000B&
show LabelAREATHIRD BackColor
> LabelAREATHIRD (label): BackColor=&H8000000B&
show LabelTRAPE BackColor
> LabelTRAPE (label): BackColor=&H8000000B&
show LabelSIM38 BackColor
> LabelSIM38 (label): BackColor=&H8000000B&
show LabelPLOT BackColor
> LabelPLOT (label): BackColor=&H8000000B&
show LabelRK4 BackColor
> LabelRK4 (label): BackColor=&H8000000B&
show LabelSOLNON BackColor
> LabelSOLNON (label): BackColor=&H8000000B&
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 16 bold
# Section labels, marks, titles, version, credit and pictures change nothing.
move Label7
move LabelSOLLINEQ
move Label13
move Label6
move Label10
move Label17
move Label15(1)
move Label8(0)
move Label20
move Label1
move Label2
move Label3
move Label5
move Label4
move Picture2
move Picture3
show LabelBISEC BackColor
> LabelBISEC (label): BackColor=&H8000000B&
show LabelHELP BackColor
> LabelHELP (label): BackColor=&H8000000B&
show LabelSHOWDATE BackColor
> LabelSHOWDATE (label): BackColor=&H8000000B&
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 16 bold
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
show LabelADD BackColor
> LabelADD (label): BackColor=&H00C0C0FF&
show LabelPIVOTSOL BackColor
> LabelPIVOTSOL (label): BackColor=&H00C0C0FF&
show LabelDETER BackColor
> LabelDETER (label): BackColor=&H00C0C0FF&
show LabelGAUSSSEIDEL BackColor
> LabelGAUSSSEIDEL (label): BackColor=&H00C0C0FF&
show LabelLSQPOLY BackColor
> LabelLSQPOLY (label): BackColor=&H00C0C0FF&
show LabelINVERSION BackColor
> LabelINVERSION (label): BackColor=&H00C0C0FF&
show LabelMULTI BackColor
> LabelMULTI (label): BackColor=&H00C0C0FF&
show LabelLAGINT BackColor
> LabelLAGINT (label): BackColor=&H00C0C0FF&
show LabelBACKINT BackColor
> LabelBACKINT (label): BackColor=&H00C0C0FF&
show LabelHELP BackColor
> LabelHELP (label): BackColor=&H00FFC0C0&
show LabelFORINT BackColor
> LabelFORINT (label): BackColor=&H00C0C0FF&
show LabelDIVIDED BackColor
> LabelDIVIDED (label): BackColor=&H00C0C0FF&
show LabelAREATHIRD BackColor
> LabelAREATHIRD (label): BackColor=&H00C0C0FF&
show LabelTRAPE BackColor
> LabelTRAPE (label): BackColor=&H00C0C0FF&
show LabelSIM38 BackColor
> LabelSIM38 (label): BackColor=&H00C0C0FF&
show LabelPLOT BackColor
> LabelPLOT (label): BackColor=&H00C0C0FF&
show LabelRK4 BackColor
> LabelRK4 (label): BackColor=&H00C0C0FF&
show LabelSOLNON BackColor
> LabelSOLNON (label): BackColor=&H00C0C0FF&
show LabelQUIT Font
> LabelQUIT (label): Font="Arial" 14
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
