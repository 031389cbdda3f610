#pragma once
// The window of the determinant program: the order, the grid of entry boxes, the Find button
// that shows the value in a message box, and Exit. Binds the controls to the elimination in
// linear/single/determinant.h; computes nothing itself.
#include "forms/app.h"
#include "forms/controlset.h"
#include "forms/working.h"

namespace linsys {

class Determinant : public forms::Form {
  public:
    explicit Determinant(forms::App& app);

    forms::Label Label1{*this, "Label1"};
    forms::ComboBox ComboORDER{*this, "ComboORDER"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    // Element 0 is hidden and keeps the accepted order as text; 1 to n*n are the entries.
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Button cmdEXIT{*this, "cmdEXIT"};

    void cmdINPUT_Click();
    void cmdFIND_Click();
    void cmdEXIT_Click();

    // The elimination behind the value last shown, for the Working window; emptied by Take
    // Input and by a Find that fails.
    const common::StepTable& steps() const override { return steps_; }

  private:
    common::StepTable steps_;
    // The problem and the answer behind steps_, for the Working window (F2).
    forms::WorkingPage working_;
    void showWorking();
    // The order of the built grid, 0 before Take Input.
    int gridOrder() const;
};

void startDeterminant(forms::App& app);

} // namespace linsys
