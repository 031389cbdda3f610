#include "exprfront/frontend.h"

#include <algorithm>

#include "common/failure.h"
#include "common/numrules.h"
#include "expr/exchange.h"
#include "exprfront/checker.h"
#include "exprfront/typed.h"
#include "forms/helpwindow.h"
#include "platform/services.h"

namespace exprfront {

namespace {
// No real answer comes near this; a longer one would run the message box off the screen.
constexpr std::size_t kShownCharacters = 2000;

// The answer cut to what the box can show, at a character boundary, marked with "…".
std::string fitForBox(const std::string& utf8) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (chars++ == kShownCharacters) return utf8.substr(0, i) + "\xE2\x80\xA6";
    }
    return utf8;
}

// "a = 2, b = 0.5": the constants as answered, for the Working window's page.
std::string constantsText(const std::vector<std::pair<std::string, std::string>>& constants) {
    std::string s;
    for (const auto& [name, value] : constants)
        s += (s.empty() ? "" : ", ") + name + " = " + value;
    return s;
}
} // namespace

FrontEnd::FrontEnd(forms::App& app, std::string name, const FrontEndDesign& design)
    : Form(app, std::move(name)), design_(design) {
    setCaption(design.caption);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(6615, 1695);
    setStartPosition(forms::StartPosition::CenterScreen);

    Labelfx.setText(" Enter f(x) ");
    Labelfx.setFont({"Times New Roman", 12, false, false});
    Labelfx.setGeometry(120, 240, 975, 285);
    Textfx.setGeometry(1200, 240, 5295, 285);
    Textfx.setToolTip("To know the rules of writing the function press HELP button");
    cmdNEXT.setText("Next");
    cmdNEXT.setGeometry(5400, 720, 1095, 375);
    cmdHELP.setText("Help");
    cmdHELP.setGeometry(5400, 1200, 1095, 375);
    cmdRES.setText("Show Result");
    cmdRES.setGeometry(3960, 720, 1095, 375);
    cmdRES.setVisible(false);

    cmdNEXT.events.Click = [this] { cmdNEXT_Click(); };
    cmdRES.events.Click = [this] { cmdRES_Click(); };
    cmdHELP.events.Click = [this] { cmdHELP_Click(); };
    // Enter in the expression box presses Next (Show Result once it stands in Next's place).
    setDefaultButtons({&cmdNEXT, &cmdRES});
    Textfx.setAccessibleName("f(x)");

    // The Working window: F2 in every front end; a button of its own, left of Next, in the
    // newer programs' windows (cmdRES, which would stand there, is never shown in theirs).
    if (design.workingButton) {
        cmdWORKING.emplace(*this, "cmdWORKING");
        cmdWORKING->setText("Working");
        cmdWORKING->setGeometry(4185, 720, 1095, 375);
        cmdWORKING->setToolTip("The steps, a picture of the method and Save as PDF (F2)");
        cmdWORKING->setEnabled(false);
        cmdWORKING->events.Click = [this] { cmdWORKING_Click(); };
        answer_.actedOnBy(*cmdWORKING);
    }
    answer_.input(Textfx).onDrop([this] {
        working_ = {};
        forms::dropWorking(this->app());
    });
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
}

void FrontEnd::enterEntryState() {
    cmdRES.setVisible(false);
    cmdNEXT.setVisible(true);
}

// Show Result takes the place of Next, and the focus with it: it is what the user presses next.
// Left to itself the focus would fall along the tab order into the expression box, where the
// next key typed (Space to press the button) would edit the function just sent.
void FrontEnd::enterAwaitingState() {
    cmdNEXT.setVisible(false);
    cmdRES.move(cmdNEXT.left(), cmdNEXT.top());
    cmdRES.setVisible(true);
    cmdRES.setFocus();
}

