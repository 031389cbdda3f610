#include "integrate/frmareathird.h"

#include "integrate/picture.h"

namespace exprfront {

namespace {
const FrontEndDesign& design() {
    static const FrontEndDesign d{
        "Simpson's 1/3 rd Rule",
        expr::RemovalOrder::Simpson,
        {
            {"Enter the Lower Limit of Integration. Write only integer or fractional number.",
             "Lower Limit"},
            {"Enter the Upper Limit of Integration. Write only integer or fraction number.",
             "Upper Limit"},
            {"Enter the number of interval. Write only positive integer.", "Number Of Interval"},
        },
        common::exchange::kSimpson,
        [](forms::App& app) { app.form<frmAREATHIRDHELP>().show(); },
        nullptr,
        nullptr,
        nullptr,
        std::nullopt,
        [](const Worked& w) { return integrate::panelsPicture(w, integrate::Rule::Simpson13); },
    };
    return d;
}
} // namespace

frmAREATHIRD::frmAREATHIRD(forms::App& app) : FrontEnd(app, "frmAREATHIRD", design()) {}

frmAREATHIRDHELP::frmAREATHIRDHELP(forms::App& app)
    : HelpWindow(app, "frmAREATHIRDHELP", "Simpson's 1/3 rd - Help") {}

void startAREATHIRD(forms::App& app) {
    app.form<frmAREATHIRD>().show();
}

} // namespace exprfront
