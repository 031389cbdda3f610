# FIXPOINT: a system x = G(x) of two or three unknowns by fixed-point iteration; the contraction
# factor at the start and at the answer; divergence, an undefined value and the limit; refusals.
open FIXPOINT
> window frmFIXPOINT shown "Solution of Non Linear Equations(with more than 1 unknown)"
show frmFIXPOINT
> frmFIXPOINT: Caption="Solution of Non Linear Equations(with more than 1 unknown)" Left=4312.5 Top=1695 Width=6735 Height=8130 BackColor=&H8000000F& Visible=True
controls
> frmFIXPOINT controls: LabelUNKNOWNS ComboUNKNOWNS Labelgx Textg1 Labelgy Textg2 Labelgz Textg3 LabelSTART Textx0 Texty0 Textz0 LabelTOL TextTOL LabelMAX TextMAX LabelUPDATE ComboUPDATE cmdFIND cmdHELP LabelRESULT LabelWORK TableWORK cmdWORKING
show ComboUNKNOWNS
> ComboUNKNOWNS (combobox): Left=1920 Top=240 Width=1575 Height=315 Visible=True Enabled=True Text="2 (x, y)" Items=["2 (x, y)","3 (x, y, z)"]
show Textg3 Visible
> Textg3 (textbox): Visible=False
show TableWORK Columns
> TableWORK (table): Columns=["k","x","y","change"]
say -- a contracting system, each constant asked once
> -- a contracting system, each constant asked once
type Textg1 cos(y)/a
type Textg2 sin(x)/a+0.5
answer 2
click cmdFIND
> inputbox "Give Input" "Enter the value of 'a'. You should input an integer or fraction number, otherwise you will get an error." -> "2"
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.5).\nConverged after 25 iterations (estimated error 4.2E-11): x = 0.38615835406587, y = 0.68831622261775. The factor at the answer is 0.46."
show TableWORK Rows
> TableWORK (table): Rows=26 | 0 0 0  | 1 0.5 0.5 1 | 2 0.438791280945186 0.739712769302102 0.32 | 3 0.369331102225997 0.712422781803983 0.094 | 4 0.378390200396749 0.680495859713799 0.045 | 5 0.388630415020605 0.684712512742531 0.015 | 6 0.387300450257969 0.689460658695932 0.0069 | 7 0.385794606800453 0.688845097409045 0.0022 | 8 0.385990319465382 0.688147729221623 0.001 | 9 0.38621186525429 0.688238389482151 0.00032 | 10 0.38618307415986 0.688341007757284 0.00015 | 11 0.386150481713752 0.688327672470228 0.000047 | 12 0.386154717345413 0.688312576307431 0.000022 | 13 0.386159512193828 0.688314538177783 7E-06 | 14 0.386158889068868 0.688316759063457 3.2E-06 | 15 0.386158183674236 0.688316470443671 1E-06 | 16 0.38615827534536 0.688316143718028 4.7E-07 | 17 0.386158379119589 0.688316186178389 1.5E-07 | 18 0.38615836563338 0.688316234244682 7E-08 | 19 0.38615835036662 0.68831622799812 2.2E-08 | 20 0.386158352350646 0.688316220926841 1E-08 | 21 0.386158354596617 0.688316221845805 3.3E-09 | 22 0.386158354304737 0.688316222886097 1.5E-09 | 23 0.386158353974321 0.688316222750904 4.8E-10 | 24 0.386158354017261 0.688316222597861 2.2E-10 | 25 0.38615835406587 0.68831622261775 7.1E-11
say -- the same with Seidel updates
> -- the same with Seidel updates
select ComboUPDATE 1
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.5).\nConverged after 14 iterations (estimated error 2.3E-12): x = 0.386158354052402, y = 0.688316222634027. The factor at the answer is 0.46."
select ComboUPDATE 0
say -- three unknowns: the count is picked from its list, not typed
> -- three unknowns: the count is picked from its list, not typed
type ComboUNKNOWNS 3
> (ComboUNKNOWNS cannot be typed in)
select ComboUNKNOWNS 1
show Textg3 Visible
> Textg3 (textbox): Visible=True
show TableWORK Columns
> TableWORK (table): Columns=["k","x","y","z","change"]
type Textg1 (y+z)/4+1
type Textg2 (x-z)/5+2
type Textg3 (x+y)/6-1
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.5).\nConverged after 18 iterations (estimated error 5.5E-11): x = 1.50442477872695, y = 2.371681415933, z = -0.353982300904533. The factor at the answer is 0.5."
say -- not contracting in the max norm, yet converging
> -- not contracting in the max norm, yet converging
select ComboUNKNOWNS 0
type Textg1 0.6x+0.6y-0.2
type Textg2 0.1x+0.1y+0.8
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration does not contract here (factor 1.2); try rewriting the equations.\nConverged after 64 iterations (estimated error 2.1E-10): x = 0.999999999790898, y = 0.99999999996515.\nAt the answer: The iteration does not contract here (factor 1.2); try rewriting the equations."
say -- diverging, undefined, at the limit
> -- diverging, undefined, at the limit
type Textg1 y^2+1
type Textg2 x^2+1
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0).\nThe iteration diverges for these equations (after 11 iterations); try rewriting them or another starting point."
type Textg1 ln(y)
type Textg2 x-5
type Textx0 1
type Texty0 1
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration does not contract here (factor 1); try rewriting the equations.\ng1 is undefined at the iterate 1 (x = 0, y = -4): ln of a number that is not positive."
type Textg1 cos(y)/2
type Textg2 sin(x)/2+0.5
type TextMAX 4
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.42).\nNot converged after 4 iterations (last change 0.047, estimated error 0.042): x = 0.398341315944521, y = 0.696089178046584. The factor at the last iterate is 0.46."
show TableWORK Rows
> TableWORK (table): Rows=5 | 0 1 1  | 1 0.27015115293407 0.920735492403948 0.73 | 2 0.302617416944597 0.633438555219999 0.29 | 3 0.402998464302051 0.649009852717878 0.1 | 4 0.398341315944521 0.696089178046584 0.047
say -- a fixed point at 0 ends when the changes are small beside the start
> -- a fixed point at 0 ends when the changes are small beside the start
type Textg1 sin(y)/2
type Textg2 x/3
type TextMAX 500
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration contracts at the start (factor 0.33).\nConverged after 27 iterations (estimated error 3.6E-11): x = 3.21053849120302E-11, y = 2.5039092570355E-11. The factor at the answer is 0.5."
say -- no convergence where G does not contract: the factor at the last iterate
> -- no convergence where G does not contract: the factor at the last iterate
type Textg1 0.6*x+0.6*y-0.2
type Textg2 0.1*x+0.1*y+0.8
type Textx0 0
type Texty0 0
type TextMAX 5
click cmdFIND
show LabelRESULT Text
> LabelRESULT (label): Text="The iteration does not contract here (factor 1.2); try rewriting the equations.\nNot converged after 5 iterations (last change 0.13, estimated error 0.29): x = 0.71188, y = 0.95198.\nAt the last iterate: The iteration does not contract here (factor 1.2); try rewriting the equations."
say -- refusals
> -- refusals
type TextMAX 500
type Textg2 sin(x)/2+
click cmdFIND
> msgbox 48 "Error In Expression" "Error in g2 at position 10: expected x, y, a digit, a constant, a function or '(', found the end"
type Textg2 sin(x)/2+0.5
type Texty0 y0
click cmdFIND
> msgbox 48 "Input Error" "The starting y should be a number: "y0" is not one."
type Texty0 0
type TextTOL 2
click cmdFIND
> msgbox 48 "Input Error" "The tolerance should be a number greater than 0 and less than 1."
type TextTOL 1E-10
type TextMAX 0
click cmdFIND
> msgbox 48 "Input Error" "The maximum number of iterations should be a whole number from 1 to 100000."
