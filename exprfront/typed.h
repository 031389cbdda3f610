#pragma once
// What the later programs share about typed input: functions in the dialect with ordinary
// numbers and declared variables (refusals as message boxes, each constant letter asked once),
// numbers from boxes and input boxes, and the notation's help window. Windows only.
#include <map>
#include <optional>
#include <string>

#include "expr/program.h"
#include "forms/app.h"
#include "forms/form.h"

namespace exprfront {

inline constexpr const char* kExpressionTitle = "Error In Expression";
inline constexpr const char* kInputTitle = "Input Error";

expr::Dialect dialect(const std::string& variables);

// The values given for constant letters, by the letter as typed ("a", "α"), so a letter used
// in several functions of one action is asked once.
using Constants = std::map<std::string, double>;

// Reads the typed text of `what` ("f(x)", "g1") by the newer programs' reading of characters
// (expr/typedtext.h): refuses an empty box ("Type g1(x, y)."), a character the notation does
// not read, cosec, sec and cot and any text the language cannot read with a message box, then
// asks each new constant letter, named as typed, by an input box. Nothing when refused or when
// an answer is cancelled or not a number (each said plainly).
std::optional<expr::Program> readFunction(forms::App& app, const std::string& typed,
                                          const std::string& what, const expr::Dialect& d,
                                          Constants& constants);

// The same refusals alone, before any constant is asked: a window of several functions checks
// them all first, so a typing error in the last costs no answers to the first. False once the
// refusal has been shown.
bool checkFunction(forms::App& app, const std::string& typed, const std::string& what,
                   const expr::Dialect& d);

// A number typed into a box or an input box, by the numeric test; `what` names it in the
// message ("The tolerance"). Nothing when empty and `emptyIsCancel`, or when refused (said).
std::optional<double> readNumber(forms::App& app, const std::string& text, const std::string& what,
                                 bool emptyIsCancel = false);

// The rules of writing a function, for the later programs' Help buttons.
class frmNOTATION : public forms::Form {
  public:
    explicit frmNOTATION(forms::App& app);
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    // F1 here: the manual's page on writing a function.
    void Form_Help() override;
};

} // namespace exprfront
