#include "roots/frmfixpoint.h"

#include <cmath>
#include <cstdio>

#include "common/iterlog.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "exprfront/typed.h"
#include "roots/fixpoint.h"

namespace roots {

// The newer programs' typed input, shared with the integration programs.
using exprfront::checkFunction;
using exprfront::dialect;
using exprfront::frmNOTATION;
using exprfront::kInputTitle;
using exprfront::readFunction;
using exprfront::readNumber;

namespace {

// A change, an error or a factor to two significant digits.
std::string rough(double v) {
    return num::roughText(v);
}

const char* const kNames[] = {"x", "y", "z"};

} // namespace

frmFIXPOINT::frmFIXPOINT(forms::App& app) : Form(app, "frmFIXPOINT") {
    setCaption("Solution of Non Linear Equations(with more than 1 unknown)");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(6615, 7725);
    setStartPosition(forms::StartPosition::CenterScreen);

    LabelUNKNOWNS.setText("Number of unknowns :");
    LabelUNKNOWNS.setAutoSize(true);
    LabelUNKNOWNS.move(120, 285);
    ComboUNKNOWNS.setGeometry(1920, 240, 1575, 315);
    ComboUNKNOWNS.setDropDownList(true);
    ComboUNKNOWNS.addItem("2 (x, y)");
    ComboUNKNOWNS.addItem("3 (x, y, z)");
    ComboUNKNOWNS.setListIndex(0);

    const std::pair<forms::Label*, forms::TextBox*> rows[] = {
        {&Labelgx, &Textg1}, {&Labelgy, &Textg2}, {&Labelgz, &Textg3}};
    double top = 720;
    for (int i = 0; i < 3; ++i) {
        rows[i].first->setText(std::string(" ") + kNames[i] + " = ");
        rows[i].first->setFont({"Times New Roman", 12, false, false});
        rows[i].first->setGeometry(120, top, 975, 285);
        rows[i].second->setGeometry(1200, top, 5295, 285);
        rows[i].second->setAccessibleName(std::string(kNames[i]) + " = g" + std::to_string(i + 1));
        rows[i].second->setToolTip("To know the rules of writing the function press HELP button");
        top += 405;
    }

    LabelSTART.setText("Starting point (x, y, z) :");
    LabelSTART.setAutoSize(true);
    LabelSTART.move(120, 2040);
    double left = 2160;
    forms::TextBox* starts[] = {&Textx0, &Texty0, &Textz0};
    for (int i = 0; i < 3; ++i) {
        starts[i]->setGeometry(left, 1995, 975, 285);
        starts[i]->setText("0");
        starts[i]->setAccessibleName(std::string("starting ") + kNames[i]);
        left += 1095;
    }
    LabelTOL.setText("Tolerance :");
    LabelTOL.setAutoSize(true);
    LabelTOL.move(120, 2490);
    TextTOL.setGeometry(1200, 2445, 975, 285);
    TextTOL.setText("1E-10");
    TextTOL.setAccessibleName("tolerance");
    TextTOL.setToolTip("Stop when the largest change of an iteration is at most this part of the "
                       "largest unknown");
    LabelMAX.setText("Maximum iterations :");
    LabelMAX.setAutoSize(true);
    LabelMAX.move(2400, 2490);
    TextMAX.setGeometry(4080, 2445, 735, 285);
    TextMAX.setText("500");
    TextMAX.setAccessibleName("maximum iterations");
    LabelUPDATE.setText("Updates :");
    LabelUPDATE.setAutoSize(true);
    LabelUPDATE.move(120, 2940);
    ComboUPDATE.setGeometry(1200, 2895, 3615, 315);
    ComboUPDATE.setDropDownList(true);
    ComboUPDATE.addItem("all at once (x, y, z from the last iterate)");
    ComboUPDATE.addItem("Seidel (each new value used at once)");
    ComboUPDATE.setListIndex(0);

    cmdFIND.setText("Find");
    cmdFIND.setGeometry(5400, 2445, 1095, 375);
    cmdHELP.setText("Help");
    cmdHELP.setGeometry(5400, 2925, 1095, 375);
    LabelRESULT.setGeometry(120, 3420, 6375, 1215);
    LabelRESULT.setWordWrap(true);
    LabelWORK.setText("Working");
    LabelWORK.setFont({"Times New Roman", 12, false, false});
    LabelWORK.setGeometry(120, 4710, 2415, 285);
    TableWORK.setGeometry(120, 5070, 6375, 2535);
    TableWORK.setAccessibleName("working, one row per iteration");
    cmdWORKING.setText("Working");
    cmdWORKING.setGeometry(5400, 4650, 1095, 375);
    cmdWORKING.setToolTip("The iterations, the picture of their changes and Save as PDF (F2)");
    cmdWORKING.setEnabled(false);

    // Enter in any box iterates; the answer can be selected and copied.
    setDefaultButtons({&cmdFIND});
    LabelRESULT.setSelectable(true);
    setCopyText([this] { return LabelRESULT.text(); });

    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&ComboUNKNOWNS, &Textg1, &Textg2, &Textg3, &Textx0,
                                                &Texty0, &Textz0, &TextTOL, &TextMAX, &ComboUPDATE})
        answer_.input(*c);
    answer_.shownIn(LabelRESULT).shownIn(TableWORK).actedOnBy(cmdWORKING).onDrop([this] {
        working_ = {};
        forms::dropWorking(this->app());
    });
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
    cmdWORKING.events.Click = [this] { cmdWORKING_Click(); };

    ComboUNKNOWNS.events.Click = [this] { ComboUNKNOWNS_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdHELP.events.Click = [this] { this->app().form<frmNOTATION>().show(); };
    ComboUNKNOWNS_Click();
}

