#include "linear/single/frmdeterminant.h"

#include <cmath>
#include <string>

#include "common/numrules.h"
#include "forms/grid.h"
#include "linear/single/determinant.h"

namespace linsys {

namespace {

// The window's outer height as designed (client 960 plus frame and caption); a taller grid
// grows the window evenly up and down from it.
constexpr double kDesignHeight = 1365;
// Space kept right of the last column when the window widens for the grid, in twips.
constexpr double kRightMargin = 500;

} // namespace

Determinant::Determinant(forms::App& app) : Form(app, "Determinant") {
    setCaption("Determinant");
    setClientSize(7080, 960);
    setStartPosition(forms::StartPosition::CenterScreen);

    Label1.setGeometry(120, 120, 3015, 255);
    Label1.setText("Enter the order of the determinant");

    ComboORDER.setGeometry(3240, 120, 615, 315);
    for (int i = 1; i <= kMaxDeterminantOrder; ++i)
        ComboORDER.addItem(std::to_string(i));
    ComboORDER.setToolTip("Input the ORDER of the determinant.");

    cmdINPUT.setGeometry(4080, 120, 1350, 375);
    cmdINPUT.setText("Take Input");
    cmdINPUT.setToolTip("Press to input the determinant.");

    Text1[0].setGeometry(4200, 120, 615, 285);
    Text1[0].setVisible(false);

    cmdFIND.setGeometry(5640, 120, 1350, 375);
    cmdFIND.setText("Find Determinant");
    cmdFIND.setToolTip("Find the determinant");
    cmdFIND.setVisible(false);

    cmdEXIT.setGeometry(4080, 120, 1455, 375);
    cmdEXIT.setText("Exit");
    cmdEXIT.setToolTip("Press to exit");
    cmdEXIT.setVisible(false);

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdEXIT.events.Click = [this] { cmdEXIT_Click(); };
    // F2: the elimination behind the value in the Working window; no control is added.
    setKeyAction(forms::Key::Working, [this] { showWorking(); });

    // Enter in a box presses Take Input, then Find Determinant; the grid pastes and saves as
    // its rows.
    setDefaultButtons({&cmdINPUT, &cmdFIND});
    ComboORDER.setAccessibleName("order");
    forms::GridSpec grid;
    grid.built = [this] { return !cmdINPUT.enabled(); };
    grid.rows = [this] { return gridOrder(); };
    grid.columns = [this](int) { return gridOrder(); };
    grid.cell = forms::cellsOf(Text1, [this](int r, int c) { return r * gridOrder() + c + 1; });
    grid.orderBox = &ComboORDER;
    grid.buildButton = &cmdINPUT;
    grid.orderFor = [](const forms::Rows& t) {
        for (const auto& row : t)
            if (row.size() != t.size()) return std::string();
        return std::to_string(t.size());
    };
    grid.fileName = "determinant.csv";
    declareGrid(std::move(grid));
}

int Determinant::gridOrder() const {
    return cmdINPUT.enabled() ? 0 : num::integerRounding(Text1[0].text());
}

void Determinant::cmdINPUT_Click() {
    steps_ = {};
    forms::dropWorking(app());
    const std::string t = ComboORDER.text();
    if (!num::isNumeric(t)) {
        app().MsgBox("Order of the determinant should be integer type.", 48,
                     " Type Mismatch Error");
        return;
    }
    // A number beyond the Double range is infinite here, and refused by the range message.
    const double v = num::rangedValue(t);
    if (std::fabs(v) > kMaxDeterminantOrder) {
        app().MsgBox("Order should be less than 16.", 48, " Value Range Error");
        return;
    }
    // A negative order is taken by its magnitude; the hidden box keeps it for every Find.
    Text1[0].setText(num::doubleText(std::fabs(v)));
    const int n = num::integerRounding(Text1[0].text());

    const float h = num::toSingle((Text1[0].height() + 700) * n + 500);
    setHeight(h);
    if (h > kDesignHeight) setTop(top() - (h - kDesignHeight) / 2);

    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            auto& box = Text1.Load((i - 1) * n + j);
            box.setAccessibleName("row " + std::to_string(i) + ", column " + std::to_string(j));
            box.setText("");
            box.setVisible(true);
            box.move(900.0 * j - 500, 700.0 * i);
        }
    }

    // From order 8 up the last columns would lie beyond the right edge, out of reach: widen
    // the window to hold them, growing evenly to both sides.
    if (n > 0) {
        const auto& last = Text1[n];
        const float w = num::toSingle(last.left() + last.width() + kRightMargin);
        if (w > width()) {
            const double growth = w - width();
            setWidth(w);
            setLeft(left() - growth / 2);
        }
    }

    cmdFIND.setVisible(true);
    ComboORDER.setEnabled(false);
    Label1.setEnabled(false);
    cmdINPUT.setEnabled(false);
}

void Determinant::cmdFIND_Click() {
    steps_ = {};
    forms::dropWorking(app());
    const int n = num::integerRounding(Text1[0].text());
    for (int k = 1; k <= n * n; ++k) {
        if (!num::isNumeric(Text1[k].text())) {
            app().MsgBox("Empty field(s)or required integer type! Please fillup all the boxes "
                         "with integer.",
                         48, "Error");
            return;
        }
    }
    DeterminantMatrix Mat{};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            Mat[i][j] = num::toSingle(num::strictValue(Text1[(i - 1) * n + j].text()));
    common::StepTable working;
    const DeterminantResult result = eliminateDeterminant(Mat, n, &working);
    steps_ = std::move(working);
    std::string typed;
    for (int i = 1; i <= n; ++i) {
        typed += i > 1 ? "; " : "(";
        for (int j = 1; j <= n; ++j)
            typed += (j > 1 ? " " : "") + Text1[(i - 1) * n + j].text();
    }
    working_ = {};
    working_.problem.push_back({"Matrix", n > 0 ? typed + ")" : "()"});
    working_.answer = "The determinant is = " + num::doubleText(result.Det);
    app().MsgBox(working_.answer, 0, "Result");
    cmdEXIT.setVisible(true);
}

void Determinant::showWorking() {
    forms::WorkingPage page = working_;
    page.steps = steps_;
    forms::showWorking(*this, std::move(page));
}

void Determinant::cmdEXIT_Click() {
    app().End();
}

void startDeterminant(forms::App& app) {
    app.form<Determinant>().show();
}

} // namespace linsys
