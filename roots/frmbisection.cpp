#include "roots/frmbisection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "exprfront/picture.h"

namespace exprfront {

namespace {

constexpr common::ColorRef kBracketColor = 0x00008000;  // green
constexpr common::ColorRef kMidpointColor = 0x000000C0; // dark red

// A cell of the engine's table as a number: NaN for "undefined" or anything else.
double cellValue(const std::string& cell) {
    const char* begin = cell.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end != begin && *end == '\0' ? v : std::numeric_limits<double>::quiet_NaN();
}

// Brackets narrower than this share of the first are under a few pixels wide at the picture's
// home view: the ladder stops there (the midpoints on f go on to the root).
constexpr double kNarrowest = 1.0 / 64;

// The picture of the halvings: f over the first bracket with each midpoint on it, and the
// brackets one under another below the curve, the first at the top, shrinking onto the root.
std::optional<forms::WorkingPage::Picture> bisectionPicture(const Worked& w) {
    const auto& cols = w.steps.columns;
    auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(cols.begin(), cols.end(), name) - cols.begin());
    };
    const std::size_t ia = column("a"), ib = column("b"), im = column("midpoint"),
                      ifm = column("f(midpoint)"), ik = column("k");
    if (std::max({ia, ib, im, ifm, ik}) >= cols.size() || w.steps.rows.empty()) return std::nullopt;
    struct Halving {
        std::string k;
        double a, b, m, fm;
    };
    std::vector<Halving> rows;
    for (const auto& r : w.steps.rows)
        rows.push_back(
            {r[ik], cellValue(r[ia]), cellValue(r[ib]), cellValue(r[im]), cellValue(r[ifm])});
    const double left = std::isfinite(rows.front().a) ? rows.front().a : w.numbers.at(0);
    const double right = std::isfinite(rows.front().b) ? rows.front().b : w.numbers.at(1);
    if (!std::isfinite(left) || !std::isfinite(right) || left == right) return std::nullopt;
    // The brackets wide enough to see, in the table's order.
    // Half widths: brackets from -1E308 to 1E308 are wider than the Double range.
    auto halfWidth = [](double a, double b) { return std::fabs(b / 2 - a / 2); };
    const double first = halfWidth(left, right);
    std::size_t shown = 0;
    while (shown < rows.size() && std::isfinite(rows[shown].a) && std::isfinite(rows[shown].b) &&
           halfWidth(rows[shown].a, rows[shown].b) >= first * kNarrowest)
        ++shown;
    shown = std::max<std::size_t>(shown, 1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    forms::WorkingPage::Picture p;
    p.title = "f(x) = " + w.typed + " and the " +
              (shown == 1 ? "bracket of halving " + rows.front().k
                          : "brackets of halvings " + rows.front().k + " to " + rows[shown - 1].k);
    p.xTitle = "x";
    p.yTitle = "f(x)";
    forms::PlotSeries curve = curveOf(w.f, left, right);
    const forms::PlotView shape = spreadView(left, right, curve.ys);
    // Half the view's height, which stays in the Double range when the view spans it.
    const double half = shape.yMax / 2 - shape.yMin / 2, most = std::numeric_limits<double>::max();
    // The brackets take a band below the curve's view: the first at its top, each next one
    // lower, evenly apart, with a short tick at its ends.
    const double top = std::max(shape.yMin - 0.1 * half, -most / 2), height = half;
    const double apart = shown > 1 ? height / static_cast<double>(shown - 1) : 0;
    const double tick = 0.3 * (shown > 1 ? apart : 0.2 * half);
    forms::PlotSeries brackets{"brackets", forms::PlotSeries::Style::Line, kBracketColor, {}, {}};
    for (std::size_t k = 0; k < shown; ++k) {
        const Halving& h = rows[k];
        const double y = top - apart * static_cast<double>(k);
        brackets.xs.insert(brackets.xs.end(), {h.a, h.a, nan, h.a, h.b, nan, h.b, h.b, nan});
        brackets.ys.insert(brackets.ys.end(),
                           {y - tick, y + tick, nan, y, y, nan, y - tick, y + tick, nan});
    }
    forms::PlotSeries midpoints{
        "midpoints", forms::PlotSeries::Style::Points, kMidpointColor, {}, {}};
    for (const Halving& h : rows) {
        midpoints.xs.push_back(h.m);
        midpoints.ys.push_back(h.fm);
    }
    forms::PlotSeries last{
        "last midpoint", forms::PlotSeries::Style::Points, kBracketColor, {rows.back().m}, {0}};
    // A little room beyond the first bracket, so its end ticks stand clear of the axes.
    const double pad = 0.02 * shape.xMax - 0.02 * shape.xMin;
    p.home = forms::PlotView{std::max(shape.xMin - pad, -most), std::min(shape.xMax + pad, most),
                             std::max(top - height - 0.1 * half, -most), shape.yMax};
    p.series = {std::move(curve), std::move(brackets), std::move(midpoints), std::move(last)};
    return p;
}

const FrontEndDesign& design() {
    static const FrontEndDesign d{
        "Bisection Method",
        expr::RemovalOrder::Bisection,
        {
            {"Enter the Left Bracketing Value. Write only integer or fraction number.",
             "Left Bracket"},
            {"Enter the Right Bracketing Value. Write only integer or fraction number.",
             "Right Bracket"},
        },
        common::exchange::kBisection,
        [](forms::App& app) { app.form<frmBISECHELP>().show(); },
        nullptr,
        nullptr,
        nullptr,
        std::nullopt,
        &bisectionPicture,
    };
    return d;
}
} // namespace

frmBISECTION::frmBISECTION(forms::App& app) : FrontEnd(app, "frmBISECTION", design()) {}

frmBISECHELP::frmBISECHELP(forms::App& app) : HelpWindow(app, "frmBISECHELP", "Bisection - Help") {}

void startBISECTION(forms::App& app) {
    app.form<frmBISECTION>().show();
}

} // namespace exprfront
