# The layout: the panel in the window, every element on the panel at its place, with its
# colours, fonts, captions (blanks included), tool tips and pointer images.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
controls
> Form1 controls: Picture1 Label1 Label3 Label2 Label5 Label4 Label7 LabelSOLLINEQ Label13 Label6 Label10 Label17 Label16 Label15(0) Label15(1) Label19 Label18 Label12 Label14 Label9 Label8(0) Label8(1) Label20 LabelSHOWDATE LabelBISEC LabelNEWTON LabelADD LabelPIVOTSOL LabelDETER LabelGAUSSSEIDEL LabelLSQPOLY LabelINVERSION LabelMULTI LabelLAGINT LabelBACKINT LabelHELP LabelFORINT LabelDIVIDED LabelAREATHIRD LabelTRAPE LabelSIM38 LabelPLOT LabelRK4 LabelSOLNON LabelQUIT Picture2 Picture3 Timer1
show Picture1 Left Top Width Height BackColor
> Picture1 (picture): Left=120 Top=120 Width=6480 Height=4815 BackColor=&H00FAF0E6&
show Label7 Left Top Width Height Text BackColor Font
> Label7 (label): Left=3240 Top=1080 Width=1455 Height=495 Text=" Root of Non         Linear Equation" BackColor=&H00C0E0FF& Font="MS Sans Serif" 9.75
show LabelSOLLINEQ Left Top Width Height Text BackColor Font
> LabelSOLLINEQ (label): Left=2040 Top=1920 Width=1575 Height=495 Text=" Solution of Linear  Equations" BackColor=&H00C0E0FF& Font="MS Sans Serif" 9.75
show Label13 Left Top Width Height Text BackColor Font
> Label13 (label): Left=3480 Top=2880 Width=1215 Height=255 Text=" Interpolation " BackColor=&H00C0E0FF& Font="MS Sans Serif" 9.75
show Label6 Left Top Width Height Text BackColor Font
> Label6 (label): Left=3600 Top=3360 Width=1095 Height=495 Text=" Numerical     Integration" BackColor=&H00C0E0FF& Font="MS Sans Serif" 9.75
show Label10 Left Top Width Height Text BackColor Font
> Label10 (label): Left=600 Top=3240 Width=1035 Height=975 Text=" Solution of   Ordinary       Differential   Equation" BackColor=&H00C0E0FF& Font="MS Sans Serif" 9.75
say -- connector marks: place, size, the section colour, no text
> -- connector marks: place, size, the section colour, no text
show Label17 Left Top Width Height BackColor Text
> Label17 (label): Left=4680 Top=1080 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label16 Left Top Width Height BackColor Text
> Label16 (label): Left=4680 Top=1500 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label15(0) Left Top Width Height BackColor Text
> Label15(0) (label): Left=3600 Top=1920 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label15(1) Left Top Width Height BackColor Text
> Label15(1) (label): Left=3600 Top=2335 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label19 Left Top Width Height BackColor Text
> Label19 (label): Left=4200 Top=2760 Width=135 Height=135 BackColor=&H00C0E0FF& Text=""
show Label18 Left Top Width Height BackColor Text
> Label18 (label): Left=4560 Top=2760 Width=135 Height=135 BackColor=&H00C0E0FF& Text=""
show Label12 Left Top Width Height BackColor Text
> Label12 (label): Left=3370 Top=3050 Width=100 Height=75 BackColor=&H00C0E0FF& Text=""
show Label14 Left Top Width Height BackColor Text
> Label14 (label): Left=4680 Top=3050 Width=120 Height=75 BackColor=&H00C0E0FF& Text=""
show Label9 Left Top Width Height BackColor Text
> Label9 (label): Left=3480 Top=3360 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label8(0) Left Top Width Height BackColor Text
> Label8(0) (label): Left=4680 Top=3360 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label8(1) Left Top Width Height BackColor Text
> Label8(1) (label): Left=3480 Top=3780 Width=135 Height=75 BackColor=&H00C0E0FF& Text=""
show Label20 Left Top Width Height BackColor Text
> Label20 (label): Left=1635 Top=4140 Width=165 Height=75 BackColor=&H00C0E0FF& Text=""
show Label1 Left Top Width Height Text BackColor ForeColor Font
> Label1 (label): Left=0 Top=0 Width=5145 Height=1185 Text="MATH" BackColor=transparent ForeColor=&H00800000& Font="Arial Black" 42 bold italic
show Label3 Left Top Width Height Text BackColor Font
> Label3 (label): Left=2400 Top=0 Width=1095 Height=285 Text="Introducing" BackColor=transparent Font="Comic Sans MS" 9.75 bold
show Label2 Left Top Width Height Text BackColor ForeColor Font
> Label2 (label): Left=120 Top=960 Width=3000 Height=795 Text="DESK" BackColor=transparent ForeColor=&H00C00000& Font="Impact" 32.25 italic
show Label5 Left Top Width Height Text BackColor Font
> Label5 (label): Left=4920 Top=3600 Width=1410 Height=195 Text="Version 1.0" BackColor=&H8000000E& Font="MS Sans Serif" 8.25
show Label4 Left Top Width Height Text BackColor ForeColor Font
> Label4 (label): Left=4440 Top=3840 Width=1860 Height=345 Text="MATHDESK team" BackColor=transparent ForeColor=&H00C0C0C0& Font="Comic Sans MS" 12 bold italic
show Picture2 Left Top Width Height Pointer
> Picture2 (picture): Left=5760 Top=120 Width=540 Height=540 Pointer=default
show Picture3 Left Top Width Height Pointer
> Picture3 (picture): Left=120 Top=1920 Width=480 Height=480 Pointer=default
say -- entries: place, caption, look, tool tip, pointer
> -- entries: place, caption, look, tool tip, pointer
show LabelSHOWDATE Left Top Text BackColor Font ToolTip Pointer AutoSize
> LabelSHOWDATE (label): Left=5280 Top=720 Text=" Show Date " BackColor=&H00FFFFC0& Font="Arial" 9.75 ToolTip="" Pointer=custom AutoSize=True
show LabelBISEC Left Top Text BackColor Font ToolTip Pointer
> LabelBISEC (label): Left=4800 Top=1080 Text="Bisection Method" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Used for finding single root" Pointer=custom
show LabelNEWTON Left Top Text BackColor Font ToolTip Pointer
> LabelNEWTON (label): Left=4800 Top=1440 Text="Newton's Method" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Used for finding multiple real roots" Pointer=custom
show LabelADD Left Top Text BackColor Font ToolTip Pointer
> LabelADD (label): Left=600 Top=1800 Text=" Matrix Addition" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelPIVOTSOL Left Top Text BackColor Font ToolTip Pointer
> LabelPIVOTSOL (label): Left=3720 Top=1800 Text="Gauss Elimination by Pivoting" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="It gives DIRECT solution, hence accurate" Pointer=custom
show LabelDETER Left Top Text BackColor Font ToolTip Pointer
> LabelDETER (label): Left=840 Top=2160 Text=" Determinant" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelGAUSSSEIDEL Left Top Text BackColor Font ToolTip Pointer
> LabelGAUSSSEIDEL (label): Left=3720 Top=2160 Text="Gauss-Seidel" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="It gives ITERATIVE solution, hence approximate" Pointer=custom
show LabelLSQPOLY Left Top Text BackColor Font ToolTip Pointer
> LabelLSQPOLY (label): Left=5160 Top=2160 Text=" Curve Fitting" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Fits a curve according to given data points" Pointer=custom
show LabelINVERSION Left Top Text BackColor Font ToolTip Pointer
> LabelINVERSION (label): Left=120 Top=2520 Text=" Matrix Inversion " BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelMULTI Left Top Text BackColor Font ToolTip Pointer
> LabelMULTI (label): Left=1680 Top=2520 Text=" Matrix Multiplication" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelLAGINT Left Top Text BackColor Font ToolTip Pointer
> LabelLAGINT (label): Left=3570 Top=2520 Text=" Lagrange " BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Used for random data points" Pointer=custom
show LabelBACKINT Left Top Text BackColor Font ToolTip Pointer
> LabelBACKINT (label): Left=4560 Top=2520 Text=" Newton's Backward" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Used for equidistant data points" Pointer=custom
show LabelHELP Left Top Text BackColor Font ToolTip Pointer
> LabelHELP (label): Left=120 Top=2880 Text="Show HELP File" BackColor=&H00FFC0C0& Font="Arial" 11.25 ToolTip="" Pointer=custom
show LabelFORINT Left Top Text BackColor Font ToolTip Pointer
> LabelFORINT (label): Left=1800 Top=2880 Text=" Newton's Forward" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Used for equidistant data points" Pointer=custom
show LabelDIVIDED Left Top Text BackColor Font ToolTip Pointer
> LabelDIVIDED (label): Left=4800 Top=2880 Text="Divided Difference" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="It's a highly efficient interpolation technique" Pointer=custom
show LabelAREATHIRD Left Top Text BackColor Font ToolTip Pointer
> LabelAREATHIRD (label): Left=1800 Top=3240 Text="Simpson's 1/3 Rule" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="More efficient than Trapezoidal rule" Pointer=custom
show LabelTRAPE Left Top Text BackColor Font ToolTip Pointer
> LabelTRAPE (label): Left=4800 Top=3240 Text=" Trapezoidal Rule" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelSIM38 Left Top Text BackColor Font ToolTip Pointer
> LabelSIM38 (label): Left=1800 Top=3610 Text="Simpson's 3/8 Rule" BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="More efficient than Simpson's 1/3 rule" Pointer=custom
show LabelPLOT Left Top Text BackColor Font ToolTip Pointer
> LabelPLOT (label): Left=3600 Top=3960 Text=" Plot It " BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Plots the graph of a function" Pointer=custom
show LabelRK4 Left Top Text BackColor Font ToolTip Pointer
> LabelRK4 (label): Left=1800 Top=3965 Text=" RK4 Method " BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="" Pointer=custom
show LabelSOLNON Left Top Text BackColor Font ToolTip Pointer
> LabelSOLNON (label): Left=120 Top=4320 Text=" Solution of Non Linear Equations(with more than 1 unknown) " BackColor=&H00C0C0FF& Font="Arial" 9.75 ToolTip="Fixed Point method is used here" Pointer=custom
show LabelQUIT Left Top Text BackColor Font ToolTip Pointer
> LabelQUIT (label): Left=5640 Top=4200 Text="Quit" BackColor=transparent Font="Arial" 14.25 ToolTip="" Pointer=custom
