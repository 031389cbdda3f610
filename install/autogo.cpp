#include "install/autogo.h"

#include "platform/services.h"

namespace install {

frmAUTOGO::frmAUTOGO(forms::App& app) : Form(app, "frmAUTOGO") {
    setCaption("Form1");
}

void frmAUTOGO::Form_Load() {
    app().services().changeDirectory("KITFOLDER");
    app().services().startProgram("PLACER.exe", 1);
}

void startAUTOGO(forms::App& app) {
    app.dispatch([&app] { app.form<frmAUTOGO>().load(); });
    app.End();
}

} // namespace install
