#pragma once
// The window design shared by the expression front ends: the expression box, Next (check,
// constants, the front end's own prompts, the exchange file, the engine start), Show Result (the
// engine's answer, both files deleted) and Help; and the help window with its seven rules.
// What differs between the front ends is only data (FrontEndDesign), down to whether an engine
// or the program itself computes the answer. The check itself is in exprfront/checker.h.
#include <optional>
#include <string>
#include <vector>

#include "common/exchange.h"
#include "common/steptable.h"
#include "expr/notation.h"
#include "expr/program.h"
#include "forms/app.h"

namespace exprfront {

struct Verdict;

struct Prompt {
    std::string text;
    std::string title;
    std::string what = ""; // names the answer in messages ("The lower limit")
};

// What the user gave on one Next: the accepted expression, each constant's character with its
// trimmed answer, and the trimmed answers to the front end's own prompts. A front end that reads
// f(x) in a dialect gets f compiled with its constants instead (normalized and constants empty).
struct Answers {
    std::string normalized;
    std::vector<std::pair<std::string, std::string>> constants;
    std::vector<std::string> prompts;
    std::optional<expr::Program> function;
};

struct FrontEndDesign {
    std::string caption;
    expr::RemovalOrder order;
    std::vector<Prompt> prompts; // asked after the constants, one line each
    common::exchange::Road road; // the exchange file, the result file and the engine
    void (*showHelp)(forms::App&);
    // A front end that computes in the program itself sets these and leaves the road empty:
    // accept looks at the checked expression before any constant is asked, and checkAnswer at
    // each answer as it is given (what names it), each false once it has shown why; compute
    // answers at once. Next then stays in place, there is no Show Result and no request to lock,
    // and an empty (cancelled) answer ends the action quietly.
    bool (*accept)(forms::App&, const std::string& normalized) = nullptr;
    bool (*checkAnswer)(forms::App&, const std::string& what, const std::string& answer) = nullptr;
    void (*compute)(forms::App&, const Answers&) = nullptr;
    // Set together with compute: f(x) is read in this dialect by exprfront/typed.h's
    // readFunction (refusals there, each constant letter asked once) instead of the checker, and
    // accept is not asked.
    std::optional<expr::Dialect> dialect = std::nullopt;
};

class FrontEnd : public forms::Form {
  public:
    FrontEnd(forms::App& app, std::string name, const FrontEndDesign& design);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Button cmdNEXT{*this, "cmdNEXT"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Button cmdRES{*this, "cmdRES"};

    void cmdNEXT_Click();
    void cmdRES_Click();
    void cmdHELP_Click();
    // Closing the expression window ends the program, even with the help window still open.
    void Form_Unload() override;

    // The engine's steps behind the last answer shown, for the Working window: read from its
    // steps file at Show Result, emptied at Next. Empty when the engine wrote none or the file
    // could not be read.
    const common::StepTable& steps() const override { return steps_; }

  private:
    void enterEntryState();
    void enterAwaitingState();
    void deleteExchangeFile();
    // The steps file's table (empty when it is missing or no steps file), then the file removed.
    void takeSteps();
    void deleteStepsFile();
    void computeHere(const Verdict& v);
    void computeInDialect();
    // The request is over: its lock is released and Next is back.
    void endRequest();
    std::string exchangeFile() const { return std::string(design_.road.exchange); }
    std::string resultFile() const { return std::string(design_.road.result); }
    std::string engine() const { return std::string(design_.road.engine); }
    std::string stepsFile() const { return std::string(design_.road.steps); }

    const FrontEndDesign& design_;
    common::StepTable steps_;
};

class HelpWindow : public forms::Form {
  public:
    // With `dialectRules` the rules are those of the newer programs' dialect (exprfront/typed.h).
    HelpWindow(forms::App& app, std::string name, const std::string& caption,
               bool dialectRules = false);

    // Top to bottom: Label2 heads the rules, Label1 and Label3..Label7 follow.
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    // F1 here: the manual's page on writing a function.
    void Form_Help() override;
};

} // namespace exprfront
