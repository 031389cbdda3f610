#include "install/setupprog.h"

#include <cstdlib>

#include "install/setupkit.h"
#include "platform/services.h"

namespace install {

void startSetup(forms::App& app) {
    // The payload travels beside this program on the medium.
    std::filesystem::path payload = std::filesystem::path(app.services().programFolder()) / "suite";
    try {
        Installed done =
            installSuite(payload, dataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        app.MsgBox("MATHDESK has been installed in " + done.folder.string() +
                       ".\nYour desktop menu now starts it: " + done.desktopFile.string(),
                   64, "Setup");
    } catch (const std::exception& e) {
        app.MsgBox(std::string("MATHDESK could not be installed: ") + e.what(), 16, "Setup");
    }
    app.End();
}

} // namespace install
