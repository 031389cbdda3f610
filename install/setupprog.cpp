#include "install/setupprog.h"

#include <cstdlib>

#include "install/setupkit.h"
#include "platform/services.h"

namespace install {

namespace {
// What a reinstallation left alone, named so the user knows nothing of theirs was lost.
std::string keptNote(const std::vector<std::filesystem::path>& kept) {
    if (kept.empty()) return "";
    constexpr std::size_t named = 5;
    std::string list;
    for (std::size_t i = 0; i < kept.size() && i < named; ++i)
        list += (i ? ", " : "") + kept[i].string();
    if (kept.size() > named) list += " and " + std::to_string(kept.size() - named) + " more";
    return "\n" + std::to_string(kept.size()) + (kept.size() == 1 ? " file" : " files") +
           " in that folder that setup does not install " + (kept.size() == 1 ? "was" : "were") +
           " kept: " + list + ".";
}
} // namespace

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
                         ".\nYour desktop menu now starts it: " + done.desktopFile.string() +
                         keptNote(done.kept),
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
