#include "roots/frmbisection.h"

namespace exprfront {

namespace {
const FrontEndDesign& design() {
    static const FrontEndDesign d{
        "Bisection Method",
        expr::RemovalOrder::Bisection,
        {
            {"Enter the Left Bracketing Value. Write only integer or fraction number.",
             "Left Bracket"},
            {"Enter the Right Bracketing Value. Write only integer or fraction number.",
             "Right Bracket"},
        },
        common::exchange::kBisection,
        [](forms::App& app) { app.form<frmBISECHELP>().show(); },
    };
    return d;
}
} // namespace

frmBISECTION::frmBISECTION(forms::App& app) : FrontEnd(app, "frmBISECTION", design()) {}

frmBISECHELP::frmBISECHELP(forms::App& app) : HelpWindow(app, "frmBISECHELP", "Bisection - Help") {}

void startBISECTION(forms::App& app) {
    app.form<frmBISECTION>().show();
}

} // namespace exprfront
