#include "linear/single/frmpivotsol.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numrules.h"
#include "forms/grid.h"

namespace linsys {

namespace {

constexpr common::ColorRef kRed = 0x000000FF;
constexpr common::ColorRef kNormal = common::sys::Window;

// The design sizes of the whole window, frame and caption included.
constexpr double kDesignHeight = 2025;
constexpr double kDesignWidth = 5085;

const char* const kRangeText = "Order should be less than 10 and greater than 0.";
const char* const kRangeTitle = " Value Range Error";

} // namespace

frmPIVOTSOL::frmPIVOTSOL(forms::App& app) : Form(app, "frmPIVOTSOL") {
    setCaption("Gauss Elimination");
    setClientSize(4965, 1620);
    setStartPosition(forms::StartPosition::CenterScreen);

    Label1.setGeometry(240, 120, 2550, 195);
    Label1.setText("How many equations do you have : ");
    Label1.setAutoSize(true);
    Text1[0].setGeometry(2880, 120, 255, 285);
    Text2[0].setGeometry(3240, 120, 255, 285);
    Text2[0].setVisible(false);
    Text3[0].setGeometry(2880, 480, 255, 285);
    Text3[0].setVisible(false);
    Text4[0].setGeometry(3240, 480, 255, 285);
    Text4[0].setVisible(false);
    Labelx[0].setGeometry(480, 480, 75, 195);
    Labelx[0].setText("x");
    Labelx[0].setAutoSize(true);
    Labelx[0].setVisible(false);
    Label2[0].setGeometry(480, 720, 480, 195);
    Label2[0].setText("a  +  ib");
    Label2[0].setAutoSize(true);
    Label2[0].setVisible(false);
    cmdINPUT.setGeometry(3720, 120, 1095, 375);
    cmdINPUT.setText("Take Input");
    cmdFIND.setGeometry(3720, 600, 1095, 375);
    cmdFIND.setText("Find");
    cmdFIND.setVisible(false);

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    for (auto* set : {&Text1, &Text2, &Text3, &Text4}) {
        set->events.GotFocus = [this, set](int i) {
            if (i != 0) Box_GotFocus((*set)[i]);
        };
        set->events.LostFocus = [this, set](int i) {
            if (i != 0) Box_LostFocus((*set)[i]);
        };
    }

    // Enter in a box presses Take Input, then Find; the grid pastes and saves as rows of
    // re, im pairs with the right-hand side's pair at the end.
    setDefaultButtons({&cmdINPUT, &cmdFIND});
    Text1[0].setAccessibleName("order");
    forms::GridSpec grid;
    grid.rows = [this] { return static_cast<int>(n); };
    grid.columns = [this](int) { return 2 * n + 2; };
    grid.cell = [this](int r, int c) -> forms::Control* {
        if (c < 2 * n) {
            auto& set = c % 2 == 0 ? Text1 : Text2;
            return &set[r * n + c / 2 + 1];
        }
        return &(c == 2 * n ? Text3 : Text4)[r + 1];
    };
    grid.built = [this] { return n > 0; };
    grid.orderBox = &Text1[0];
    grid.buildButton = &cmdINPUT;
    grid.orderFor = [](const forms::Rows& t) {
        for (const auto& row : t)
            if (row.size() != 2 * t.size() + 2) return std::string();
        return std::to_string(t.size());
    };
    grid.fileName = "equations.csv";
    declareGrid(std::move(grid));

    pivot.ZeroDivisor = [this] {
        this->app().MsgBox("Denominator is zero!", 48, "Undefined Operation");
    };
    // F2: the elimination behind the solution in the Working window; no control is added.
    setKeyAction(forms::Key::Working, [this] { showWorking(); });
}

void frmPIVOTSOL::cmdINPUT_Click() {
    steps_ = {};
    forms::dropWorking(app());
    const std::string t = Text1[0].text();
    if (!num::isNumeric(t)) {
        app().MsgBox("Order should be integer type.", 48, " Type Mismatch Error");
        return;
    }
    // A number beyond the Double range is infinite here, and refused by the range message.
    const double v = num::rangedValue(t);
    if (v >= 10 || v <= 0) {
        app().MsgBox(kRangeText, 48, kRangeTitle);
        return;
    }
    const std::int16_t order = num::integerRounding(std::fabs(num::textValue(t)));
    if (order == 0 || order == 10) {
        app().MsgBox(kRangeText, 48, kRangeTitle);
        return;
    }
    n = order;

    Label2[0].setVisible(true);
    for (int i = 1; i <= n - 1; ++i) {
        auto& heading = Label2.Load(i);
        heading.setLeft(Label2[i - 1].left() + 900);
        heading.setVisible(true);
    }
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const int k = (r - 1) * n + c;
            const double left = 900.0 * c - 500;
            auto& re = Text1.Load(k);
            const std::string cell = "row " + std::to_string(r) + ", x" + std::to_string(c);
            re.setAccessibleName(cell + ", real part");
            re.setText("");
            re.setVisible(true);
            re.move(left, 700.0 * r + 300);
            auto& im = Text2.Load(k);
            im.setAccessibleName(cell + ", imaginary part");
            im.setText("");
            im.setVisible(true);
            im.move(left + re.width() + 50, 700.0 * r + 300);
            auto& x = Labelx.Load(k);
            x.setText("x" + std::to_string(c) + (c == n ? "   = " : "+"));
            x.setVisible(true);
            x.move(left + re.width() + im.width() + 100, 700.0 * r + 350);
        }
        const auto& last = Labelx[r * n];
        auto& re = Text3.Load(r);
        const std::string rhs = "row " + std::to_string(r) + ", right-hand side";
        re.setAccessibleName(rhs + ", real part");
        re.setText("");
        re.setVisible(true);
        re.move(last.left() + last.width() + 100, 700.0 * r + 300);
        auto& im = Text4.Load(r);
        im.setAccessibleName(rhs + ", imaginary part");
        im.setText("");
        im.setVisible(true);
        im.move(re.left() + 50 + re.width(), 700.0 * r + 300);
    }
    auto& rhsHeading = Label2.Load(n);
    rhsHeading.move(Text3[n].left(), Label2[0].top());
    rhsHeading.setVisible(true);

    // The window grows evenly up and down, and left and right, around the grid.
    const std::int16_t h = num::add16(num::add16(num::mul16(700, n), 915), 600);
    if (h > kDesignHeight) {
        setHeight(h);
        setTop(top() - (h - kDesignHeight) / 2);
    }
    const double w = num::toSingle(Text4[n].left() + Text4[n].width() + 500);
    if (w > kDesignWidth) {
        setWidth(w);
        setLeft(left() - (w - kDesignWidth) / 2);
    }

    Label1.setEnabled(false);
    Text1[0].setEnabled(false);
    cmdINPUT.setEnabled(false);
    // Find takes its place; the disabled button is hidden so that Find alone receives clicks.
    cmdINPUT.setVisible(false);
    cmdFIND.move(cmdINPUT.left(), cmdINPUT.top());
    cmdFIND.setVisible(true);
}

