# Show HELP File: the first version's message while the suite has no manual, the manual's start
# page in the help window once it is installed, with links, Back and Forward.
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click LabelHELP
> msgbox 48 "File Not Found" "Sorry, this file is absent in your system."
show Form1 Visible
> Form1: Visible=True
mkdir Support/help
file Support/help/index.html <p>contents</p>
file Support/help/BISECTION.html <p>bisection</p>
open MATHDESK
> chdir "."
> sound "Support\Welcome.wav"
> window Form1 shown "Form1"
click LabelHELP
> window frmHELP shown "MATHDESK Help"
show frmHELP Caption
> frmHELP: Caption="MATHDESK Help"
show Browser1
> Browser1 (browser): Visible=True Page="index.html" History=none
show cmdBACK Enabled
> cmdBACK (button): Enabled=False
say a link to a page of the manual, then back and forward
> a link to a page of the manual, then back and forward
link Browser1 BISECTION.html
show Browser1
> Browser1 (browser): Visible=True Page="BISECTION.html" History=back
click cmdBACK
show Browser1
> Browser1 (browser): Visible=True Page="index.html" History=forward
click cmdFORWARD
show Browser1
> Browser1 (browser): Visible=True Page="BISECTION.html" History=back
click cmdHOME
show Browser1
> Browser1 (browser): Visible=True Page="index.html" History=back
say links that leave the manual lead nowhere
> links that leave the manual lead nowhere
link Browser1 https://example.org/
> (https://example.org/ is not a page of the manual: nothing happens)
link Browser1 ../../etc/passwd
> (../../etc/passwd is not a page of the manual: nothing happens)
link Browser1 /etc/passwd
> (/etc/passwd is not a page of the manual: nothing happens)
show Browser1
> Browser1 (browser): Visible=True Page="index.html" History=back
say a second Show HELP File brings the same window back at the start page
> a second Show HELP File brings the same window back at the start page
click LabelHELP
show Browser1
> Browser1 (browser): Visible=True Page="index.html" History=back
click cmdCLOSE
> window frmHELP hidden
show frmHELP Visible
> frmHELP: Visible=False
show Form1 Visible
> Form1: Visible=True
