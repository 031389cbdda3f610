#pragma once
// The Simpson's-rule front end: the shared expression window with the Simpson engine's removal
// order, its prompts for the limits and the number of intervals and its files; and its help
// window.
#include "exprfront/frontend.h"

namespace exprfront {

class frmAREATHIRD : public FrontEnd {
  public:
    explicit frmAREATHIRD(forms::App& app);
};

class frmAREATHIRDHELP : public HelpWindow {
  public:
    explicit frmAREATHIRDHELP(forms::App& app);
};

void startAREATHIRD(forms::App& app);

} // namespace exprfront
