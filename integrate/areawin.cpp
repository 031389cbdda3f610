#include "integrate/areawin.h"

#include "common/failure.h"
#include "common/latin1.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "integrate/answer.h"
#include "integrate/rules.h"

#include <cmath>

namespace integrate {

namespace {

constexpr auto kOrder = expr::RemovalOrder::Simpson;

// The notation reads one byte a character, as the engines read their Latin-1 files.
std::string notationText(const std::string& normalized) {
    return common::toLatin1(normalized);
}

// The form of f is checked before any constant is asked: its errors do not depend on them.
bool accept(forms::App& app, const std::string& normalized) {
    const std::string text = notationText(normalized);
    if (text.empty()) {
        app.MsgBox("Type a function of x to integrate.", 48, "Error In Expression");
        return false;
    }
    std::vector<double> ones(expr::constantCount(text, kOrder), 1.0);
    expr::CompileResult trial = expr::compile(text, kOrder, ones);
    if (!trial.ok) {
        app.MsgBox("Error in f(x) = " + normalized + " at " +
                       common::fromLatin1(expr::describe(trial.error)),
                   48, "Error In Expression");
        return false;
    }
    return true;
}

// A typed number by the number rules; v is left alone when the text is not one.
bool numberValue(const std::string& answer, double& v) {
    const num::Typed n = num::readTyped(answer);
    if (n.kind == num::Typed::Beyond)
        v = HUGE_VAL;
    else if (n.ok())
        v = n.value;
    return n.ok() || n.kind == num::Typed::Beyond;
}

// Each answer is checked as it is given, so the user hears of a slip at once.
bool checkAnswer(forms::App& app, const std::string& what, const std::string& answer) {
    double v = 0;
    if (!numberValue(answer, v)) {
        app.MsgBox(what + " is not an integer or fraction number.", 48, "Type Mismatch Error");
        return false;
    }
    if (!std::isfinite(v)) {
        app.MsgBox(what + " is too large for a Double.", 48, "Value Range Error");
        return false;
    }
    return true;
}

void compute(forms::App& app, const exprfront::Answers& a, Rule rule) {
    // Every answer passed checkAnswer: each is a finite number.
    std::vector<double> values;
    for (const auto& constant : a.constants) {
        double v = 0;
        numberValue(constant.second, v);
        values.push_back(v);
    }
    double lower = 0, upper = 0, count = 0;
    numberValue(a.prompts.at(0), lower);
    numberValue(a.prompts.at(1), upper);
    numberValue(a.prompts.at(2), count);
    if (std::string why = countRefusal(rule, count); !why.empty()) {
        app.MsgBox(why, 48, "Value Range Error");
        return;
    }
    if (!std::isfinite(upper - lower)) {
        app.MsgBox("The limits are too far apart for Double arithmetic.", 48, "Value Range Error");
        return;
    }
    expr::CompileResult f = expr::compile(notationText(a.normalized), kOrder, values);
    if (!f.ok) { // accept() saw the same form; kept so that no path computes with a bad program
        app.MsgBox("Error in f(x) = " + a.normalized + " at " +
                       common::fromLatin1(expr::describe(f.error)),
                   48, "Error In Expression");
        return;
    }
    const long long n = static_cast<long long>(count);
    const Outcome o = integrate(f.program, lower, upper, n, rule);
    app.MsgBox(resultText(o, rule, n), o.kind == Outcome::Value ? 0 : 48, "Result");
}

const std::vector<exprfront::Prompt>& prompts() {
    static const std::vector<exprfront::Prompt> p{
        {"Enter the Lower Limit of Integration. Write only integer or fractional number.",
         "Lower Limit", "The lower limit"},
        {"Enter the Upper Limit of Integration. Write only integer or fraction number.",
         "Upper Limit", "The upper limit"},
        {"Enter the number of interval. Write only positive integer.", "Number Of Interval",
         "The number of intervals"},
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
        &accept,
        &checkAnswer,
        [](forms::App& app, const exprfront::Answers& a) { compute(app, a, Rule::Trapezoid); },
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
        &accept,
        &checkAnswer,
        [](forms::App& app, const exprfront::Answers& a) { compute(app, a, Rule::Simpson38); },
    };
    return d;
}

} // namespace

frmAREATRAP::frmAREATRAP(forms::App& app) : FrontEnd(app, "frmAREATRAP", trapezoid()) {}
frmAREATRAPHELP::frmAREATRAPHELP(forms::App& app)
    : HelpWindow(app, "frmAREATRAPHELP", "Trapezoidal Rule - Help") {}
frmAREA38::frmAREA38(forms::App& app) : FrontEnd(app, "frmAREA38", threeEighths()) {}
frmAREA38HELP::frmAREA38HELP(forms::App& app)
    : HelpWindow(app, "frmAREA38HELP", "Simpson's 3/8 Rule - Help") {}

void startAREATRAP(forms::App& app) {
    app.form<frmAREATRAP>().show();
}
void startAREA38(forms::App& app) {
    app.form<frmAREA38>().show();
}

} // namespace integrate
