#include "install/setupprog.h"

#include <cstdlib>

#include "install/setupkit.h"
#include "platform/services.h"

namespace install {

frmSETUP::frmSETUP(forms::App& app) : Form(app, "frmSETUP") {
    setCaption("MATHDESK Setup");
    setClientSize(4800, 900);
    setStartPosition(forms::StartPosition::CenterScreen);
    Label1.setGeometry(240, 300, 4320, 300);
    Label1.setText("Installing MATHDESK for you...");
    // Long enough for the window's first frame to reach the screen before the copy holds the
    // program up; the copy itself takes a few milliseconds.
    tmrINSTALL.setInterval(50);
    tmrINSTALL.events.Timer = [this] { install(); };
}

void frmSETUP::install() {
    tmrINSTALL.setEnabled(false);
    // The payload travels beside this program on the medium.
    std::filesystem::path payload =
        std::filesystem::path(app().services().programFolder()) / "suite";
    try {
        Installed done =
            installSuite(payload, dataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        app().MsgBox("MATHDESK has been installed in " + done.folder.string() +
                         ".\nYour desktop menu now starts it: " + done.desktopFile.string(),
                     64, "Setup");
    } catch (const std::exception& e) {
        app().MsgBox(std::string("MATHDESK could not be installed: ") + e.what(), 16, "Setup");
    }
    app().End();
}

void startSetup(forms::App& app) {
    app.form<frmSETUP>().show();
}

} // namespace install
