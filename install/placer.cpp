#include "install/placer.h"

#include <algorithm>

#include "platform/services.h"

namespace install {

namespace {
const char* const kTry1 = ":\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup";
const char* const kTry2Lookup = ":\\Windows\\All Users\\Start Menu\\Programs\\StartUp";
const char* const kTry2Copy = ":\\WINDOWS\\All Users\\Start Menu\\Programs\\StartUp";

bool isAsciiLetter(const std::string& d) {
    return d.size() == 1 && ((d[0] >= 'A' && d[0] <= 'Z') || (d[0] >= 'a' && d[0] <= 'z'));
}
} // namespace

std::string driveOf(const std::string& text) {
    if (text.empty()) return " ";
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

frmINFORM::frmINFORM(forms::App& app) : Form(app, "frmINFORM") {
    setCaption("Form1");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    // Room for the whole text in the installed look-alike of the face, with a line to spare.
    setClientSize(4800, 2880);
    Label1.setGeometry(120, 120, 4560, 2640);
    Label1.setFont({"Comic Sans MS", 12, false, false});
    Label1.setWordWrap(true);
    Label1.setText("If you don't want to try another drive you can click on the button 'Install "
                   "Minimum'. But it is recomanded that you try all the drives you have, otherwise "
                   "you will not be able to get some interactive features. After trying all the "
                   "drives if the problem remains same then you may click on the button 'Install "
                   "Minimum'.");
    Label1.events.Click = [this] { unload(); };
    setCancelCloses(true);
}

void frmINFORM::Form_Load() {
    app().services().beep();
}

void frmINFORM::Form_Click() {
    unload();
}

frmSRTUP::frmSRTUP(forms::App& app) : Form(app, "frmSRTUP") {
    setCaption("Install MATHDESK");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(5580, 1380);
    setStartPosition(forms::StartPosition::CenterScreen);
    Label1.setGeometry(120, 120, 4830, 195);
    // The installed look-alike of the default face is wider: a step smaller keeps the whole
    // prompt inside its width, clear of the drive box.
    Label1.setFont({"MS Sans Serif", 7.5, false, false});
    Label1.setText("Enter the drive letter where your current operating system is loaded : ");
    Text1.setGeometry(5040, 120, 375, 285);
    Text1.setText("C:");
    cmdOK.setGeometry(3480, 840, 855, 375);
    cmdOK.setText("OK");
    Command1.setGeometry(4560, 840, 855, 375);
    Command1.setText("Exit");
    Command2.setGeometry(1920, 840, 1335, 375);
    Command2.setText("Install Minimum");
    Command2.setVisible(false);
    cmdOK.events.Click = [this] { cmdOK_Click(); };
    Command1.events.Click = [this] { Command1_Click(); };
    Command2.events.Click = [this] { Command2_Click(); };
    // Enter in the drive box presses OK.
    setDefaultButtons({&cmdOK});
    Text1.setAccessibleName("drive letter");
}

std::string frmSRTUP::lookup(const std::string& d, const std::string& rest) {
    if (!isAsciiLetter(d)) return "";
    return app().services().dirLookup(d + rest);
}

// A failing copy or a missing setup program is reported by the failure trap and the window
// stays, so the user can try another drive or the minimum installation.
void frmSRTUP::cmdOK_Click() {
    platform::Services& s = app().services();
    const std::string d = driveOf(Text1.text());
    if (lookup(d, kTry1) == "Startup") {
        s.copyFile("DAYBOARD.exe", d + kTry1 + "\\DAYBOARD.exe");
        startSetup();
    }
    if (lookup(d, kTry2Lookup) == "StartUp") {
        s.copyFile("Sup\\DAYBOARD.exe", d + kTry2Copy + "\\DAYBOARD.exe");
        startSetup();
    }
    app().MsgBox("Path not found! Try another drive.", 48, "Try Another Drive");
    frmINFORM& inform = app().form<frmINFORM>();
    if (!inform.visible()) placeInform(inform);
    inform.show();
    Command2.setVisible(true);
}

// Beside the main window, never over it: Install Minimum, which the text names, stays in view.
// Below it, centred on it, or above it where the screen has no room below.
void frmSRTUP::placeInform(forms::Form& inform) {
    constexpr double gap = 120;
    const double x = left() + (width() - inform.width()) / 2;
    double y = top() + height() + gap;
    if (y + inform.height() > app().screenHeight())
        y = std::max(0.0, top() - gap - inform.height());
    inform.move(std::max(0.0, x), y);
}

void frmSRTUP::Command1_Click() {
    if (forms::Form* inform = app().findForm("frmINFORM"); inform && inform->loaded())
        inform->unload();
    app().End();
}

void frmSRTUP::Command2_Click() {
    startSetup();
}

void frmSRTUP::startSetup() {
    app().services().startProgram("setup.exe", 1);
    app().End();
}

void startPLACER(forms::App& app) {
    app.form<frmSRTUP>().show();
}

} // namespace install
