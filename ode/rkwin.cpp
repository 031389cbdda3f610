#include "ode/rkwin.h"

#include "common/failure.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "expr/typedtext.h"
#include "ode/rk4.h"

#include <cmath>

namespace ode {

namespace {

const expr::Dialect kDialect = expr::typedDialect("xy");
constexpr common::ColorRef kStopColor = 0x000000C0; // dark red
constexpr common::ColorRef kHalfColor = 0x00008000; // dark green

// A box's number by the number rules; on failure the message has been shown.
bool boxValue(forms::App& app, const std::string& text, const std::string& what, double& v) {
    const num::Typed n = num::readTyped(text);
    if (n.kind == num::Typed::Beyond) {
        app.MsgBox(what + " is too large for a Double.", 48, "Value Range Error");
        return false;
    }
    if (!n.ok()) {
        app.MsgBox(what + " is empty or not a number.", 48, "Type Mismatch Error");
        return false;
    }
    v = n.value;
    return true;
}

bool blank(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

frmRKSTEP::frmRKSTEP(forms::App& app) : Form(app, "frmRKSTEP") {
    setCaption("RK4 Method");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(9600, 7560);
    setStartPosition(forms::StartPosition::CenterScreen);

    Labelfx.setGeometry(120, 165, 600, 255);
    Labelfx.setText("y' =");
    Textfx.setGeometry(720, 120, 5160, 315);
    Textfx.setToolTip("f(x, y) in the suite's notation, for example -2*x*y or x+y^2; press Help "
                      "for the rules");
    cmdSOLVE.setGeometry(6000, 90, 1020, 375);
    cmdSOLVE.setText("Solve");
    cmdERR.setGeometry(7080, 90, 1200, 375);
    cmdERR.setText("Error (h/2)");
    cmdERR.setToolTip("Solve again with half the step: the difference estimates the error");
    cmdERR.setEnabled(false);
    cmdHELP.setGeometry(8340, 90, 1020, 375);
    cmdHELP.setText("Help");

    const struct {
        forms::Label* label;
        const char* caption;
        forms::TextBox* box;
        double left, labelWidth;
    } row[] = {
        {&LabelX0, "x0", &TextX0, 120, 360},         {&LabelY0, "y0", &TextY0, 1680, 360},
        {&LabelXEND, "end x", &TextXEND, 3240, 600}, {&LabelH, "step h", &TextH, 5040, 720},
        {&LabelN, "or steps n", &TextN, 6960, 1080},
    };
    for (const auto& r : row) {
        r.label->setGeometry(r.left, 645, r.labelWidth, 255);
        r.label->setText(r.caption);
        r.box->setGeometry(r.left + r.labelWidth, 600, 1080, 315);
    }
    TextN.setToolTip("The number of steps (1 to 1000000); used instead of h when given");

    LabelRESULT.setGeometry(120, 1080, 9360, 540);
    LabelRESULT.setWordWrap(true);
    LabelRESULT.setFont({"MS Sans Serif", 10, true, false});
    PlotY.setGeometry(120, 1680, 5640, 5280);
    PlotY.setAxisTitles("x", "y");
    PlotY.setLegendVisible(false);
    TableXY.setGeometry(5880, 1680, 3600, 5280);
    TableXY.setColumns({"step", "x", "y"});
    TableXY.setToolTip("Ctrl+C copies the table as tab-separated text");
    cmdWORKING.setGeometry(120, 7020, 1095, 375);
    cmdWORKING.setText("Working");
    cmdWORKING.setToolTip("The stages k1 to k4 of each step, the picture and Save as PDF (F2)");
    cmdWORKING.setEnabled(false);
    LabelROWS.setGeometry(1335, 7110, 4425, 255);
    cmdRESET.setGeometry(5880, 7020, 1095, 375);
    cmdRESET.setText("Reset View");
    cmdPNG.setGeometry(7020, 7020, 1095, 375);
    cmdPNG.setText("Export PNG");
    cmdSVG.setGeometry(8160, 7020, 1095, 375);
    cmdSVG.setText("Export SVG");

    // Enter in any box solves, as the window's siblings press their compute button.
    setDefaultButtons({&cmdSOLVE});
    // Ctrl+C copies the table, with its header line, as tab-separated rows; a focused table with
    // rows selected copies only those.
    setCopyText([this] { return TableXY.rowCount() ? TableXY.copyText(true) : std::string(); });

    for (forms::Control* c : {&Textfx, &TextX0, &TextY0, &TextXEND, &TextH, &TextN})
        answer_.input(*c);
    answer_.shownIn(LabelRESULT).shownIn(PlotY).shownIn(TableXY).shownIn(LabelROWS);
    answer_.actedOnBy(cmdERR).actedOnBy(cmdWORKING).onDrop([this] {
        solved_.reset();
        work_.reset();
        forms::dropWorking(this->app());
    });
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
    cmdWORKING.events.Click = [this] { cmdWORKING_Click(); };

    cmdSOLVE.events.Click = [this] { cmdSOLVE_Click(); };
    cmdERR.events.Click = [this] { cmdERR_Click(); };
    cmdHELP.events.Click = [this] { cmdHELP_Click(); };
    cmdRESET.events.Click = [this] { PlotY.resetView(); };
    cmdPNG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Png); };
    cmdSVG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Svg); };
}

