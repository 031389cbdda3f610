#include "fit/curvewin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/numrules.h"
#include "fit/lsqfile.h"

namespace curve {

namespace {

// How many points draw the fitted line: enough for order 10 to look smooth at any zoom that
// keeps the data on screen.
constexpr int kCurveSamples = 400;
// The curve reaches this fraction of the data's x range beyond each end.
constexpr double kOverhang = 0.05;

std::string g(double v) {
    return num::doubleText(v);
}

} // namespace

std::pair<double, double> curveSpan(double lo, double hi) {
    constexpr double top = std::numeric_limits<double>::max();
    // Halves: hi - lo is infinite for data near both ends of the Double range.
    const double half = hi / 2 - lo / 2;
    // One x alone gets a unit either side, or a share of its size where a unit would vanish
    // in the rounding of a large x.
    const double pad = half > 0 ? half * (2 * kOverhang) : std::max(1.0, std::fabs(lo) * kOverhang);
    return {std::max(lo - pad, -top), std::min(hi + pad, top)};
}

std::string centredVariable(double center, double scale) {
    std::string shifted = center == 0  ? "x"
                          : center > 0 ? "(x \xe2\x88\x92 " + g(center) + ")"
                                       : "(x + " + g(-center) + ")";
    return scale == 1 ? shifted : shifted + "/" + g(scale);
}

std::string coefficientLine(const std::vector<double>& p, const std::vector<int>& digits) {
    std::string s;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int d = i < digits.size() ? digits[i] : 15;
        s += (s.empty() ? "" : " ") + g(d < 15 ? roundToDigits(p[i], d) : p[i]);
    }
    return s;
}

std::string rssText(const PolyFit& fit) {
    if (fit.rssUnits == 0 || !std::isfinite(fit.rssUnits) ||
        (std::isfinite(fit.rss) && fit.rss >= std::numeric_limits<double>::min()))
        return g(fit.rss);
    // Squares of residuals near 1E300 pass the Double range (those near 1E-300 fall below it):
    // the sum in y's units times 4^yExponent, in long double, whose range holds it, written as
    // any number is.
    const long double rss = std::ldexp(static_cast<long double>(fit.rssUnits), 2 * fit.yExponent);
    int exponent = static_cast<int>(std::floor(std::log10(rss)));
    std::string mantissa = g(static_cast<double>(rss / std::pow(10.0L, exponent)));
    if (mantissa.rfind("10", 0) == 0) {
        ++exponent;
        mantissa = g(static_cast<double>(rss / std::pow(10.0L, exponent)));
    }
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + (std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent));
}

std::string statisticsLine(const PolyFit& fit) {
    return "R\xc2\xb2 = " +
           (std::isnan(fit.r2) ? std::string("undefined (every y is the same)") : g(fit.r2)) +
           "    RSS = " + rssText(fit) + " with " + std::to_string(fit.dof) + " degree" +
           (fit.dof == 1 ? "" : "s") + " of freedom    residual standard deviation = " +
           (std::isnan(fit.sd) ? std::string("undefined") : g(fit.sd));
}

frmCURVE::frmCURVE(forms::App& app) : Form(app, "frmCURVE") {
    setCaption("Curve Fit");
    setClientSize(9240, 8760);
    setStartPosition(forms::StartPosition::CenterScreen);

    PlotFIT.setGeometry(120, 120, 9000, 4080);
    PlotFIT.setTitle("Least-squares polynomial");
    PlotFIT.setAxisTitles("x", "y");
    // Tall enough for its tick labels and axis titles; its title says what it shows.
    PlotRES.setGeometry(120, 4260, 9000, 2400);
    PlotRES.setTitle("Residuals");
    PlotRES.setAxisTitles("x", "y - p(x)");
    PlotRES.setLegendVisible(false);
    LabelCOEF.setGeometry(120, 6825, 2400, 255);
    LabelCOEF.setText("Coefficients, highest power first:");
    TextCOEF.setGeometry(2520, 6780, 6600, 315);
    // Two lines: R², RSS and the residual standard deviation together pass the window's width.
    LabelSTATS.setGeometry(120, 7170, 9000, 480);
    LabelSTATS.setWordWrap(true);
    LabelSCALED.setGeometry(120, 7680, 9000, 585);
    LabelSCALED.setWordWrap(true);
    LabelSCALED.setVisible(false);
    LabelMSG.setGeometry(120, 7680, 5400, 1020);
    LabelMSG.setWordWrap(true);
    LabelMSG.setForeColor(0x000000C0);
    LabelMSG.setVisible(false); // shares its place with LabelSCALED; shown with a message
    cmdRESET.setGeometry(5640, 8280, 1095, 375);
    cmdRESET.setText("Reset View");
    cmdPNG.setGeometry(6840, 8280, 1095, 375);
    cmdPNG.setText("Export PNG");
    cmdSVG.setGeometry(8040, 8280, 1095, 375);
    cmdSVG.setText("Export SVG");

    cmdRESET.events.Click = [this] {
        PlotFIT.resetView();
        PlotRES.resetView();
    };
    cmdPNG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Png); };
    cmdSVG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Svg); };

    // A result window: Esc closes it, and Ctrl+C copies the coefficients as text.
    setCancelCloses(true);
    setCopyText([this] { return TextCOEF.text(); });
    TextCOEF.setAccessibleName("coefficients, highest power first");
    setKeyAction(forms::Key::Working, [this] { forms::showWorking(*this, workingPage()); });
}

