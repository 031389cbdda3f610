#pragma once
// The window design shared by the expression front ends: the expression box, Next (check,
// constants, the front end's own prompts, the exchange file, the engine start), Show Result (the
// engine's answer, both files deleted) and Help; the Working window of an answer (F2, and a
// Working button where the design has one: the steps, the design's picture of f, Save as PDF);
// and the help window with its seven rules. What differs between the front ends is only data
// (FrontEndDesign), down to whether an engine or the program itself computes the answer. The
// check itself is in exprfront/checker.h.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/exchange.h"
#include "common/steptable.h"
#include "expr/notation.h"
#include "expr/program.h"
#include "forms/answer.h"
#include "forms/app.h"
#include "forms/working.h"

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

// What a program computing the answer itself answered with: the Result box's text and style,
// the numbers the prompts were read as (in their order) and the steps behind the answer (none for
// a refusal or a failure).
struct Computed {
    std::string answer;
    int style = 0;
    std::vector<double> numbers;
    common::StepTable steps;
};

// What the Working window's picture is drawn from: f as the answer was computed from it (the
// engine's own reading of the lines sent, or the program's compiled f), f as typed, the numbers
// the prompts were read as and the steps.
struct Worked {
    const expr::Program& f;
    const std::string& typed;
    const std::vector<double>& numbers;
    const common::StepTable& steps;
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
    // and an empty (cancelled) answer ends the action quietly. compute gives what the window
    // shows in its Result box, or nothing once it has shown why it cannot answer.
    bool (*accept)(forms::App&, const std::string& normalized) = nullptr;
    bool (*checkAnswer)(forms::App&, const std::string& what, const std::string& answer) = nullptr;
    std::optional<Computed> (*compute)(forms::App&, const Answers&) = nullptr;
    // Set together with compute: f(x) is read in this dialect by exprfront/typed.h's
    // readFunction (refusals there, each constant letter asked once) instead of the checker, and
    // accept is not asked.
    std::optional<expr::Dialect> dialect = std::nullopt;
    // The Working window (forms/working.h) of an answer with steps, opened by F2: its picture of
    // the method, none without this; and whether the window has a Working button beside Next
    // too (the newer programs' own layout; the first programs' windows keep theirs as they are).
    std::optional<forms::WorkingPage::Picture> (*picture)(const Worked&) = nullptr;
    bool workingButton = false;
};

class FrontEnd : public forms::Form {
  public:
    FrontEnd(forms::App& app, std::string name, const FrontEndDesign& design);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Button cmdNEXT{*this, "cmdNEXT"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Button cmdRES{*this, "cmdRES"};
    // "Working", in the designs that have it: the Working window, as F2.
    std::optional<forms::Button> cmdWORKING;

    void cmdNEXT_Click();
    void cmdRES_Click();
    void cmdHELP_Click();
    // F2 and Working: the last answer's steps and picture in the Working window, beside this one
    // (or, with no answer yet, that there is no working to show).
    void cmdWORKING_Click();
    // Closing the expression window ends the program, even with the help window still open.
    void Form_Unload() override;

    // The steps behind the last answer shown, for the Working window: the engine's, read from
    // its steps file at Show Result, or the program's own; emptied at Next and when f(x) is
    // edited. Empty when there are none (a refusal) or the file could not be read.
    const common::StepTable& steps() const override { return working_.steps; }
    // The Working window's page of the last answer (no steps: none).
    const forms::WorkingPage& working() const { return working_; }

  private:
    void enterEntryState();
    void enterAwaitingState();
    void deleteExchangeFile();
    // The steps file's table (empty when it is missing or no steps file), then the file removed.
    common::StepTable takeSteps();
    void deleteStepsFile();
    void computeHere(const Verdict& v);
    void computeInDialect();
    // The answer computed in the program: shown in the Result box and its working kept.
    void showComputed(const std::optional<Computed>& c, const expr::Program* f);
    // The page of an answer with steps for the Working window: the problem kept at Next, the
    // answer as shown, the steps and the design's picture of f (none without f).
    void keepWorking(const std::string& answer, common::StepTable steps, const expr::Program* f,
                     const std::vector<double>& numbers);
    // f and the prompts' numbers as the engine reads them from the lines sent (its own reading,
    // expr/exchange.h), or nothing when they do not read.
    std::optional<std::pair<expr::Program, std::vector<double>>> sentProblem() const;
    // The request is over: its lock is released and Next is back.
    void endRequest();
    std::string exchangeFile() const { return std::string(design_.road.exchange); }
    std::string resultFile() const { return std::string(design_.road.result); }
    std::string engine() const { return std::string(design_.road.engine); }
    std::string stepsFile() const { return std::string(design_.road.steps); }

    const FrontEndDesign& design_;
    // The problem as given at the last Next: f(x) as typed, the labelled answers for the Working
    // window's page and, on the engine's road, the lines the exchange file was written with.
    std::string typed_;
    std::vector<std::pair<std::string, std::string>> problem_;
    std::vector<std::string> sent_;
    forms::WorkingPage working_;
    // The working belongs to f(x) as typed: an edit or a new Next drops it, and closes the
    // Working window.
    forms::Answer answer_{*this};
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
