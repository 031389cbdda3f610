#pragma once
// The medium's setup program: shows its window, then installs the suite from the kit's payload
// for the current user and tells the user where, or why it could not.
#include "forms/app.h"
#include "forms/form.h"

namespace install {

// The window setup shows while it copies: the user sees at once that something happens.
class frmSETUP : public forms::Form {
  public:
    explicit frmSETUP(forms::App& app);
    forms::Label Label1{*this, "Label1"};
    // Starts the copy once the window is on screen.
    forms::Timer tmrINSTALL{*this, "tmrINSTALL"};

  private:
    void install();
};

void startSetup(forms::App& app);

} // namespace install
