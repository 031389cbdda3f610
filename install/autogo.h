#pragma once
// The medium's launcher: starts the installer from the kit folder, with that folder as the
// current directory, and ends. Shows no window.
#include "forms/app.h"

namespace install {

class frmAUTOGO : public forms::Form {
  public:
    explicit frmAUTOGO(forms::App& app);
    void Form_Load() override;
};

// A missing kit folder or installer is reported with the standard run-time message; the
// launcher ends either way.
void startAUTOGO(forms::App& app);

} // namespace install