forms::WorkingPage frmCURVE::workingPage() const {
    forms::WorkingPage page;
    const common::StepTable& table = steps();
    if (table.empty()) return page;
    // The points as read, the first of many only: every point is in the table.
    constexpr std::size_t kShown = 20;
    const auto& data = PlotFIT.series().front();
    std::string xs, ys;
    for (std::size_t i = 0; i < data.xs.size() && i < kShown; ++i) {
        xs += (i ? ", " : "") + num::doubleText(data.xs[i]);
        ys += (i ? ", " : "") + num::doubleText(data.ys[i]);
    }
    if (data.xs.size() > kShown) {
        const std::string more = ", ... (" + std::to_string(data.xs.size()) + " points)";
        xs += more;
        ys += more;
    }
    page.problem = {{"x", xs}, {"y", ys}, {"Order", std::to_string(order_)}};
    page.answer =
        "Coefficients, highest power first: " + TextCOEF.text() + ". " + LabelSTATS.text();
    page.steps = table;
    forms::WorkingPage::Picture pic;
    pic.title = "Residuals";
    pic.xTitle = "x";
    pic.yTitle = "y - p(x)";
    pic.legend = false;
    for (const forms::PlotSeries& s : PlotRES.series())
        pic.series.push_back(s);
    page.picture = std::move(pic);
    return page;
}

void frmCURVE::say(const std::string& message) {
    LabelMSG.setText(message);
    LabelMSG.setVisible(true);
}

void frmCURVE::Form_Load() {
    FitInput in = readFitInput(kExchangeFile);
    if (!in.ok()) {
        say(in.error);
        return;
    }
    fit_ = fitPolynomial(in.x, in.y, in.order);
    order_ = in.order;
    // The points are drawn whatever the fit says. Each copy of a million is 8 MB: y is handed
    // over, and x once the residuals' plot has it too.
    PlotFIT.addSeries(
        {"data", forms::PlotSeries::Style::Points, kPointColor, in.x, std::move(in.y)});
    switch (fit_.status) {
    case PolyFit::Status::Ok:
        break;
    case PolyFit::Status::TooFewPoints:
        say("A polynomial of order " + std::to_string(in.order) + " needs at least " +
            std::to_string(in.order + 1) + " different x value" + (in.order == 0 ? "" : "s") +
            "; the file has " + std::to_string(fit_.distinctX) + ". Nothing is drawn.");
        return;
    case PolyFit::Status::RankDeficient:
        say("Warning: the fit is not unique. The x values are too close together for order " +
            std::to_string(in.order) + " (numerical rank " + std::to_string(fit_.rank) + " of " +
            std::to_string(in.order + 1) + "), so no curve is drawn.");
        return;
    case PolyFit::Status::NotFinite:
        say("The values are too large to fit: the polynomial passes the Double range. Nothing is "
            "drawn.");
        return;
    }

    const double lo = *std::min_element(in.x.begin(), in.x.end());
    const double hi = *std::max_element(in.x.begin(), in.x.end());
    const auto [a, b] = curveSpan(lo, hi);
    forms::PlotSeries line{"p(x)", forms::PlotSeries::Style::Line, kCurveColor, {}, {}};
    for (int i = 0; i <= kCurveSamples; ++i) {
        // lerp: b - a itself overflows when the data spans most of the Double range.
        const double x = std::lerp(a, b, static_cast<double>(i) / kCurveSamples);
        line.xs.push_back(x);
        line.ys.push_back(fit_(x));
    }
    PlotFIT.addSeries(line);
    PlotRES.addSeries({"residuals", forms::PlotSeries::Style::Points, kResidualColor,
                       std::move(in.x), fit_.residuals});
    PlotRES.addSeries({"zero", forms::PlotSeries::Style::Line, 0x00808080, {a, b}, {0, 0}});

    TextCOEF.setText(coefficientLine(fit_.powers, fit_.powersDigits));
    // Where the shift to powers of x amplifies the fit's own error into shown digits, the
    // centred form is the one to trust.
    if (!fit_.powersAccurate) {
        std::string scaled;
        for (std::size_t k = fit_.scaled.size(); k-- > 0;)
            scaled += (scaled.empty() ? "" : " ") + g(fit_.scaled[k]);
        const bool beyond = !std::all_of(fit_.powers.begin(), fit_.powers.end(),
                                         [](double c) { return std::isfinite(c); });
        LabelSCALED.setText(std::string(beyond ? "These powers of x pass the Double range."
                                               : "These powers of x lose digits.") +
                            " Exact in t = " + centredVariable(fit_.center, fit_.scale) +
                            ", highest power first: " + scaled);
        LabelSCALED.setVisible(true);
    }
    LabelSTATS.setText(statisticsLine(fit_));
}

const common::StepTable& frmCURVE::steps() const {
    if (!stepsMade_) {
        stepsMade_ = true;
        const auto& series = PlotFIT.series();
        if (fit_.ok() && !series.empty())
            steps_ = residualTable(series.front().xs, series.front().ys, fit_);
    }
    return steps_;
}

void frmCURVE::cmdEXPORT_Click(forms::ImageFormat format) {
    forms::exportPlotDialog(app(), PlotFIT, format, "curve-fit");
}

void startCURVE(forms::App& app) {
    // Started minimized, as the front end asks; once the file is read the result shows itself
    // normal and in front, or Draw Curve would seem to do nothing.
    frmCURVE& f = app.form<frmCURVE>();
    f.show();
    f.restore();
}

} // namespace curve
