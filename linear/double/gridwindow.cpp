#include "linear/double/gridwindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "common/failure.h"
#include "common/numrules.h"
#include "forms/grid.h"
#include "linear/double/matrixsteps.h"

namespace matrix {

namespace {

// The layout in twips. The size rows stand as Determinant's order row does; the grids below.
constexpr double kRowStep = 420;      // between size rows
constexpr double kInputStepX = 1080;  // between the columns of an input grid
constexpr double kResultStepX = 2040; // the result's boxes are wide enough for double text
constexpr double kStepY = 405;        // between the rows of a grid
constexpr double kMargin = 240;       // around and between grids inside the picture
constexpr double kHeaderGap = 330;    // from a grid's header down to its first row
constexpr double kLineStep = 330;     // between the lines under the result
// Room the window leaves at the screen's bottom edge for a panel.
constexpr double kScreenBottomRoom = 600;

const char* const kFieldTitle = "Type Mismatch Error";
const char* const kRangeTitle = " Value Range Error";
const char* const kBeyond = " is beyond the Double range (about 1.8E+308).";

std::string cellName(int row, int col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

} // namespace

frmMatrix::frmMatrix(forms::App& app, std::string name, const std::string& caption, Operation op)
    : Form(app, std::move(name)), op_(op) {
    setCaption(caption);
    setStartPosition(forms::StartPosition::CenterScreen);
    grids_[0] = {&Text1, "A"};
    grids_[1] = {&Text2, "B"};
    grids_[2] = {&Text3, "result"};

    const bool inverting = op == Operation::Inversion;
    const int sizeRows = inverting ? 1 : 3;
    designClientWidth_ = inverting ? 8640 : 7080;
    headerHeight_ = inverting ? 960 : 120 + kRowStep * sizeRows + 120;
    setClientSize(designClientWidth_, headerHeight_);

    Label1[0].setGeometry(120, 120, 3015, 255);
    for (int r = 1; r < sizeRows; ++r) {
        auto& l = Label1.Load(r);
        l.setTop(120 + kRowStep * r);
        l.setVisible(true);
    }
    forms::ComboBox* combos[] = {&ComboROWS, &ComboINNER, &ComboCOLS, &ComboOP};
    for (auto* c : combos) {
        c->setGeometry(3240, 120, 615, 315);
        c->setVisible(false);
    }
    auto sizeBox = [](forms::ComboBox& c, int row, int most, const std::string& tip) {
        c.setTop(120 + kRowStep * row);
        for (int i = 1; i <= most; ++i)
            c.addItem(std::to_string(i));
        c.setToolTip(tip);
        c.setVisible(true);
    };
    switch (op) {
    case Operation::Addition:
        Label1[0].setText("Number of rows of A and B");
        Label1[1].setText("Number of columns of A and B");
        Label1[2].setText("Operation");
        sizeBox(ComboROWS, 0, kMaxSize, "Input the number of ROWS of A and B.");
        sizeBox(ComboCOLS, 1, kMaxSize, "Input the number of COLUMNS of A and B.");
        ComboOP.setGeometry(3240, 120 + kRowStep * 2, 975, 315);
        ComboOP.addItem("A + B");
        ComboOP.addItem("A - B");
        ComboOP.setListIndex(0);
        ComboOP.setToolTip("Add B to A or take B from A.");
        ComboOP.setVisible(true);
        break;
    case Operation::Multiplication:
        Label1[0].setText("Number of rows of A");
        Label1[1].setText("Columns of A = rows of B");
        Label1[2].setText("Number of columns of B");
        sizeBox(ComboROWS, 0, kMaxSize, "Input the number of ROWS of A.");
        sizeBox(ComboINNER, 1, kMaxSize, "Input the number of COLUMNS of A, which B has as ROWS.");
        sizeBox(ComboCOLS, 2, kMaxSize, "Input the number of COLUMNS of B.");
        break;
    case Operation::Inversion:
        Label1[0].setText("Enter the order of the matrix");
        sizeBox(ComboROWS, 0, kMaxOrder, "Input the ORDER of the matrix.");
        break;
    }

    cmdINPUT.setGeometry(4080, 120, 1350, 375);
    cmdINPUT.setText("Take Input");
    cmdINPUT.setToolTip(inverting ? "Press to input the matrix." : "Press to input the matrices.");

    cmdFIND.setGeometry(5640, 120, 1350, 375);
    cmdFIND.setText(op == Operation::Addition         ? "Find Result"
                    : op == Operation::Multiplication ? "Find Product"
                                                      : "Find Inverse");
    cmdFIND.setToolTip(op == Operation::Addition         ? "Find A + B or A - B"
                       : op == Operation::Multiplication ? "Find the product A × B"
                                                         : "Find the inverse of A");
    cmdFIND.setVisible(false);

    cmdCHECK.setGeometry(7200, 120, 1335, 375);
    cmdCHECK.setText("Check");
    cmdCHECK.setToolTip("Show the largest entry of |A × inverse - I|");
    cmdCHECK.setVisible(false);

    // Under Find, in the header of every program of the window.
    cmdWORKING.setGeometry(5640, 540, 1350, 375);
    cmdWORKING.setText("Working");
    cmdWORKING.setToolTip(inverting ? "The elimination steps of the inverse and Save as PDF (F2)"
                                    : "How each entry was computed and Save as PDF (F2)");
    cmdWORKING.setVisible(false);
    cmdWORKING.setEnabled(false);

    cmdEXIT.setGeometry(4080, 120, 1455, 375);
    cmdEXIT.setText("Exit");
    cmdEXIT.setToolTip("Press to exit");
    cmdEXIT.setVisible(false);

    picGRID.setScrolls(true);
    picGRID.setGeometry(0, headerHeight_, designClientWidth_, 0);
    picGRID.setVisible(false);
    for (forms::Label* h : {&LabelA, &LabelB, &LabelR}) {
        h->setContainer(&picGRID);
        h->setFontBold(true);
        h->setGeometry(kMargin, kMargin, 1935, 255);
        h->setVisible(false);
    }
    LabelA.setText("A");
    LabelB.setText("B");
    LabelR.setText(op == Operation::Addition         ? "A + B"
                   : op == Operation::Multiplication ? "A × B"
                                                     : "Inverse of A");

    Text1[0].setGeometry(kMargin, kMargin, 975, 285);
    Text1[0].setVisible(false);
    Text2[0].setGeometry(kMargin, kMargin, 975, 285);
    Text2[0].setVisible(false);
    Text3[0].setGeometry(kMargin, kMargin, 1935, 285);
    Text3[0].setLocked(true);
    Text3[0].setVisible(false);

    // The lines under an inverse can be selected and copied, as every result line.
    for (forms::Label* l : {&LabelDET, &LabelWARN, &LabelCHECK}) {
        l->setGeometry(kMargin, kMargin, 45, 195);
        l->setAutoSize(true);
        l->setSelectable(true);
        l->setVisible(false);
    }

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdCHECK.events.Click = [this] { cmdCHECK_Click(); };
    cmdEXIT.events.Click = [this] { cmdEXIT_Click(); };
    setDefaultButtons({&cmdINPUT, &cmdFIND});
    declareInputGrid(1);
    if (!inverting) declareInputGrid(2);
    // Ctrl+C with nothing selected copies the grid of the focused box whole; anywhere else the
    // result, and, where the focus is not in the result grid, the lines shown under it too.
    setCopyText([this] {
        for (int g = 1; g <= 3; ++g)
            if (holds(g, focused())) return g < 3 || haveResult_ ? gridText(g) : std::string();
        if (!haveResult_) return std::string();
        std::string text = gridText(3);
        for (const forms::Label* l : {&LabelDET, &LabelWARN, &LabelCHECK})
            if (l->visible() && !l->text().empty()) text += l->text() + "\n";
        return text;
    });
    // A result no longer stands once an entry it came from changes.
    answer_.inputs(Text1).inputs(Text2).input(ComboOP).shownIn(Text3);
    for (forms::Label* l : {&LabelDET, &LabelWARN, &LabelCHECK})
        answer_.shownIn(*l, forms::Answer::Off::Hide);
    answer_.actedOnBy(cmdCHECK, forms::Answer::Button::Hide).actedOnBy(cmdWORKING).onDrop([this] {
        haveResult_ = false;
        working_ = {};
        forms::dropWorking(this->app());
    });
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
    cmdWORKING.events.Click = [this] { cmdWORKING_Click(); };
    ComboOP.events.Click = [this] { ComboOP_Change(); };
    ComboOP.events.Change = [this] { ComboOP_Change(); };
}

void frmMatrix::Form_Load() {
    ComboROWS.setFocus();
}

bool frmMatrix::readSize(const forms::ComboBox& box, const std::string& what, int most, int& size) {
    const std::string t = box.text();
    if (!num::isNumeric(t)) {
        app().MsgBox(what + " should be integer type.", 48, " Type Mismatch Error");
        return false;
    }
    // A number beyond the Double range is infinite here, and refused by the range message.
    const double v = num::roundHalfEven(num::rangedValue(t));
    if (v < 1 || v > most) {
        app().MsgBox(what + " should be from 1 to " + std::to_string(most) + ".", 48,
                     " Value Range Error");
        return false;
    }
    size = static_cast<int>(v);
    return true;
}

void frmMatrix::cmdINPUT_Click() {
    int m = 0, n = 0, p = 0;
    switch (op_) {
    case Operation::Addition:
        if (!readSize(ComboROWS, "Number of rows", kMaxSize, m)) return;
        if (!readSize(ComboCOLS, "Number of columns", kMaxSize, n)) return;
        p = n;
        break;
    case Operation::Multiplication:
        if (!readSize(ComboROWS, "Number of rows of A", kMaxSize, m)) return;
        if (!readSize(ComboINNER, "Number of columns of A", kMaxSize, n)) return;
        if (!readSize(ComboCOLS, "Number of columns of B", kMaxSize, p)) return;
        break;
    case Operation::Inversion:
        if (!readSize(ComboROWS, "Order of the matrix", kMaxOrder, m)) return;
        n = p = m;
        break;
    }
    m_ = m, n_ = n, p_ = p;

    // A and B side by side (A alone when inverting), the result under them.
    const double top = kMargin + kHeaderGap;
    buildGrid(1, m, n, kMargin, top);
    double width = kMargin + n * kInputStepX;
    double bottom = top + m * kStepY;
    if (op_ != Operation::Inversion) {
        const int rowsB = op_ == Operation::Addition ? m : n;
        buildGrid(2, rowsB, p, width + kMargin, top);
        width += kMargin + p * kInputStepX;
        bottom = std::max(bottom, top + rowsB * kStepY);
    }
    const int resultCols = op_ == Operation::Multiplication ? p : n;
    const double resultTop = bottom + kMargin + kHeaderGap;
    buildGrid(3, m, resultCols, kMargin, resultTop);
    width = std::max(width, kMargin + resultCols * kResultStepX) + kMargin;
    const double height = resultTop + m * kStepY + kMargin;

    LabelA.move(kMargin, kMargin);
    LabelA.setVisible(true);
    if (op_ != Operation::Inversion) {
        LabelB.move(Text2[1].left(), kMargin);
        LabelB.setVisible(true);
    }
    LabelR.move(kMargin, resultTop - kHeaderGap);
    LabelR.setVisible(true);

    // The lines under an inverse stand below the grids, outside the scrolling picture, so
    // they are in sight however large the grids are.
    fitWindow(width, height, op_ == Operation::Inversion ? 3 * kLineStep + 60 : 0);
    double linesTop = picGRID.top() + picGRID.height();
    for (forms::Label* l : {&LabelDET, &LabelWARN, &LabelCHECK}) {
        l->move(kMargin, linesTop);
        linesTop += kLineStep;
    }
    picGRID.setVisible(true);
    cmdFIND.setVisible(true);
    cmdWORKING.setVisible(true);
    // The size boxes are done with; MATADD's operation box still works, and so does its label.
    for (int r = 0; r <= Label1.ubound(); ++r)
        if (Label1.exists(r) && !(op_ == Operation::Addition && r == 2))
            Label1[r].setEnabled(false);
    for (forms::ComboBox* c : {&ComboROWS, &ComboINNER, &ComboCOLS})
        c->setEnabled(false);
    cmdINPUT.setEnabled(false);
    Text1[1].setFocus();
}

void frmMatrix::buildGrid(int g, int rows, int cols, double left, double top) {
    Grid& gr = grid(g);
    gr.rows = rows;
    gr.cols = cols;
    const double step = g == 3 ? kResultStepX : kInputStepX;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            auto& box = gr.boxes->Load((i - 1) * cols + j);
            box.setContainer(&picGRID);
            box.move(left + (j - 1) * step, top + (i - 1) * kStepY);
            // What a screen reader says for the box.
            box.setAccessibleName(
                (g == 3 ? std::string("result") : "matrix " + std::string(gr.name)) + ", " +
                cellName(i, j));
            box.setText("");
            box.setVisible(true);
        }
}

void frmMatrix::fitWindow(double contentWidth, double contentHeight, double below) {
    const double frameW = frameLeft() + frameRight(), frameH = frameTop() + frameBottom();
    const double screenW = app().screenWidth(), screenH = app().screenHeight() - kScreenBottomRoom;
    const double clientW = std::min(std::max(contentWidth, designClientWidth_), screenW - frameW);
    const double gridH = std::min(contentHeight, screenH - frameH - headerHeight_ - below);
    const double centreX = left() + width() / 2, centreY = top() + height() / 2;
    setClientSize(clientW, headerHeight_ + gridH + below);
    picGRID.setGeometry(0, headerHeight_, clientW, gridH);
    // The window grows about its centre, then moves back onto the screen wherever it would
    // reach past an edge.
    move(std::clamp(centreX - width() / 2, 0.0, std::max(0.0, screenW - width())),
         std::clamp(centreY - height() / 2, 0.0, std::max(0.0, screenH - height())));
}

bool frmMatrix::readGrid(int g, Matrix& out) {
    const Grid& gr = grid(g);
    out = Matrix(gr.rows, gr.cols);
    for (int i = 1; i <= gr.rows; ++i)
        for (int j = 1; j <= gr.cols; ++j) {
            const std::string& t = (*gr.boxes)[(i - 1) * gr.cols + j].text();
            if (!num::isNumeric(t)) {
                app().MsgBox("Field (" + cellName(i, j) + ") of matrix '" + gr.name +
                                 "' is empty or required integer or fraction number.",
                             48, kFieldTitle);
                return false;
            }
            // A number beyond the Double range is infinite here, and said so in words.
            const double v = num::rangedValue(t);
            if (!std::isfinite(v)) {
                app().MsgBox("Field (" + cellName(i, j) + ") of matrix '" + gr.name + "'" + kBeyond,
                             48, kRangeTitle);
                return false;
            }
            out(i - 1, j - 1) = v;
        }
    return true;
}

void frmMatrix::cmdFIND_Click() {
    answer_.drop();
    Matrix A, B;
    if (!readGrid(1, A)) return;
    if (op_ != Operation::Inversion && !readGrid(2, B)) return;
    // A sum or a product beyond the Double range is the methods' overflow failure, said here in
    // words as the later programs say it.
    auto computed = [this](const char* what, const std::function<Matrix()>& op) {
        try {
            return std::optional<Matrix>(op());
        } catch (const common::RuntimeFailure& f) {
            if (f.code() != common::FailureCode::Overflow) throw;
            app().MsgBox(std::string("An entry of the ") + what + kBeyond, 48, kRangeTitle);
            return std::optional<Matrix>();
        }
    };
    switch (op_) {
    case Operation::Addition: {
        const std::string op = ComboOP.text();
        if (op != "A + B" && op != "A - B") {
            app().MsgBox("Operation should be A + B or A - B.", 48, kRangeTitle);
            return;
        }
        const std::optional<Matrix> r = op == "A - B"
                                            ? computed("difference", [&] { return subtract(A, B); })
                                            : computed("sum", [&] { return add(A, B); });
        if (!r) return;
        showResult(*r);
        keepWorking(true, sumSteps(A, B, op == "A - B", *r));
        break;
    }
    case Operation::Multiplication: {
        const std::optional<Matrix> r = computed("product", [&] { return multiply(A, B); });
        if (!r) return;
        showResult(*r);
        keepWorking(true, productSteps(A, B, *r));
        break;
    }
    case Operation::Inversion: {
        InverseSteps steps(A);
        const Inverse r = invert(A, &steps);
        if (r.status == InverseStatus::Singular) {
            app().MsgBox("The matrix is singular: it has no inverse.", 48, "Singular Matrix");
            return;
        }
        if (r.status == InverseStatus::SingularToPrecision) {
            app().MsgBox("The matrix is singular to working precision: no digit of an inverse "
                         "could be trusted.",
                         48, "Singular Matrix");
            return;
        }
        if (r.status == InverseStatus::BeyondRange) {
            app().MsgBox(std::string("An entry of the inverse") + kBeyond, 48, kRangeTitle);
            return;
        }
        showResult(r.inverse);
        lastA_ = A;
        lastInverse_ = r.inverse;
        LabelDET.setText("The determinant is = " + r.determinantText());
        LabelDET.setVisible(true);
        const std::string warning = conditionWarning(r.scaledCondition);
        LabelWARN.setText(warning);
        LabelWARN.setVisible(!warning.empty());
        cmdCHECK.setVisible(true);
        steps.finish(r.inverse);
        keepWorking(false, steps.table());
        break;
    }
    }
    cmdEXIT.setVisible(true);
}

void frmMatrix::showResult(const Matrix& r) {
    const Grid& gr = grid(3);
    for (int i = 1; i <= gr.rows; ++i)
        for (int j = 1; j <= gr.cols; ++j)
            Text3[(i - 1) * gr.cols + j].setText(num::doubleText(r(i - 1, j - 1)));
    haveResult_ = true;
}

void frmMatrix::ComboOP_Change() {
    // The result's header names the operation chosen, which the next Find computes.
    const std::string op = ComboOP.text();
    if (op == "A + B" || op == "A - B") LabelR.setText(op);
}

void frmMatrix::cmdCHECK_Click() {
    if (!haveResult_) return;
    LabelCHECK.setText("Largest entry of |A × inverse - I| = " +
                       num::doubleText(residual(lastA_, lastInverse_)));
    LabelCHECK.setVisible(true);
}

void frmMatrix::keepWorking(bool withB, common::StepTable steps) {
    working_ = {};
    // The operands as typed, row by row.
    const auto typed = [this](int g) {
        const Grid& gr = grid(g);
        std::string t;
        for (int i = 1; i <= gr.rows; ++i) {
            t += i > 1 ? "; " : "(";
            for (int j = 1; j <= gr.cols; ++j)
                t += (j > 1 ? " " : "") + (*gr.boxes)[(i - 1) * gr.cols + j].text();
        }
        return t + ")";
    };
    working_.problem.push_back({"A", typed(1)});
    if (withB) working_.problem.push_back({"B", typed(2)});
    if (op_ == Operation::Addition) working_.problem.push_back({"Operation", ComboOP.text()});
    // The answer as the window shows it: the result grid's rows, then the lines under it.
    std::string said = LabelR.text() + " =";
    const Grid& gr = grid(3);
    for (int i = 1; i <= gr.rows; ++i) {
        said += i > 1 ? ";" : "";
        for (int j = 1; j <= gr.cols; ++j)
            said += " " + Text3[(i - 1) * gr.cols + j].text();
    }
    for (const forms::Label* l : {&LabelDET, &LabelWARN})
        if (l->visible() && !l->text().empty()) said += "\n" + l->text();
    working_.answer = said;
    working_.steps = std::move(steps);
    cmdWORKING.setEnabled(true);
}

void frmMatrix::cmdWORKING_Click() {
    forms::showWorking(*this, working_);
}

void frmMatrix::cmdEXIT_Click() {
    app().End();
}

void frmMatrix::declareInputGrid(int g) {
    forms::GridSpec spec;
    spec.built = [this] { return m_ > 0; };
    spec.rows = [this, g] { return grid(g).rows; };
    spec.columns = [this, g](int) { return grid(g).cols; };
    spec.cell = forms::cellsOf(*grid(g).boxes,
                               [this, g](int r, int c) { return r * grid(g).cols + c + 1; });
    spec.fileName = std::string(grid(g).name) + ".csv";
    if (op_ == Operation::Inversion) {
        // A square file before Take Input gives the order and builds the grid.
        spec.orderBox = &ComboROWS;
        spec.buildButton = &cmdINPUT;
        spec.orderFor = [](const forms::Rows& t) {
            const std::size_t n = t.size();
            for (const auto& row : t)
                if (row.size() != n) return std::string();
            return n <= static_cast<std::size_t>(kMaxOrder) ? std::to_string(n) : std::string();
        };
    }
    declareGrid(std::move(spec));
}

bool frmMatrix::holds(int g, const forms::Control* c) {
    const Grid& gr = grid(g);
    return c && &c->form() == this && c->name() == gr.boxes->name() && c->index() >= 1 &&
           c->index() <= gr.rows * gr.cols;
}

std::string frmMatrix::gridText(int g) {
    const Grid& gr = grid(g);
    std::vector<std::vector<std::string>> cells(gr.rows);
    bool any = false;
    for (int i = 1; i <= gr.rows; ++i)
        for (int j = 1; j <= gr.cols; ++j) {
            const std::string& t = (*gr.boxes)[(i - 1) * gr.cols + j].text();
            any = any || !t.empty();
            cells[i - 1].push_back(t);
        }
    return any ? blockText(cells) : std::string();
}

frmMATADD::frmMATADD(forms::App& app)
    : frmMatrix(app, "frmMATADD", "Matrix Addition", Operation::Addition) {}
frmMATMUL::frmMATMUL(forms::App& app)
    : frmMatrix(app, "frmMATMUL", "Matrix Multiplication", Operation::Multiplication) {}
frmMATINV::frmMATINV(forms::App& app)
    : frmMatrix(app, "frmMATINV", "Matrix Inversion", Operation::Inversion) {}

void startMATADD(forms::App& app) {
    app.form<frmMATADD>().show();
}
void startMATMUL(forms::App& app) {
    app.form<frmMATMUL>().show();
}
void startMATINV(forms::App& app) {
    app.form<frmMATINV>().show();
}

} // namespace matrix
