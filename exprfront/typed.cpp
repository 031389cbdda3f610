#include "exprfront/typed.h"

#include <algorithm>
#include <cmath>

#include "common/failure.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "expr/typedtext.h"
#include "forms/helpwindow.h"

namespace exprfront {

expr::Dialect dialect(const std::string& variables) {
    return expr::typedDialect(variables);
}

namespace {
std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}
} // namespace

namespace {
// The typed text read and its form checked, or nothing once the refusal has been shown.
std::optional<expr::TypedText> checked(forms::App& app, const std::string& typed,
                                       const std::string& what, const expr::Dialect& d) {
    expr::TypedText read = expr::readTyped(typed);
    const std::string& text = read.text;
    if (read.refusal) {
        app.MsgBox("Error in " + what + " at " + read.describe(*read.refusal, d.variables), 48,
                   kExpressionTitle);
        return std::nullopt;
    }
    if (text.empty()) {
        // "Type f(x)." or "Type g2(x, y, z).": what the box is for, with the unknowns it may use.
        std::string call = what;
        if (call.find('(') == std::string::npos) {
            call += "(";
            for (std::size_t i = 0; i < d.variables.size(); ++i)
                call += std::string(i ? ", " : "") + d.variables[i];
            call += ")";
        }
        app.MsgBox("Type " + call + ".", 48, kExpressionTitle);
        return std::nullopt;
    }
    // The language has no cosec, sec or cot: their letters would silently become constants.
    if (text.find("cosec") != std::string::npos) {
        app.MsgBox("Don't write 'cosec'. Replace it by reciprocal of sin.", 48, kExpressionTitle);
        return std::nullopt;
    }
    if (text.find("sec") != std::string::npos) {
        app.MsgBox("Don't write 'sec'. Replace it by reciprocal of cos.", 48, kExpressionTitle);
        return std::nullopt;
    }
    if (text.find("cot") != std::string::npos) {
        app.MsgBox("Don't write 'cot'. Replace it by reciprocal of tan.", 48, kExpressionTitle);
        return std::nullopt;
    }
    const std::string letters = expr::constantsNeeded(text, d);
    // The form is checked before any value is asked, so a typing error costs no answers.
    std::vector<double> values(letters.size(), 1.0);
    expr::CompileResult trial = expr::compile(text, d, values);
    if (!trial.ok) {
        app.MsgBox("Error in " + what + " at " + read.describe(trial.error, d.variables), 48,
                   kExpressionTitle);
        return std::nullopt;
    }
    return read;
}
} // namespace

bool checkFunction(forms::App& app, const std::string& typed, const std::string& what,
                   const expr::Dialect& d) {
    return checked(app, typed, what, d).has_value();
}

std::optional<expr::Program> readFunction(forms::App& app, const std::string& typed,
                                          const std::string& what, const expr::Dialect& d,
                                          Constants& constants) {
    const std::optional<expr::TypedText> form = checked(app, typed, what, d);
    if (!form) return std::nullopt;
    const expr::TypedText& read = *form;
    const std::string& text = read.text;
    const std::string letters = expr::constantsNeeded(text, d);
    std::vector<double> values(letters.size(), 1.0);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string c = read.letter(letters[i]);
        if (auto known = constants.find(c); known != constants.end()) {
            values[i] = known->second;
            continue;
        }
        std::string answer =
            app.InputBox("Enter the value of '" + c +
                             "'. You should input an integer or fraction number, otherwise you "
                             "will get an error.",
                         "Give Input");
        std::optional<double> v = readNumber(app, answer, "The value of '" + c + "'", true);
        if (!v) return std::nullopt;
        constants[c] = *v;
        values[i] = *v;
    }
    expr::CompileResult r = expr::compile(text, d, values);
    if (!r.ok) {
        app.MsgBox("Error in " + what + " at " + read.describe(r.error, d.variables), 48,
                   kExpressionTitle);
        return std::nullopt;
    }
    return std::move(r.program);
}

std::optional<double> readNumber(forms::App& app, const std::string& text, const std::string& what,
                                 bool emptyIsCancel) {
    const std::string t = trimmed(text);
    const num::Typed n = num::readTyped(t);
    switch (n.kind) {
    case num::Typed::Empty:
        if (emptyIsCancel) return std::nullopt;
        [[fallthrough]];
    case num::Typed::NotNumber:
        app.MsgBox(what + " should be a number: \"" + t + "\" is not one.", 48, kInputTitle);
        return std::nullopt;
    case num::Typed::Beyond:
        app.MsgBox(what + " is beyond the Double range.", 48, kInputTitle);
        return std::nullopt;
    case num::Typed::Number:
        break;
    }
    return n.value;
}

frmNOTATION::frmNOTATION(forms::App& app) : Form(app, "frmNOTATION") {
    setCaption("Writing a function - Help");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setCancelCloses(true);
    setStartPosition(forms::StartPosition::BesideActive);
    const std::pair<forms::Label*, const char*> rules[] = {
        {&Label1, "Rules of writing the function : "},
        {&Label2, "A. Numbers: 12, 0.5, 1.5E-3 (E and digits: a power of ten); pi is the "
                  "number π."},
        {&Label3, "B. Trigonometric functions: sinx, cos(x) or tan(x+b); no cosec, sec or cot "
                  "(use the reciprocals)."},
        {&Label4, "C. log is to the base 10, ln is natural; exp(x) is e to the power x; mod(x) is "
                  "the modulus."},
        {&Label5, "D. Operators: + - * / and ^ for a power; 2x means 2*x."},
        {&Label6, "E. Any other letter, of any alphabet (a, α, Δ), is a constant: you will be "
                  "asked its value once."},
        {&Label7, "F. Systems use the unknowns x, y and z."},
    };
    stackLines(rules, 120, 360);
}

void frmNOTATION::Form_Help() {
    forms::showManual(app(), "notation.html");
}

} // namespace exprfront
