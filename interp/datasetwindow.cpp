#include "interp/datasetwindow.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "forms/grid.h"
#include "interp/divided.h"
#include "interp/lagrange.h"
#include "interp/stepdiff.h"
#include "interp/taildiff.h"

namespace interp {

namespace {

// The window's outer width as designed; Take Input grows it evenly around this width.
constexpr double kDesignWidth = 5085;
constexpr int kMaxPoints = 15;

const char* const kFieldTitle = "Type Mismatch Error";

constexpr common::ColorRef kUsedColor = 0x000000C0;  // dark red
constexpr common::ColorRef kOtherColor = 0x00808080; // grey
constexpr common::ColorRef kCurveColor = 0x00C00000; // dark blue
constexpr common::ColorRef kAskedColor = 0x00008000; // dark green
constexpr int kSamples = 400;

std::string joined(const std::vector<std::string>& texts) {
    std::string s;
    for (const std::string& t : texts)
        s += (s.empty() ? "" : ", ") + t;
    return s;
}

} // namespace

frmDataSet::frmDataSet(forms::App& app, std::string name, const std::string& caption, Method method)
    : Form(app, std::move(name)), method_(method) {
    setCaption(caption);
    setClientSize(4965, 2385);
    setStartPosition(forms::StartPosition::CenterScreen);

    Label1[0].setText("How many data points do you have :");
    Label1[0].setGeometry(120, 120, 2595, 195);
    Label1[0].setAutoSize(true);
    Text1[0].setGeometry(2880, 120, 495, 285);
    cmdINPUT.setGeometry(3600, 120, 975, 375);
    cmdINPUT.setText("Take Input");
    cmdFIND.setGeometry(3600, 720, 975, 375);
    cmdFIND.setText("Find  Y");
    cmdFIND.setVisible(false);
    cmdEXIT.setGeometry(3600, 1200, 975, 375);
    cmdEXIT.setText("Exit");
    cmdEXIT.setVisible(false);
    Label2.setGeometry(0, 840, 255, 255);
    Label2.setText("X :");
    Label2.setFontBold(true);
    Label2.setVisible(false);
    Label3.setGeometry(0, 1200, 255, 255);
    Label3.setText("Y :");
    Label3.setFontBold(true);
    Label3.setVisible(false);
    Label4.setText("After interpolation the value of y is");
    Label4.setGeometry(240, 1800, 2385, 195);
    Label4.setAutoSize(true);
    Label4.setVisible(false);
    Label5.setGeometry(2880, 1800, 45, 195);
    Label5.setAutoSize(true);
    Label5.setVisible(false);

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdEXIT.events.Click = [this] { cmdEXIT_Click(); };

    // Enter in a box presses Take Input, then Find; the result can be selected, and Ctrl+C
    // copies it. The grid pastes and saves as the x row, the y row and the x to interpolate at.
    setDefaultButtons({&cmdINPUT, &cmdFIND});
    Label5.setSelectable(true);
    setCopyText([this] { return Label5.visible() ? Label5.text() : std::string(); });
    Text1[0].setAccessibleName("order");
    forms::GridSpec grid;
    grid.built = [this] { return n_ > 0; };
    grid.rows = [this] { return n_ > 0 ? 3 : 0; };
    grid.columns = [this](int r) { return r < 2 ? n_ : 1; };
    grid.cell = forms::cellsOf(Text1, [this](int r, int c) { return r * n_ + c + 1; });
    grid.orderBox = &Text1[0];
    grid.buildButton = &cmdINPUT;
    grid.orderFor = forms::pointRowsOrder;
    grid.fileName = "points.csv";
    declareGrid(std::move(grid));
    setKeyAction(forms::Key::Working, [this] { showWorkingWindow(); });
}

void frmDataSet::Form_Load() {
    Text1[0].setFocus();
}

void frmDataSet::cmdINPUT_Click() {
    const std::string t = Text1[0].text();
    if (!num::isNumeric(t)) {
        app().MsgBox("Order should be integer type.", 48, " Type Mismatch Error");
        return;
    }
    // The magnitude is what counts: -3 gives 3 points, so -16 is refused like 16.
    // A number beyond the Double range is infinite here, and refused by the range message.
    const double magnitude = std::fabs(num::rangedValue(t));
    if (magnitude > kMaxPoints) {
        app().MsgBox("Order should be less than 16.", 48, " Value Range Error");
        return;
    }
    // Rounded once here; the grid and every Find use this whole number.
    const int n = static_cast<int>(num::roundHalfEven(magnitude));
    if (n == 0) {
        app().MsgBox("Order should be less than 16 and greater than 0.", 48, " Value Range Error");
        return;
    }
    n_ = n;

    setHeight(8 * Text1[0].height() + 500);
    setWidth(num::toSingle(n * (Text1[0].width() + 250)));
    if (width() < kDesignWidth) setWidth(kDesignWidth);
    setLeft(left() - (width() - kDesignWidth) / 2);

    const double boxWidth = Text1[0].width();
    for (int i = 1; i <= n; ++i) {
        auto& box = Text1.Load(i);
        box.setAccessibleName("x value " + std::to_string(i));
        box.move(700 * i + boxWidth - 900, Text1[0].top() + 600);
        box.setText("");
        box.setVisible(true);
    }
    for (int i = n + 1; i <= 2 * n; ++i) {
        auto& box = Text1.Load(i);
        box.setAccessibleName("y value " + std::to_string(i - n));
        box.move(700 * (i - n) + boxWidth - 900, Text1[n].top() + 500);
        box.setText("");
        box.setVisible(true);
    }
    auto& prompt = Label1.Load(1);
    prompt.setLeft(200);
    prompt.setTop(Text1[2 * n].top() + 800);
    prompt.setText("Give the value of x for interpolation : ");
    prompt.setVisible(true);
    auto& xBox = Text1.Load(2 * n + 1);
    xBox.setAccessibleName("x for interpolation");
    xBox.move(prompt.width() + prompt.left() + 100, prompt.top());
    xBox.setText("");
    xBox.setVisible(true);

    Label2.setVisible(true);
    Label3.setVisible(true);
    Label1[0].setEnabled(false);
    Text1[0].setEnabled(false);
    cmdINPUT.setEnabled(false);
    cmdFIND.setVisible(true);
    cmdFIND.move(cmdINPUT.left(), cmdINPUT.top());
}

void frmDataSet::answerFollowsData() {
    answer_ = std::make_unique<forms::Answer>(*this);
    answer_->inputs(Text1)
        .shownIn(Label4, forms::Answer::Off::Hide)
        .shownIn(Label5, forms::Answer::Off::Hide)
        .onDrop([this] {
            steps_ = {};
            shown_.reset();
            forms::dropWorking(app());
        });
}

void frmDataSet::cmdFIND_Click() {
    if (answer_) answer_->drop();
    const int n = n_;
    DataSet data;
    for (int i = 1; i <= n; ++i) {
        const std::string& t = Text1[i].text();
        if (!num::isNumeric(t)) {
            app().MsgBox("Field number " + num::doubleText(i) +
                             " of 'x-set' is empty or required integer or fraction number.",
                         48, kFieldTitle);
            return;
        }
        data.x.push_back(storeValue(num::textValue(t)));
    }
    for (int i = n + 1; i <= 2 * n; ++i) {
        const std::string& t = Text1[i].text();
        if (!num::isNumeric(t)) {
            app().MsgBox("Field number " + num::doubleText(i - n) +
                             " of 'y-set' is empty or required integer or fraction number.",
                         48, kFieldTitle);
            return;
        }
        data.y.push_back(storeValue(num::textValue(t)));
    }
    if (method_.checkData)
        if (auto r = method_.checkData(data)) {
            app().MsgBox(r->text, r->style, r->title);
            return;
        }
    const std::string& xText = Text1[2 * n + 1].text();
    if (!num::isNumeric(xText)) {
        app().MsgBox(
            "The value of 'x' for interpolation is empty or required integer or fraction number.",
            48, kFieldTitle);
        return;
    }
    Outcome out = method_.find(data, num::textValue(xText));
    if (out.refusal) {
        app().MsgBox(out.refusal->text, out.refusal->style, out.refusal->title);
        return;
    }
    Shown kept;
    std::vector<std::string> xs, ys;
    for (int i = 1; i <= n; ++i) {
        xs.push_back(Text1[i].text());
        ys.push_back(Text1[n + i].text());
    }
    kept.typed = {{"x", joined(xs)}, {"y", joined(ys)}, {"Interpolate at x", xText}};
    kept.data = std::move(data);
    kept.x = num::textValue(xText);
    kept.first = out.first;
    kept.last = out.last;
    showResult(out.shown);
    steps_ = std::move(out.steps);
    shown_ = std::move(kept);
    // An open Working window follows the new value.
    forms::refreshWorking(*this, workingPage());
}

forms::WorkingPage frmDataSet::workingPage() const {
    forms::WorkingPage page;
    if (!shown_ || steps_.empty()) return page;
    const Shown& s = *shown_;
    page.problem = s.typed;
    page.answer = Label5.text();
    page.steps = steps_;

    forms::WorkingPage::Picture pic;
    pic.title = caption();
    pic.xTitle = "x";
    pic.yTitle = "y";
    const auto& X = s.data.x;
    const auto& Y = s.data.y;
    forms::PlotSeries used{
        "points of the series", forms::PlotSeries::Style::Points, kUsedColor, {}, {}};
    forms::PlotSeries other{"other points", forms::PlotSeries::Style::Points, kOtherColor, {}, {}};
    std::vector<double> px, py;
    for (std::size_t i = 0; i < X.size(); ++i) {
        const bool in = static_cast<int>(i) >= s.first && static_cast<int>(i) <= s.last;
        (in ? used : other).xs.push_back(X[i]);
        (in ? used : other).ys.push_back(Y[i]);
        if (in) {
            px.push_back(X[i]);
            py.push_back(Y[i]);
        }
    }
    // The polynomial over every point and the asked x.
    double lo = s.x, hi = s.x;
    for (double v : X) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    forms::PlotSeries curve{"p(x)", forms::PlotSeries::Style::Line, kCurveColor, {}, {}};
    for (int i = 0; i <= kSamples; ++i)
        curve.xs.push_back(lo + (hi - lo) * i / kSamples);
    curve.ys = polynomialThrough(px, py, curve.xs);
    forms::PlotSeries asked{"asked x",
                            forms::PlotSeries::Style::Points,
                            kAskedColor,
                            {s.x},
                            {num::textValue(Label5.text())}};
    pic.series.push_back(std::move(curve));
    pic.series.push_back(std::move(used));
    if (!other.xs.empty()) pic.series.push_back(std::move(other));
    pic.series.push_back(std::move(asked));
    page.picture = std::move(pic);
    return page;
}

void frmDataSet::showWorkingWindow() {
    forms::showWorking(*this, workingPage());
}

double frmDataSet::storeValue(double value) const {
    return method_.store ? method_.store(value) : value;
}

void frmDataSet::showResult(const std::string& text) {
    const auto& xBox = Text1[2 * n_ + 1];
    Label4.setVisible(true);
    Label4.setTop(xBox.top() + xBox.height() + 200);
    setHeight(3390);
    setWidth(cmdEXIT.width() + kDesignWidth);
    Label5.setText(text);
    Label5.move(Label4.left() + Label4.width() + 80, Label4.top());
    Label5.setVisible(true);
    cmdEXIT.setVisible(true);
    cmdEXIT.move(cmdFIND.left() + 200 + cmdFIND.width(), cmdFIND.top());
    resultShown();
}

void frmDataSet::cmdEXIT_Click() {
    app().End();
}

frmSTEPDIFF::frmSTEPDIFF(forms::App& app)
    : frmDataSet(app, "frmSTEPDIFF", "Newton's Forward Interpolation", STEPDIFF) {}
frmDIVIDED::frmDIVIDED(forms::App& app)
    : frmDataSet(app, "frmDIVIDED", "Interpolation-Divided Difference", DIVIDED) {}
frmLAGRANGE::frmLAGRANGE(forms::App& app)
    : frmDataSet(app, "frmLAGRANGE", "Lagrange Interpolation", LAGRANGE) {}
frmTAILDIFF::frmTAILDIFF(forms::App& app)
    : frmDataSet(app, "frmTAILDIFF", "Newton's Backward Interpolation", TAILDIFF) {
    cmdWORKING.setText("Working");
    cmdWORKING.setToolTip("The difference table, a picture of the polynomial and Save as PDF (F2)");
    cmdWORKING.setVisible(false);
    cmdWORKING.events.Click = [this] { showWorkingWindow(); };
    answerFollowsData();
    answer()->actedOnBy(cmdWORKING);
}

// Beside Exit, the window widened to hold it.
void frmTAILDIFF::resultShown() {
    cmdWORKING.setGeometry(cmdEXIT.left() + cmdEXIT.width() + 200, cmdEXIT.top(), 975, 375);
    cmdWORKING.setVisible(true);
    cmdWORKING.setEnabled(true);
    const double right = cmdWORKING.left() + cmdWORKING.width() + 240;
    if (width() < right) setWidth(right);
}

void startSTEPDIFF(forms::App& app) {
    app.form<frmSTEPDIFF>().show();
}
void startDIVIDED(forms::App& app) {
    app.form<frmDIVIDED>().show();
}
void startLAGRANGE(forms::App& app) {
    app.form<frmLAGRANGE>().show();
}
void startTAILDIFF(forms::App& app) {
    app.form<frmTAILDIFF>().show();
}

} // namespace interp
