#include "exprfront/frontend.h"

#include <algorithm>

#include "common/failure.h"
#include "exprfront/checker.h"
#include "forms/helpwindow.h"
#include "platform/services.h"

namespace exprfront {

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
}

void FrontEnd::enterEntryState() {
    cmdRES.setVisible(false);
    cmdNEXT.setVisible(true);
}

// Show Result takes the place of Next.
void FrontEnd::enterAwaitingState() {
    cmdNEXT.setVisible(false);
    cmdRES.move(cmdNEXT.left(), cmdNEXT.top());
    cmdRES.setVisible(true);
}

void FrontEnd::cmdNEXT_Click() {
    const Verdict v = checkExpression(Textfx.text(), design_.order);
    if (!v.accepted) {
        app().MsgBox(v.message, kRejectStyle, std::string(kRejectTitle));
        return;
    }
    cmdNEXT.setVisible(false);

    std::vector<std::string> lines{v.normalized};
    for (const std::string& c : constantsToAsk(v.reduced))
        lines.push_back(trimBlanks(app().InputBox(constantPrompt(c), std::string(kConstantTitle))));
    for (const Prompt& p : design_.prompts)
        lines.push_back(trimBlanks(app().InputBox(p.text, p.title)));

    // Back in the entry state before anything that can fail, so that a failure (a missing
    // engine, an unwritable folder) leaves Next in place for a retry.
    enterEntryState();
    auto& services = app().services();
    services.writeLines(design_.exchangeFile, lines);
    services.startProgram(design_.engine, 2);
    enterAwaitingState();
}

void FrontEnd::cmdRES_Click() {
    auto& services = app().services();
    // The engine runs unwatched: pressing too early is the user's normal mistake, not a failure.
    if (!services.fileExists(design_.resultFile)) {
        app().MsgBox(
            "The result is not ready yet. Please wait a moment and press Show Result again.", 64,
            "Result");
        return;
    }
    std::string answer;
    try {
        answer = services.readFirstField(design_.resultFile);
    } catch (const common::RuntimeFailure& f) {
        if (f.code() != common::FailureCode::InputPastEndOfFile) throw;
        // An empty result file: this attempt is over; the user may send the expression again.
        app().MsgBox("The engine gave no result.", 48, "Result");
        deleteExchangeFile();
        services.deleteFile(design_.resultFile);
        enterEntryState();
        return;
    }
    deleteExchangeFile();
    services.deleteFile(design_.resultFile);
    app().MsgBox(answer, 0, "Result");
    enterEntryState();
}

// An exchange file that is already gone (removed by hand or by another program) is what the
// deletion wants; failing on it would leave Show Result failing on every press with the answer
// unread and Next never coming back.
void FrontEnd::deleteExchangeFile() {
    auto& services = app().services();
    if (services.fileExists(design_.exchangeFile)) services.deleteFile(design_.exchangeFile);
}

void FrontEnd::cmdHELP_Click() {
    design_.showHelp(app());
}

void FrontEnd::Form_Unload() {
    app().End();
}

HelpWindow::HelpWindow(forms::App& app, std::string name, const std::string& caption)
    : Form(app, std::move(name)) {
    setCaption(caption);
    setBorderStyle(forms::BorderStyle::FixedSingle);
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
    double top = 120;
    double right = 0;
    for (auto [label, text] : rules) {
        label->setText(text);
        label->move(120, top);
        label->setAutoSize(true);
        right = std::max(right, label->left() + label->width());
        top += 360;
    }
    setClientSize(right + 120, top);
}

void HelpWindow::Form_Help() {
    forms::showManual(app(), "notation.html");
}

} // namespace exprfront
