#include "linear/double/frmitersol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/failure.h"
#include "common/iterlog.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "linear/double/itersolgrid.h"

namespace linsys {

namespace {

constexpr common::ColorRef kRed = 0x000000FF;
constexpr common::ColorRef kNormal = common::sys::Window;

constexpr double kPitch = 1215;   // one unknown's column: its box and its "x1 +"
constexpr double kRowPitch = 405; // one equation
constexpr double kGridTop = 600;

const char* const kRangeText = "Order should be less than 10 and greater than 0.";
const char* const kRangeTitle = " Value Range Error";

// A residual, a change or an error to two significant digits.
std::string rough(double v) {
    return num::roughText(v);
}

// The value of a box that holds a number, if it is finite.
std::optional<double> finiteValue(const std::string& text) {
    const num::Typed n = num::readTyped(text);
    if (n.ok()) return n.value;
    return std::nullopt;
}

std::string orderText(const std::vector<int>& order) {
    std::string s;
    for (std::size_t i = 0; i < order.size(); ++i)
        s += (i ? ", " : "") + std::to_string(order[i] + 1);
    return s;
}

} // namespace

frmITERSOL::frmITERSOL(forms::App& app) : Form(app, "frmITERSOL") {
    setCaption("Gauss-Seidel");
    setClientSize(4965, 1620);
    setStartPosition(forms::StartPosition::CenterScreen);

    Label1.setGeometry(240, 120, 2550, 195);
    Label1.setText("How many equations do you have : ");
    Label1.setAutoSize(true);
    Text1[0].setGeometry(2880, 120, 255, 285);
    Text1[0].setAccessibleName("order");
    Labelx[0].setGeometry(0, 0, 75, 195);
    Labelx[0].setAutoSize(true);
    Labelx[0].setVisible(false);
    Text3[0].setGeometry(0, 0, 735, 285);
    Text3[0].setVisible(false);
    Text5[0].setGeometry(0, 0, 735, 285);
    Text5[0].setText("0");
    Text5[0].setVisible(false);
    LabelSTART.setText("Starting vector :");
    LabelSTART.setAutoSize(true);
    LabelSTART.setVisible(false);
    LabelTOL.setText("Tolerance :");
    LabelTOL.setAutoSize(true);
    LabelTOL.setVisible(false);
    TextTOL.setText("1E-10");
    TextTOL.setAccessibleName("tolerance");
    TextTOL.setToolTip("Stop when the largest change of a sweep is at most this part of the "
                       "largest unknown");
    TextTOL.setVisible(false);
    LabelMAX.setText("Maximum sweeps :");
    LabelMAX.setAutoSize(true);
    LabelMAX.setVisible(false);
    TextMAX.setText("500");
    TextMAX.setAccessibleName("maximum sweeps");
    TextMAX.setVisible(false);
    cmdINPUT.setGeometry(3720, 120, 1095, 375);
    cmdINPUT.setText("Take Input");
    cmdFIND.setGeometry(3720, 600, 1095, 375);
    cmdFIND.setText("Find");
    cmdFIND.setVisible(false);
    cmdREORDER.setGeometry(4935, 120, 1335, 375);
    cmdREORDER.setText("Reorder Rows");
    cmdREORDER.setVisible(false);
    LabelRESULT.setWordWrap(true);
    LabelRESULT.setVisible(false);
    LabelWORK.setText("Working");
    LabelWORK.setFont({"Times New Roman", 12, false, false});
    LabelWORK.setVisible(false);
    TableWORK.setVisible(false);
    TableWORK.setAccessibleName("working, one row per sweep");

    // Enter presses Take Input, then Find; the answer can be selected and copied; the grid
    // pastes and saves as rows of coefficients with the right-hand side at the end.
    setDefaultButtons({&cmdINPUT, &cmdFIND});
    declareIterGrid(*this, Text1, Text3, Text1[0], cmdINPUT, n);
    LabelRESULT.setSelectable(true);
    setCopyText([this] { return LabelRESULT.visible() ? LabelRESULT.text() : std::string(); });

    answer_.inputs(Text1).inputs(Text3).inputs(Text5).input(TextTOL).input(TextMAX);
    answer_.shownIn(LabelRESULT).shownIn(TableWORK);
    cmdWORKING.setText("Working");
    cmdWORKING.setToolTip("The sweeps, the picture of their changes and Save as PDF (F2)");
    cmdWORKING.setVisible(false);
    cmdWORKING.setEnabled(false);
    answer_.actedOnBy(cmdREORDER, forms::Answer::Button::Hide).onDrop([this] {
        offeredOrder_.clear();
        working_ = {};
        forms::dropWorking(this->app());
    });
    answer_.actedOnBy(cmdWORKING);
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
    cmdWORKING.events.Click = [this] { cmdWORKING_Click(); };

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdREORDER.events.Click = [this] { cmdREORDER_Click(); };
}

void frmITERSOL::cmdINPUT_Click() {
    const std::string t = Text1[0].text();
    if (!num::isNumeric(t)) {
        app().MsgBox("Order should be integer type.", 48, " Type Mismatch Error");
        return;
    }
    std::optional<double> v = finiteValue(t);
    if (!v || *v >= 10 || *v <= 0) {
        app().MsgBox(kRangeText, 48, kRangeTitle);
        return;
    }
    const std::int16_t order = num::integerRounding(std::fabs(*v));
    if (order == 0 || order == 10) {
        app().MsgBox(kRangeText, 48, kRangeTitle);
        return;
    }
    n = order;

    for (int r = 1; r <= n; ++r) {
        const double top = kGridTop + (r - 1) * kRowPitch;
        for (int c = 1; c <= n; ++c) {
            const int k = (r - 1) * n + c;
            const double left = 240 + (c - 1) * kPitch;
            auto& box = Text1.Load(k);
            box.setGeometry(left, top, 735, 285);
            box.setText("");
            box.setAccessibleName("row " + std::to_string(r) + ", x" + std::to_string(c));
            box.setVisible(true);
            auto& x = Labelx.Load(k);
            x.setText("x" + std::to_string(c) + (c == n ? "  =" : " +"));
            x.move(left + 780, top + 45);
            x.setVisible(true);
        }
        auto& rhs = Text3.Load(r);
        rhs.move(240 + n * kPitch + 120, top);
        rhs.setText("");
        rhs.setAccessibleName("row " + std::to_string(r) + ", right-hand side");
        rhs.setVisible(true);
    }
    const double gridBottom = kGridTop + n * kRowPitch;
    LabelSTART.move(240, gridBottom + 120);
    LabelSTART.setVisible(true);
    for (int c = 1; c <= n; ++c) {
        auto& s = Text5.Load(c);
        s.move(240 + (c - 1) * kPitch, gridBottom + 360);
        s.setAccessibleName("starting x" + std::to_string(c));
        s.setVisible(true);
    }
    const double settings = gridBottom + 810;
    LabelTOL.move(240, settings + 45);
    LabelTOL.setVisible(true);
    TextTOL.setGeometry(1320, settings, 975, 285);
    TextTOL.setVisible(true);
    LabelMAX.move(2640, settings + 45);
    LabelMAX.setVisible(true);
    TextMAX.setGeometry(4080, settings, 735, 285);
    TextMAX.setVisible(true);

    const double width = std::max(6615.0, 240 + n * kPitch + 120 + 735 + 240);
    const double resultTop = settings + 480;
    LabelRESULT.setGeometry(240, resultTop, width - 480, 1095);
    LabelRESULT.setVisible(true);
    LabelWORK.setGeometry(240, resultTop + 1215, 2415, 285);
    LabelWORK.setVisible(true);
    TableWORK.setGeometry(240, resultTop + 1560, width - 480, 2535);
    cmdWORKING.setGeometry(width - 240 - 1095, resultTop + 1140, 1095, 375);
    cmdWORKING.setVisible(true);
    std::vector<std::string> columns{"sweep"};
    for (int c = 1; c <= n; ++c)
        columns.push_back("x" + std::to_string(c));
    columns.push_back("change");
    TableWORK.setColumns(columns);
    TableWORK.setVisible(true);

    // The window grows about its centre to hold the grid.
    const double oldWidth = this->width(), oldHeight = this->height();
    setClientSize(width, resultTop + 1560 + 2535 + 240);
    setLeft(left() - (this->width() - oldWidth) / 2);
    setTop(std::max(0.0, top() - (this->height() - oldHeight) / 2));

    Label1.setEnabled(false);
    Text1[0].setEnabled(false);
    cmdINPUT.setEnabled(false);
    cmdINPUT.setVisible(false);
    cmdFIND.move(cmdINPUT.left(), cmdINPUT.top());
    cmdFIND.setVisible(true);
    // The disabled order box gives the focus to the first coefficient, where typing starts.
    Text1[1].setFocus();
}

std::optional<RealSystem> frmITERSOL::ReadGrid(std::vector<double>& start) {
    RealSystem s;
    s.n = n;
    bool bad = false;
    auto read = [&bad](forms::Control& box) {
        std::optional<double> v = finiteValue(box.text());
        box.setBackColor(v ? kNormal : kRed);
        if (!v) bad = true;
        return v.value_or(0);
    };
    for (int k = 1; k <= n * n; ++k)
        s.a.push_back(read(Text1[k]));
    for (int r = 1; r <= n; ++r)
        s.b.push_back(read(Text3[r]));
    start.clear();
    for (int c = 1; c <= n; ++c)
        start.push_back(read(Text5[c]));
    if (bad) {
        app().MsgBox("The RED coloured field(s) needs only integer or fractional number.", 0,
                     "Type Mismatch Error");
        return std::nullopt;
    }
    return s;
}

void frmITERSOL::cmdFIND_Click() {
    answer_.drop();
    std::vector<double> start;
    std::optional<RealSystem> s = ReadGrid(start);
    if (!s) return;
    std::optional<double> tol = finiteValue(TextTOL.text());
    if (!tol || !(*tol > 0 && *tol < 1)) {
        app().MsgBox("The tolerance should be a number greater than 0 and less than 1.", 48,
                     "Input Error");
        return;
    }
    std::optional<double> limit = finiteValue(TextMAX.text());
    if (!limit || *limit < 1 || *limit > 100000 || std::trunc(*limit) != *limit) {
        app().MsgBox("The maximum number of sweeps should be a whole number from 1 to 100000.", 48,
                     "Input Error");
        return;
    }

    const DominanceCheck dominance = checkDominance(*s);
    offeredOrder_ = dominance.kind == Dominance::Reorderable ? dominance.order : std::vector<int>{};
    cmdREORDER.setVisible(!offeredOrder_.empty());
    if (const int zero = zeroDiagonalRow(*s); zero >= 0) {
        std::string text = "The diagonal entry of row " + std::to_string(zero + 1) +
                           " is zero: Gauss-Seidel divides by it.";
        text += offeredOrder_.empty()
                    ? " Write the equations in an order with no zero on the diagonal."
                    : " Reorder Rows puts them in the order " + orderText(offeredOrder_) +
                          ", which is diagonally dominant.";
        app().MsgBox(text, 48, "Zero Diagonal");
        return;
    }
    std::string said;
    switch (dominance.kind) {
    case Dominance::Strict:
        said = "The matrix is strictly diagonally dominant: the iteration converges.";
        break;
    case Dominance::Reorderable:
        said = "The matrix is not strictly diagonally dominant, but it is with its rows in the "
               "order " +
               orderText(offeredOrder_) +
               " (Reorder Rows), where the iteration is sure to converge.";
        break;
    case Dominance::None:
        said = "The matrix is not strictly diagonally dominant in any order of its rows: the "
               "iteration may not converge.";
        break;
    }

    const IterResult r = gaussSeidel(*s, start, *tol, static_cast<int>(*limit));
    TableWORK.setRows(common::workingRows(r.work));
    std::string values;
    for (int i = 0; i < n; ++i)
        values += std::string(i ? ", " : "") + "x" + std::to_string(i + 1) + " = " +
                  num::doubleText(r.x[static_cast<std::size_t>(i)]);
    const std::string sweeps = std::to_string(r.sweeps) + (r.sweeps == 1 ? " sweep" : " sweeps");
    // The error the last changes' ratio implies, where they show one below 1.
    const bool known = !std::isnan(r.estimatedError);
    switch (r.outcome) {
    case Outcome::Converged:
        said += "\nConverged after " + sweeps +
                (known ? " (estimated error " + rough(r.estimatedError) + ")" : "") + ": " +
                values + ".\nResidual max|b - Ax| = " + rough(r.residual) + ".";
        break;
    case Outcome::NotConverged:
        said += "\nNot converged after " + sweeps + " (last change " + rough(r.change) +
                (known ? ", estimated error " + rough(r.estimatedError) : "") + "): " + values +
                ".\nResidual max|b - Ax| = " + rough(r.residual) + ".";
        break;
    case Outcome::Diverged:
        said += "\nDiverged after " + sweeps + ".";
        break;
    }
    LabelRESULT.setText(said);

    working_ = {};
    for (int row = 1; row <= n; ++row) {
        std::string eq;
        for (int c = 1; c <= n; ++c)
            eq += std::string(c > 1 ? " + " : "") + "(" + Text1[(row - 1) * n + c].text() + ")·x" +
                  std::to_string(c);
        working_.problem.push_back(
            {"Equation " + std::to_string(row), eq + " = " + Text3[row].text()});
    }
    std::string startText;
    for (int c = 1; c <= n; ++c)
        startText += std::string(c > 1 ? ", " : "") + Text5[c].text();
    working_.problem.push_back({"Start", startText});
    working_.problem.push_back({"Tolerance", TextTOL.text()});
    working_.problem.push_back({"Maximum sweeps", TextMAX.text()});
    working_.answer = said;
    forms::setIterationSteps(working_, TableWORK.columns(), r.work, *tol, "sweep");
    cmdWORKING.setEnabled(true);

    if (r.outcome == Outcome::Diverged)
        app().MsgBox("The iteration diverges for this system; Gauss Elimination by Pivoting gives "
                     "the direct solution.",
                     48, "Gauss-Seidel");
}

void frmITERSOL::cmdWORKING_Click() {
    forms::showWorking(*this, working_);
}

void frmITERSOL::cmdREORDER_Click() {
    if (offeredOrder_.size() != static_cast<std::size_t>(n)) return;
    // Writing the rows changes the inputs, which drops the answer and the offer with it.
    const std::vector<int> order = offeredOrder_;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> rhs;
    for (int r = 1; r <= n; ++r) {
        std::vector<std::string> row;
        for (int c = 1; c <= n; ++c)
            row.push_back(Text1[(r - 1) * n + c].text());
        rows.push_back(row);
        rhs.push_back(Text3[r].text());
    }
    for (int i = 0; i < n; ++i) {
        const auto from = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
        for (int c = 1; c <= n; ++c)
            Text1[i * n + c].setText(rows[from][static_cast<std::size_t>(c - 1)]);
        Text3[i + 1].setText(rhs[from]);
    }
    LabelRESULT.setText("The equations are now in the order " + orderText(order) +
                        " of before: press Find.");
}

void startITERSOL(forms::App& app) {
    app.form<frmITERSOL>().show();
}

} // namespace linsys
