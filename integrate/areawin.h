#pragma once
// The trapezoidal and Simpson's 3/8 rule programs: the expression front end's window and steps
// (check, constants, limits, number of intervals; help), answered at once in the program.
#include "exprfront/frontend.h"

namespace integrate {

class frmAREATRAP : public exprfront::FrontEnd {
  public:
    explicit frmAREATRAP(forms::App& app);
};

class frmAREATRAPHELP : public exprfront::HelpWindow {
  public:
    explicit frmAREATRAPHELP(forms::App& app);
};

class frmAREA38 : public exprfront::FrontEnd {
  public:
    explicit frmAREA38(forms::App& app);
};

class frmAREA38HELP : public exprfront::HelpWindow {
  public:
    explicit frmAREA38HELP(forms::App& app);
};

void startAREATRAP(forms::App& app);
void startAREA38(forms::App& app);

} // namespace integrate