bool frmPIVOTSOL::ValidateFields() {
    bool bad = false;
    auto check = [&bad](forms::Control& box) {
        if (!num::isNumeric(box.text())) {
            box.setBackColor(kRed);
            bad = true;
        }
    };
    for (int k = 1; k <= n * n; ++k) {
        check(Text1[k]);
        check(Text2[k]);
    }
    for (int r = 1; r <= n; ++r) {
        check(Text3[r]);
        check(Text4[r]);
    }
    if (bad)
        app().MsgBox("The RED coloured field(s) needs only integer or fractional number.", 0,
                     "Type Mismatch Error");
    return !bad;
}

void frmPIVOTSOL::cmdFIND_Click() {
    steps_ = {};
    forms::dropWorking(app());
    if (!ValidateFields()) return;
    // A division that failed in an earlier Find must not silence this one.
    pivot.DivFailed = false;
    // A value beyond the Single range is the overflow failure here, before anything is solved.
    auto read = [](const forms::Control& box) { return num::toSingle(num::textValue(box.text())); };
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const int k = (r - 1) * n + c;
            pivot.Coef[r][c].Re = read(Text1[k]);
            pivot.Coef[r][c].Im = read(Text2[k]);
        }
    }
    for (int r = 1; r <= n; ++r) {
        pivot.Rhs[r].Re = read(Text3[r]);
        pivot.Rhs[r].Im = read(Text4[r]);
    }
    // Filled as the elimination goes; a failure on the way leaves it empty.
    common::StepTable working;
    pivot.Working = &working;
    struct Unset {
        PivotSolver& p;
        ~Unset() { p.Working = nullptr; }
    } unset{pivot};
    pivot.SolveSystem(n);
    steps_ = std::move(working);
    working_ = {};
    for (int r = 1; r <= n; ++r) {
        std::string eq;
        for (int c = 1; c <= n; ++c) {
            const int k = (r - 1) * n + c;
            eq += std::string(c > 1 ? " + " : "") + "(" + Text1[k].text() + " + i" +
                  Text2[k].text() + ")·x" + std::to_string(c);
        }
        working_.problem.push_back({"Equation " + std::to_string(r),
                                    eq + " = " + Text3[r].text() + " + i" + Text4[r].text()});
    }
    if (pivot.DivFailed) {
        working_.answer = "Denominator is zero!";
        return;
    }
    const std::string said = pivot.ResultText(n);
    // The message's lines without the blank ones between them.
    for (std::size_t at = 0; at < said.size();) {
        const std::size_t end = std::min(said.find("\r\n", at), said.size());
        if (end > at)
            working_.answer += (working_.answer.empty() ? "" : "\n") + said.substr(at, end - at);
        at = end + 2;
    }
    app().MsgBox(said, 0, "Solution");
}

void frmPIVOTSOL::showWorking() {
    forms::WorkingPage page = working_;
    page.steps = steps_;
    forms::showWorking(*this, std::move(page));
}

void frmPIVOTSOL::Box_GotFocus(forms::Control& box) {
    box.setLeft(box.left() - 500.0 / 2);
    box.setBackColor(common::kLightBlue);
    box.setWidth(box.width() + 500);
    box.setTop(box.top() + box.height() + 20);
}

void frmPIVOTSOL::Box_LostFocus(forms::Control& box) {
    box.setLeft(box.left() + 500.0 / 2);
    box.setBackColor(kNormal);
    box.setWidth(box.width() - 500);
    box.setTop(box.top() - box.height() - 20);
}

void startPIVOTSOL(forms::App& app) {
    app.form<frmPIVOTSOL>().show();
}

} // namespace linsys
