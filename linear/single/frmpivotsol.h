#pragma once
// The window of PIVOTSOL, "Gauss Elimination": the number of equations, the grid of complex
// coefficient boxes built for it, the focus look and red marking of the boxes, and Find, which
// hands the grid to the PivotSolver and shows the variables. Binds controls only: the
// arithmetic lives in PivotSolver and the complex routines.
#include <cstdint>

#include "forms/app.h"
#include "forms/controlset.h"
#include "forms/working.h"
#include "linear/single/pivotsolver.h"

namespace linsys {

class frmPIVOTSOL : public forms::Form {
  public:
    explicit frmPIVOTSOL(forms::App& app);

    // In the order of the design: the tab order follows it.
    forms::Label Label1{*this, "Label1"};
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"}; // element 0 is the order box
    forms::ControlSet<forms::TextBox> Text2{*this, "Text2"};
    forms::ControlSet<forms::TextBox> Text3{*this, "Text3"};
    forms::ControlSet<forms::TextBox> Text4{*this, "Text4"};
    forms::ControlSet<forms::Label> Labelx{*this, "Labelx"};
    forms::ControlSet<forms::Label> Label2{*this, "Label2"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Button cmdFIND{*this, "cmdFIND"};

    void cmdINPUT_Click();
    void cmdFIND_Click();
    // The same handling for the four box sets.
    void Box_GotFocus(forms::Control& box);
    void Box_LostFocus(forms::Control& box);

    // The order of the grid, 0 until Take Input succeeds.
    std::int16_t n = 0;
    PivotSolver pivot;

    // The elimination behind the solution last shown (up to a zero divisor), for the Working
    // window; emptied by Take Input and at the start of each Find.
    const common::StepTable& steps() const override { return steps_; }

  private:
    common::StepTable steps_;
    // The problem and the answer behind steps_, for the Working window (F2).
    forms::WorkingPage working_;
    void showWorking();
    // Tests every box, paints the failing ones red and shows one message; true when all pass.
    bool ValidateFields();
};

void startPIVOTSOL(forms::App& app);

} // namespace linsys