void frmRKSTEP::cmdSOLVE_Click() {
    answer_.drop();
    // One character as the user sees it, in any script: a letter is one constant.
    const expr::TypedText read = expr::readTyped(Textfx.text());
    if (read.refusal) {
        app().MsgBox("Error in f(x, y) at " + read.describe(*read.refusal, kDialect.variables), 48,
                     "Error In Expression");
        return;
    }
    const std::string& text = read.text;
    if (text.empty()) {
        app().MsgBox("Type f(x, y), the right-hand side of y' = f(x, y).", 48,
                     "Error In Expression");
        return;
    }
    // The form is checked before any constant is asked for: its errors do not depend on them.
    const std::string letters = expr::constantsNeeded(text, kDialect);
    {
        std::vector<double> ones(letters.size(), 1.0);
        expr::CompileResult trial = expr::compile(text, kDialect, ones);
        if (!trial.ok) {
            app().MsgBox("Error in f(x, y) = " + read.shown() + " at " +
                             read.describe(trial.error, kDialect.variables),
                         48, "Error In Expression");
            return;
        }
    }
    double x0 = 0, y0 = 0, xEnd = 0;
    if (!boxValue(app(), TextX0.text(), "x0", x0) || !boxValue(app(), TextY0.text(), "y0", y0) ||
        !boxValue(app(), TextXEND.text(), "The end x", xEnd))
        return;
    if (xEnd == x0) {
        app().MsgBox("The end x must differ from x0.", 48, "Value Range Error");
        return;
    }
    if (!std::isfinite(xEnd - x0)) {
        app().MsgBox("x0 and the end x are too far apart for Double arithmetic.", 48,
                     "Value Range Error");
        return;
    }
    long long n = 0;
    const std::string limit = "The number of steps must be a whole number from 1 to " +
                              num::doubleText(static_cast<double>(kMaxSteps)) + ".";
    if (!blank(TextN.text())) {
        double count = 0;
        if (!boxValue(app(), TextN.text(), "The number of steps n", count)) return;
        if (!(count >= 1 && count <= static_cast<double>(kMaxSteps)) ||
            std::floor(count) != count) {
            app().MsgBox(limit, 48, "Value Range Error");
            return;
        }
        n = static_cast<long long>(count);
    } else if (!blank(TextH.text())) {
        double h = 0;
        if (!boxValue(app(), TextH.text(), "The step h", h)) return;
        if (h == 0) {
            app().MsgBox("The step h must not be 0.", 48, "Value Range Error");
            return;
        }
        n = stepsFor(x0, xEnd, h);
        if (n == 0) {
            app().MsgBox("The step h is too small: it would take more than " +
                             num::doubleText(static_cast<double>(kMaxSteps)) + " steps.",
                         48, "Value Range Error");
            return;
        }
    } else {
        app().MsgBox("Give the step h or the number of steps n.", 48, "Type Mismatch Error");
        return;
    }

    std::vector<double> values;
    for (char ch : letters) {
        const std::string c = read.letter(ch);
        const std::string answer = app().InputBox(
            "Enter the value of '" + c +
                "'. You should input an integer or fraction number, otherwise you will get an "
                "error.",
            "Give Input");
        if (blank(answer)) return; // cancelled
        double v = 0;
        if (!boxValue(app(), answer, "The value of '" + c + "'", v)) return;
        values.push_back(v);
    }
    expr::CompileResult f = expr::compile(text, kDialect, values);
    if (!f.ok) return; // the trial compile above saw the same form

    Run run = solve(f.program, x0, y0, xEnd, n);

    std::vector<std::vector<std::string>> rows;
    std::vector<double> xs, ys;
    rows.reserve(run.rows.size());
    for (const Row& r : run.rows) {
        rows.push_back({std::to_string(r.step), num::doubleText(r.x), num::doubleText(r.y)});
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
    TableXY.setRows(rows);
    PlotY.clearSeries();
    PlotY.setTitle("y' = " + read.shown());
    PlotY.addSeries({"y(x)", forms::PlotSeries::Style::Line, kCurveColor, xs, ys});
    PlotY.resetView();
    const long long shown = static_cast<long long>(run.rows.size());
    LabelROWS.setText(run.stride > 1
                          ? "The table shows the first and last " + std::to_string(kEdgeRows) +
                                " steps and one step in " + std::to_string(run.stride) +
                                " between (" + std::to_string(shown) + " rows)."
                          : "");

    const double h = (xEnd - x0) / static_cast<double>(n);
    Work work;
    work.problem.push_back({"f(x, y)", read.shown()});
    for (std::size_t i = 0; i < letters.size(); ++i)
        work.problem.push_back({read.letter(letters[i]), num::doubleText(values[i])});
    work.problem.push_back({"x0", TextX0.text()});
    work.problem.push_back({"y0", TextY0.text()});
    work.problem.push_back({"End x", TextXEND.text()});
    work.problem.push_back(
        {"Steps", num::counted(n, "step", "steps") + " of h = " + num::doubleText(h)});
    work.title = "y' = " + read.shown();
    const bool done = run.kind == Run::Done;
    const std::string stopped = done ? std::string() : stopText(run);
    work.run = std::move(run);
    work_ = std::move(work);
    cmdWORKING.setEnabled(true);
    if (!done) {
        LabelRESULT.setForeColor(kStopColor);
        LabelRESULT.setText(stopped);
        forms::refreshWorking(*this, workingPage());
        return;
    }
    const std::string answer =
        "y(" + num::doubleText(xEnd) + ") = " + num::doubleText(work_->run.y) + " (" +
        num::counted(n, "step", "steps") + " of h = " + num::doubleText(h) + ")";
    LabelRESULT.setForeColor(common::sys::WindowText);
    LabelRESULT.setText(answer);
    solved_ = Solved{std::move(f.program), x0, y0, xEnd, n, work_->run.y, answer};
    cmdERR.setEnabled(2 * n <= kMaxSteps);
    forms::refreshWorking(*this, workingPage());
}

void frmRKSTEP::cmdERR_Click() {
    if (!solved_) return;
    const Solved& s = *solved_;
    const Run half = solve(s.f, s.x0, s.y0, s.xEnd, 2 * s.n);
    if (work_) work_->half = half.rows;
    if (half.kind != Run::Done)
        LabelRESULT.setText(s.answer + ". The run with h/2 stops: " + stopText(half));
    else
        LabelRESULT.setText(s.answer + "; with h/2, y = " + num::doubleText(half.y) +
                            ": estimated error " +
                            num::roughText(std::fabs(richardson(s.y, half.y))));
    forms::refreshWorking(*this, workingPage());
}

void frmRKSTEP::cmdWORKING_Click() {
    forms::showWorking(*this, workingPage());
}

forms::WorkingPage frmRKSTEP::workingPage() const {
    forms::WorkingPage page;
    if (!work_) return page;
    const Work& w = *work_;
    page.problem = w.problem;
    page.answer = LabelRESULT.text();
    page.steps.columns = {"step", "x", "y", "k1", "k2", "k3", "k4"};
    for (const Row& r : w.run.rows) {
        if (r.step == 0) {
            page.steps.rows.push_back(
                {"0", num::doubleText(r.x), num::doubleText(r.y), "", "", "", ""});
            continue;
        }
        page.steps.rows.push_back({std::to_string(r.step), num::doubleText(r.x),
                                   num::doubleText(r.y), num::doubleText(r.k1),
                                   num::doubleText(r.k2), num::doubleText(r.k3),
                                   num::doubleText(r.k4)});
    }
    page.steps.note = "Each row: the stages of the step that reached it, y = y(prev) + h/6 (k1 + "
                      "2 k2 + 2 k3 + k4).";
    if (w.run.stride > 1)
        page.steps.note += " The run kept the first and last " + std::to_string(kEdgeRows) +
                           " steps and one step in " + std::to_string(w.run.stride) + " between.";

    forms::WorkingPage::Picture pic;
    pic.title = w.title;
    pic.xTitle = "x";
    pic.yTitle = "y";
    forms::PlotSeries y{"y(x)", forms::PlotSeries::Style::Line, kCurveColor, {}, {}};
    for (const Row& r : w.run.rows) {
        y.xs.push_back(r.x);
        y.ys.push_back(r.y);
    }
    pic.series.push_back(std::move(y));
    if (!w.half.empty()) {
        forms::PlotSeries half{"y(x), h/2", forms::PlotSeries::Style::Points, kHalfColor, {}, {}};
        for (const Row& r : w.half) {
            half.xs.push_back(r.x);
            half.ys.push_back(r.y);
        }
        pic.series.push_back(std::move(half));
    }
    pic.legend = !w.half.empty();
    page.picture = std::move(pic);
    return page;
}

void frmRKSTEP::cmdHELP_Click() {
    app().MsgBox(
        "Write f(x, y) with x and y, numbers such as 2, 0.5 or 1.5E-3, the operators + - * / ^ "
        "and brackets, and sin, cos, tan, log (base 10), ln, exp and mod (modulus): for example "
        "-2*x*y or x+y^2. Any other letter is a constant whose value you are asked for.\n\n"
        "Give x0, y0 and the end x, and the step h or the number of steps n (at most " +
            num::doubleText(static_cast<double>(kMaxSteps)) +
            "; n is used when both are given). Error (h/2) solves again with half the step and "
            "estimates the error of y at the end from the difference.",
        64, "RK4 Method - Help");
}

// Through the file dialog into the user's Pictures folder, as the suite's other plots export.
void frmRKSTEP::cmdEXPORT_Click(forms::ImageFormat format) {
    forms::exportPlotDialog(app(), PlotY, format, "rk4");
}

void startRKSTEP(forms::App& app) {
    app.form<frmRKSTEP>().show();
}

} // namespace ode