void frmFIXPOINT::ComboUNKNOWNS_Click() {
    const bool three = unknowns() == 3;
    Labelgz.setVisible(three);
    Textg3.setVisible(three);
    Textz0.setVisible(three);
    LabelSTART.setText(three ? "Starting point (x, y, z) :" : "Starting point (x, y) :");
    std::vector<std::string> columns{"k", "x", "y"};
    if (three) columns.push_back("z");
    columns.push_back("change");
    TableWORK.setColumns(columns);
    TableWORK.clearRows();
}

void frmFIXPOINT::cmdFIND_Click() {
    answer_.drop();
    const int n = unknowns();
    const expr::Dialect d = dialect(n == 3 ? "xyz" : "xy");
    std::vector<expr::Program> g;
    forms::TextBox* boxes[] = {&Textg1, &Textg2, &Textg3};
    std::string equations;
    for (int i = 0; i < n; ++i)
        equations += expr::normalize(boxes[i]->text()) + "\n";
    if (equations != lastEquations_) constants_.clear();
    lastEquations_ = equations;
    // Every equation's form first: an error in g2 costs no answer to g1's constants.
    for (int i = 0; i < n; ++i)
        if (!checkFunction(app(), boxes[i]->text(), "g" + std::to_string(i + 1), d)) return;
    for (int i = 0; i < n; ++i) {
        std::optional<expr::Program> p =
            readFunction(app(), boxes[i]->text(), "g" + std::to_string(i + 1), d, constants_);
        if (!p) return;
        g.push_back(std::move(*p));
    }
    std::vector<double> start;
    forms::TextBox* starts[] = {&Textx0, &Texty0, &Textz0};
    for (int i = 0; i < n; ++i) {
        std::optional<double> v =
            readNumber(app(), starts[i]->text(), std::string("The starting ") + kNames[i]);
        if (!v) return;
        start.push_back(*v);
    }
    std::optional<double> tol = readNumber(app(), TextTOL.text(), "The tolerance");
    if (!tol) return;
    if (!(*tol > 0 && *tol < 1)) {
        app().MsgBox("The tolerance should be a number greater than 0 and less than 1.", 48,
                     kInputTitle);
        return;
    }
    std::optional<double> limit =
        readNumber(app(), TextMAX.text(), "The maximum number of iterations");
    if (!limit) return;
    if (*limit < 1 || *limit > 100000 || std::trunc(*limit) != *limit) {
        app().MsgBox("The maximum number of iterations should be a whole number from 1 to 100000.",
                     48, kInputTitle);
        return;
    }

    std::string said;
    const double before = contractionFactor(g, start);
    if (std::isnan(before))
        said = "The contraction factor cannot be found at the start: a derivative of G is not "
               "defined there.";
    else if (before >= 1)
        said = "The iteration does not contract here (factor " + rough(before) +
               "); try rewriting the equations.";
    else
        said = "The iteration contracts at the start (factor " + rough(before) + ").";

    const FixedPointResult r =
        iterate(g, start, {*tol, static_cast<int>(*limit), ComboUPDATE.listIndex() == 1});
    TableWORK.setRows(common::workingRows(r.work));
    std::string values;
    for (int i = 0; i < n; ++i)
        values += std::string(i ? ", " : "") + kNames[i] + " = " +
                  num::doubleText(r.x[static_cast<std::size_t>(i)]);
    const std::string count =
        std::to_string(r.iterations) + (r.iterations == 1 ? " iteration" : " iterations");
    // The error the last changes' ratio implies, where they show one below 1.
    const bool known = !std::isnan(r.estimatedError);
    switch (r.outcome) {
    case FixedPointOutcome::Converged:
        said += "\nConverged after " + count +
                (known ? " (estimated error " + rough(r.estimatedError) + ")" : "") + ": " +
                values + ".";
        break;
    case FixedPointOutcome::NotConverged:
        said += "\nNot converged after " + count + " (last change " + rough(r.change) +
                (known ? ", estimated error " + rough(r.estimatedError) : "") + "): " + values +
                ".";
        break;
    case FixedPointOutcome::Diverged:
        said += "\nThe iteration diverges for these equations (after " + count +
                "); try rewriting them or another starting point.";
        break;
    case FixedPointOutcome::Undefined:
        said += "\ng" + std::to_string(r.equation + 1) + " is undefined at the iterate " +
                std::to_string(r.iterations) + " (" + values + "): " + expr::faultText(r.fault) +
                ".";
        break;
    }
    if (r.outcome == FixedPointOutcome::Converged || r.outcome == FixedPointOutcome::NotConverged) {
        // Only a converged iterate is an answer.
        const bool answer = r.outcome == FixedPointOutcome::Converged;
        const double after = contractionFactor(g, r.x);
        if (std::isnan(after))
            said += " A derivative of G is not defined there.";
        else if (after >= 1)
            said += std::string(answer ? "\nAt the answer:" : "\nAt the last iterate:") +
                    " The iteration does not contract here (factor " + rough(after) +
                    "); try rewriting the equations.";
        else
            said += std::string(answer ? " The factor at the answer is "
                                       : " The factor at the last iterate is ") +
                    rough(after) + ".";
    }
    LabelRESULT.setText(said);

    working_ = {};
    forms::TextBox* gs[] = {&Textg1, &Textg2, &Textg3};
    forms::TextBox* x0s[] = {&Textx0, &Texty0, &Textz0};
    std::string startText;
    for (int i = 0; i < unknowns(); ++i) {
        working_.problem.push_back({kNames[i], gs[i]->text()});
        startText += std::string(i ? ", " : "") + x0s[i]->text();
    }
    std::string constants;
    for (const auto& [name, value] : constants_)
        constants += (constants.empty() ? "" : ", ") + name + " = " + num::doubleText(value);
    if (!constants.empty()) working_.problem.push_back({"Constants", constants});
    working_.problem.push_back({"Start", startText});
    working_.problem.push_back({"Tolerance", TextTOL.text()});
    working_.problem.push_back({"Maximum iterations", TextMAX.text()});
    working_.problem.push_back({"Updates", ComboUPDATE.text()});
    working_.answer = said;
    forms::setIterationSteps(working_, TableWORK.columns(), r.work, *tol, "iteration");
    cmdWORKING.setEnabled(true);
}

void frmFIXPOINT::cmdWORKING_Click() {
    forms::showWorking(*this, working_);
}

void startFIXPOINT(forms::App& app) {
    app.form<frmFIXPOINT>().show();
}

} // namespace roots
