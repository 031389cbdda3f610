#pragma once
// The root-finding front end: the shared expression window with the bisection engine's
// removal order, its two bracketing prompts and its files; and its help window.
#include "exprfront/frontend.h"

namespace exprfront {

class frmBISECTION : public FrontEnd {
  public:
    explicit frmBISECTION(forms::App& app);
};

class frmBISECHELP : public HelpWindow {
  public:
    explicit frmBISECHELP(forms::App& app);
};

void startBISECTION(forms::App& app);

} // namespace exprfront
