#include "integrate/areawin.h"

#include "common/failure.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "expr/typedtext.h"
#include "integrate/answer.h"
#include "integrate/picture.h"
#include "integrate/rules.h"

#include <cmath>

namespace integrate {

namespace {

// Ours, beyond the first programs' checker: f(x) in the newer programs' dialect (12, 0.5,
// 1.5E-3, pi), each constant letter asked once.
constexpr auto kOrder = expr::RemovalOrder::Simpson;

constexpr const char* kCountWhat = "The number of intervals";

// A typed number by the number rules; v is left alone when the text is not one.
bool numberValue(const std::string& answer, double& v) {
    const num::Typed n = num::readTyped(answer);
    if (n.kind == num::Typed::Beyond)
        v = HUGE_VAL;
    else if (n.ok())
        v = n.value;
    return n.ok() || n.kind == num::Typed::Beyond;
}

// Each answer is checked as it is given, so the user hears of a slip at once; the refusal says
// what the prompt asks for.
bool checkAnswer(forms::App& app, const std::string& what, const std::string& answer) {
    double v = 0;
    if (!numberValue(answer, v)) {
        app.MsgBox(what == kCountWhat
                       ? what + " is not a positive whole number."
                       : what + " is not a number: write it as 12, 0.5, 1.5E-3 or pi/2.",
                   48, "Type Mismatch Error");
        return false;
    }
    if (!std::isfinite(v)) {
        app.MsgBox(what + " is too large for a Double.", 48, "Value Range Error");
        return false;
    }
    return true;
}

std::optional<exprfront::Computed> compute(forms::App& app, const exprfront::Answers& a,
                                           Rule rule) {
    // Every answer passed checkAnswer: each is a finite number.
    double lower = 0, upper = 0, count = 0;
    numberValue(a.prompts.at(0), lower);
    numberValue(a.prompts.at(1), upper);
    numberValue(a.prompts.at(2), count);
    if (std::string why = countRefusal(rule, count); !why.empty()) {
        app.MsgBox(why, 48, "Value Range Error");
        return std::nullopt;
    }
    if (!std::isfinite(upper - lower)) {
        app.MsgBox("The limits are too far apart for Double arithmetic.", 48, "Value Range Error");
        return std::nullopt;
    }
    const long long n = static_cast<long long>(count);
    const Outcome o = integrate(*a.function, lower, upper, n, rule);
    // The nested sums behind the estimate are the working: a failure has none.
    return exprfront::Computed{resultText(o, rule, n),
                               o.kind == Outcome::Value ? 0 : 48,
                               {lower, upper, count},
                               nestedSteps(o, rule, n)};
}

const std::vector<exprfront::Prompt>& prompts() {
    static const std::vector<exprfront::Prompt> p{
        {"Enter the Lower Limit of Integration: a number such as 0, 0.5, 1.5E-3 or pi/2.",
         "Lower Limit", "The lower limit"},
        {"Enter the Upper Limit of Integration: a number such as 1, 0.5, 1.5E-3 or pi.",
         "Upper Limit", "The upper limit"},
        {"Enter the number of intervals: a positive whole number such as 6 or 100.",
         "Number Of Interval", kCountWhat},
    };
    return p;
}

const exprfront::FrontEndDesign& trapezoid() {
    static const exprfront::FrontEndDesign d{
        "Trapezoidal Rule",
        kOrder,
        prompts(),
        {},
        [](forms::App& app) { app.form<frmAREATRAPHELP>().show(); },
        nullptr,
        &checkAnswer,
        [](forms::App& app, const exprfront::Answers& a) {
            return compute(app, a, Rule::Trapezoid);
        },
        expr::typedDialect(),
        [](const exprfront::Worked& w) { return panelsPicture(w, Rule::Trapezoid); },
        true,
    };
    return d;
}

const exprfront::FrontEndDesign& threeEighths() {
    static const exprfront::FrontEndDesign d{
        "Simpson's 3/8 Rule",
        kOrder,
        prompts(),
        {},
        [](forms::App& app) { app.form<frmAREA38HELP>().show(); },
        nullptr,
        &checkAnswer,
        [](forms::App& app, const exprfront::Answers& a) {
            return compute(app, a, Rule::Simpson38);
        },
        expr::typedDialect(),
        [](const exprfront::Worked& w) { return panelsPicture(w, Rule::Simpson38); },
        true,
    };
    return d;
}

} // namespace

frmAREATRAP::frmAREATRAP(forms::App& app) : FrontEnd(app, "frmAREATRAP", trapezoid()) {}
frmAREATRAPHELP::frmAREATRAPHELP(forms::App& app)
    : HelpWindow(app, "frmAREATRAPHELP", "Trapezoidal Rule - Help", true) {}
frmAREA38::frmAREA38(forms::App& app) : FrontEnd(app, "frmAREA38", threeEighths()) {}
frmAREA38HELP::frmAREA38HELP(forms::App& app)
    : HelpWindow(app, "frmAREA38HELP", "Simpson's 3/8 Rule - Help", true) {}

void startAREATRAP(forms::App& app) {
    app.form<frmAREATRAP>().show();
}
void startAREA38(forms::App& app) {
    app.form<frmAREA38>().show();
}

} // namespace integrate
