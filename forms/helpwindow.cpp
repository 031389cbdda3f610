#include "forms/helpwindow.h"

#include "platform/services.h"

namespace forms {

namespace {
constexpr double kButtonTop = 60, kButtonHeight = 360, kGap = 60;
constexpr double kClientWidth = 9600, kClientHeight = 7680;
} // namespace

frmHELP::frmHELP(App& app) : Form(app, "frmHELP") {
    setCaption("MATHDESK Help");
    setBorderStyle(BorderStyle::FixedSingle);
    // A secondary window: Esc closes it, as its close box does.
    setCancelCloses(true);
    setClientSize(kClientWidth, kClientHeight);
    setStartPosition(StartPosition::CenterScreen);
    setKeepsProgram(false);
    struct Row {
        Button& b;
        const char* caption;
        double left, width;
    };
    for (const Row& r : {Row{cmdBACK, "< Back", 60, 1200}, Row{cmdFORWARD, "Forward >", 1320, 1200},
                         Row{cmdHOME, "Contents", 2580, 1200},
                         Row{cmdCLOSE, "Close", kClientWidth - 60 - 1200, 1200}}) {
        r.b.setGeometry(r.left, kButtonTop, r.width, kButtonHeight);
        r.b.setText(r.caption);
    }
    const double top = kButtonTop + kButtonHeight + kGap;
    Browser1.setGeometry(0, top, kClientWidth, kClientHeight - top);
    cmdBACK.events.Click = [this] { Browser1.back(); };
    cmdFORWARD.events.Click = [this] { Browser1.forward(); };
    cmdHOME.events.Click = [this] { Browser1.open("index.html"); };
    cmdCLOSE.events.Click = [this] { unload(); };
    Browser1.events.Change = [this] { pageChanged(); };
    pageChanged();
}

void frmHELP::showPage(const std::string& folder, const std::string& page) {
    if (Browser1.folder() != folder) Browser1.setFolder(folder);
    Browser1.open(page);
    pageChanged();
}

void frmHELP::Form_Help() {
    showPage(Browser1.folder(), "index.html");
}

void frmHELP::pageChanged() {
    cmdBACK.setEnabled(Browser1.canGoBack());
    cmdFORWARD.setEnabled(Browser1.canGoForward());
}

std::string manualPageOf(const std::string& program) {
    if (program == "MATHDESK") return "index.html";
    if (program == "PLACER" || program == "AUTOGO" || program == "setup") return "install.html";
    return program + ".html";
}

bool showManual(App& app, const std::string& page) {
    const std::string index = app.services().hostFile(kManualIndex);
    if (index.empty()) {
        app.MsgBox(kNoHelpText, 48, kNoHelpTitle);
        return false;
    }
    frmHELP& w = app.form<frmHELP>();
    w.showPage(index.substr(0, index.rfind('/')), page);
    w.show();
    return true;
}

} // namespace forms