void FrontEnd::cmdNEXT_Click() {
    // A new request: the last answer's working goes before anything is read.
    answer_.drop();
    typed_ = Textfx.text();
    problem_ = {{"f(x)", typed_}};
    sent_.clear();
    if (design_.dialect) {
        computeInDialect();
        return;
    }
    const Verdict v = checkExpression(Textfx.text(), design_.order);
    if (!v.accepted) {
        app().MsgBox(v.message, kRejectStyle, std::string(kRejectTitle));
        return;
    }
    if (design_.compute) {
        computeHere(v);
        return;
    }
    auto& services = app().services();
    // One pending request per folder and program: another window's answer would land in the
    // same result file.
    if (!services.lockRequest(exchangeFile())) {
        app().MsgBox("Another calculation of this kind is running in this folder. Please wait "
                     "for it to finish.",
                     48, "Busy");
        return;
    }
    cmdNEXT.setVisible(false);

    std::vector<std::string> lines{v.normalized};
    std::vector<std::pair<std::string, std::string>> constants;
    for (const std::string& c : constantsToAsk(v.reduced)) {
        lines.push_back(trimBlanks(app().InputBox(constantPrompt(c), std::string(kConstantTitle))));
        constants.emplace_back(c, lines.back());
    }
    if (!constants.empty()) problem_.push_back({"Constants", constantsText(constants)});
    for (const Prompt& p : design_.prompts) {
        lines.push_back(trimBlanks(app().InputBox(p.text, p.title)));
        problem_.push_back({p.title, lines.back()});
    }
    sent_ = lines;

    // Back in the entry state before anything that can fail, so that a failure (a missing
    // engine, an unwritable folder) leaves Next in place for a retry.
    enterEntryState();
    try {
        // A result belongs to its request: one left from before would be shown as this answer.
        services.removeLeftover(resultFile());
        if (!stepsFile().empty()) services.removeLeftover(stepsFile());
        services.writeLines(exchangeFile(), lines);
        services.startProgram(engine(), 2);
    } catch (...) {
        services.releaseRequest(exchangeFile());
        throw;
    }
    enterAwaitingState();
}

void FrontEnd::computeHere(const Verdict& v) {
    if (design_.accept && !design_.accept(app(), v.normalized)) return;
    Answers answers{v.normalized, {}, {}, std::nullopt};
    auto usable = [this](const std::string& what, const std::string& a) {
        return !a.empty() && (!design_.checkAnswer || design_.checkAnswer(app(), what, a));
    };
    for (const std::string& c : constantsToAsk(v.reduced)) {
        std::string a = trimBlanks(app().InputBox(constantPrompt(c), std::string(kConstantTitle)));
        if (!usable("The value of '" + c + "'", a)) return;
        answers.constants.emplace_back(c, std::move(a));
    }
    for (const Prompt& p : design_.prompts) {
        std::string a = trimBlanks(app().InputBox(p.text, p.title));
        if (!usable(p.what, a)) return;
        answers.prompts.push_back(std::move(a));
    }
    if (!answers.constants.empty())
        problem_.push_back({"Constants", constantsText(answers.constants)});
    for (std::size_t i = 0; i < design_.prompts.size(); ++i)
        problem_.push_back({design_.prompts[i].title, answers.prompts[i]});
    // f as an engine would read it from these answers, for the picture.
    sent_ = {v.normalized};
    for (const auto& c : answers.constants)
        sent_.push_back(c.second);
    sent_.insert(sent_.end(), answers.prompts.begin(), answers.prompts.end());
    const auto sent = sentProblem();
    showComputed(design_.compute(app(), answers), sent ? &sent->first : nullptr);
}

void FrontEnd::computeInDialect() {
    // Asked afresh on each Next, as the checker's front ends ask theirs.
    Constants constants;
    std::optional<expr::Program> f =
        readFunction(app(), Textfx.text(), "f(x)", *design_.dialect, constants);
    if (!f) return;
    Answers answers;
    answers.function = std::move(f);
    for (const Prompt& p : design_.prompts) {
        std::string a = trimBlanks(app().InputBox(p.text, p.title));
        if (a.empty() || (design_.checkAnswer && !design_.checkAnswer(app(), p.what, a))) return;
        answers.prompts.push_back(std::move(a));
    }
    std::vector<std::pair<std::string, std::string>> given;
    for (const auto& [letter, value] : constants)
        given.emplace_back(letter, num::doubleText(value));
    if (!given.empty()) problem_.push_back({"Constants", constantsText(given)});
    for (std::size_t i = 0; i < design_.prompts.size(); ++i)
        problem_.push_back({design_.prompts[i].title, answers.prompts[i]});
    showComputed(design_.compute(app(), answers), &*answers.function);
}

void FrontEnd::showComputed(const std::optional<Computed>& c, const expr::Program* f) {
    if (!c) return;
    keepWorking(c->answer, c->steps, f, c->numbers);
    app().MsgBox(c->answer, c->style, "Result");
}

std::optional<std::pair<expr::Program, std::vector<double>>> FrontEnd::sentProblem() const {
    if (sent_.empty()) return std::nullopt;
    // The lines as the file carries them (Latin-1), read as the engine reads them.
    const std::vector<std::string> lines = expr::splitLines(common::exchange::linesBytes(sent_));
    const std::string name = exchangeFile().empty() ? "the answers" : exchangeFile();
    expr::FunctionInput f = expr::readFunction(lines, design_.order, name);
    if (!f.ok) return std::nullopt;
    std::vector<double> numbers;
    for (std::size_t i = 0; i < design_.prompts.size(); ++i) {
        const expr::NumberLine n =
            expr::readNumber(lines, f.next + i, design_.prompts[i].title, name);
        if (!n.ok) return std::nullopt;
        numbers.push_back(n.value);
    }
    return std::pair{std::move(f.program), std::move(numbers)};
}

void FrontEnd::keepWorking(const std::string& answer, common::StepTable steps,
                           const expr::Program* f, const std::vector<double>& numbers) {
    working_ = {};
    if (steps.empty()) return;
    working_.problem = problem_;
    working_.answer = answer;
    working_.steps = std::move(steps);
    if (design_.picture && f)
        working_.picture = design_.picture(Worked{*f, typed_, numbers, working_.steps});
    if (cmdWORKING) cmdWORKING->setEnabled(true);
}

void FrontEnd::cmdWORKING_Click() {
    forms::showWorking(*this, working_);
}

void FrontEnd::cmdRES_Click() {
    auto& services = app().services();
    // Asked before the file is looked for: an engine that ends just after the look has left its
    // answer by then, so "ended" never hides an answer.
    const bool running = services.programRunning(engine());
    if (!services.fileExists(resultFile())) {
        // The engine runs unwatched: pressing too early is the user's normal mistake.
        if (running) {
            app().MsgBox(
                "The result is not ready yet. Please wait a moment and press Show Result again.",
                64, "Result");
            return;
        }
        // Killed, or unable to write its answer: waiting longer would never help.
        app().MsgBox("The engine ended without an answer.", 48, "Result");
        deleteExchangeFile();
        deleteStepsFile();
        endRequest();
        return;
    }
    std::string answer;
    try {
        answer = services.readFirstField(resultFile());
    } catch (const common::RuntimeFailure& f) {
        if (f.code() != common::FailureCode::InputPastEndOfFile) {
            // A result that cannot be read (a file swapped for a link, one without permission)
            // stays unreadable once its engine is gone: the request ends with the failure.
            if (!running) {
                deleteExchangeFile();
                deleteStepsFile();
                endRequest();
            }
            throw;
        }
        // An empty result file: this attempt is over; the user may send the expression again.
        app().MsgBox("The engine gave no result.", 48, "Result");
        deleteExchangeFile();
        deleteStepsFile();
        services.deleteFile(resultFile());
        endRequest();
        return;
    }
    common::StepTable steps = takeSteps();
    deleteExchangeFile();
    services.deleteFile(resultFile());
    services.releaseRequest(exchangeFile());
    const std::string shown = fitForBox(answer);
    if (!steps.empty()) {
        const auto sent = sentProblem();
        keepWorking(shown, std::move(steps), sent ? &sent->first : nullptr,
                    sent ? sent->second : std::vector<double>{});
    }
    app().MsgBox(shown, 0, "Result");
    enterEntryState();
}

void FrontEnd::endRequest() {
    app().services().releaseRequest(exchangeFile());
    enterEntryState();
}

// An exchange file that is already gone (removed by hand or by another program) is what the
// deletion wants; failing on it would leave Show Result failing on every press with the answer
// unread and Next never coming back.
void FrontEnd::deleteExchangeFile() {
    auto& services = app().services();
    if (services.fileExists(exchangeFile())) services.deleteFile(exchangeFile());
}

common::StepTable FrontEnd::takeSteps() {
    common::StepTable steps;
    if (stepsFile().empty()) return steps;
    auto& services = app().services();
    if (!services.fileExists(stepsFile())) return steps;
    // The steps only show the working: a file that cannot be read leaves the table empty, and
    // the answer is shown all the same.
    try {
        const std::string bytes =
            services.readSmallFile(stepsFile(), common::exchange::kMaxStepsBytes);
        if (auto table = common::exchange::readSteps(bytes)) steps = std::move(*table);
    } catch (const common::RuntimeFailure&) {
    }
    deleteStepsFile();
    return steps;
}

void FrontEnd::deleteStepsFile() {
    if (stepsFile().empty()) return;
    auto& services = app().services();
    try {
        if (services.fileExists(stepsFile())) services.deleteFile(stepsFile());
    } catch (const common::RuntimeFailure&) {
        // Left for Next to clear: the answer matters more than its working.
    }
}

void FrontEnd::cmdHELP_Click() {
    design_.showHelp(app());
}

void FrontEnd::Form_Unload() {
    app().End();
}

HelpWindow::HelpWindow(forms::App& app, std::string name, const std::string& caption,
                       bool dialectRules)
    : Form(app, std::move(name)) {
    setCaption(caption);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setCancelCloses(true);
    setStartPosition(forms::StartPosition::BesideActive);
    const std::pair<forms::Label*, const char*> rules[] = {
        {&Label2, "Rules of writing the function : "},
        {&Label1, "A. You should write a function of x."},
        {&Label3, "B. Some example of writing trigonometric functions -sinx,cos(x) or tan(x+b)."},
        {&Label4, "C. Don't write cosec, sec or cot. If there comes a cosec replace it by the "
                  "reciprocal of sin, and same for others."},
        {&Label5, "D. Don't write any two(or more than 2) digit number. But you can write a small "
                  "letter in the place of two(or >2) digit no. Later  you will be asked about its "
                  "value."},
        {&Label6, "E. In case of log to the base 10 write only 'log' and for natural logarithm "
                  "write 'ln'. Viz. log5,ln4."},
        {&Label7, "F. To write modulus use 'mod'. Viz. modx, mod(x^3-5)."},
    };
    const std::pair<forms::Label*, const char*> dialect[] = {
        {&Label2, "Rules of writing the function : "},
        {&Label1, "A. You should write a function of x."},
        {&Label3, "B. Numbers: 12, 0.5, 1.5E-3 (E and digits: a power of ten); pi is the "
                  "number π."},
        {&Label4, "C. Trigonometric functions: sinx, cos(x) or tan(x+b); no cosec, sec or cot "
                  "(use the reciprocals)."},
        {&Label5, "D. log is to the base 10, ln is natural; exp(x) is e to the power x; mod(x) is "
                  "the modulus."},
        {&Label6, "E. Operators: + - * / and ^ for a power; 2x means 2*x."},
        {&Label7, "F. Any other letter, of any alphabet (a, α, Δ), is a constant: "
                  "you will be asked its value once."},
    };
    stackLines(dialectRules ? dialect : rules, 120, 360);
}

void HelpWindow::Form_Help() {
    forms::showManual(app(), "notation.html");
}

} // namespace exprfront
