#include "integrate/picture.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "exprfront/picture.h"

namespace integrate {

namespace {

constexpr common::ColorRef kPanelColor = 0x00008000;  // green
constexpr common::ColorRef kSampleColor = 0x000000C0; // dark red
// Points along each interval's top: a chord needs its two ends only.
constexpr int kPointsPerPanel = 16;

int intervalsPerPiece(Rule rule) {
    switch (rule) {
    case Rule::Trapezoid:
        return 1;
    case Rule::Simpson13:
        return 2;
    case Rule::Simpson38:
        return 3;
    }
    return 1;
}

// The polynomial through (k, ys[k]), k = 0..m, at s (Lagrange's form on the unit grid).
double through(const double* ys, int m, double s) {
    double sum = 0;
    for (int k = 0; k <= m; ++k) {
        double w = 1;
        for (int l = 0; l <= m; ++l)
            if (l != k) w *= (s - l) / (k - l);
        sum += w * ys[k];
    }
    return sum;
}

} // namespace

forms::WorkingPage::Picture panelsPicture(const expr::Program& f, const std::string& typed,
                                          double a, double b, long long n, Rule rule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    forms::WorkingPage::Picture p;
    p.xTitle = "x";
    p.yTitle = "f(x)";
    forms::PlotSeries curve = exprfront::curveOf(f, a, b);
    std::vector<double> spread = curve.ys;
    std::string title(ruleName(rule));
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    title += " on f(x) = " + typed + ", n = " + std::to_string(n);

    if (n > kDrawnPanels) {
        // Each finite run of f's points, closed along the axis.
        forms::PlotSeries area{"area under f(x) (" + std::to_string(n) + " intervals)",
                               forms::PlotSeries::Style::Area,
                               kPanelColor,
                               {},
                               {}};
        auto close = [&](double x) {
            area.xs.insert(area.xs.end(), {x, nan});
            area.ys.insert(area.ys.end(), {0, nan});
        };
        bool open = false;
        double lastX = 0;
        for (std::size_t i = 0; i < curve.xs.size(); ++i) {
            const double x = curve.xs[i], y = curve.ys[i];
            if (!std::isfinite(y)) {
                if (open) close(lastX);
                open = false;
                continue;
            }
            if (!open) {
                area.xs.push_back(x);
                area.ys.push_back(0);
                open = true;
            }
            area.xs.push_back(x);
            area.ys.push_back(y);
            lastX = x;
        }
        if (open) close(lastX);
        p.title = title;
        p.home = exprfront::spreadView(a, b, std::move(spread));
        p.series = {std::move(area), std::move(curve)};
        return p;
    }

    // The samples the rule takes, an undefined end at its limit.
    const double h = (b - a) / static_cast<double>(n);
    std::vector<double> xs, ys;
    for (long long i = 0; i <= n; ++i) {
        const double x = i == n ? b : a + static_cast<double>(i) * h;
        double y = exprfront::valueOf(f, x);
        if (!std::isfinite(y) && (i == 0 || i == n)) {
            const Limit l = oneSidedLimit(f, x, i == 0 ? b : a);
            if (l.ok) y = l.value;
        }
        xs.push_back(x);
        ys.push_back(y);
    }
    forms::PlotSeries panels{"panels", forms::PlotSeries::Style::Area, kPanelColor, {}, {}};
    const int m = intervalsPerPiece(rule);
    const int along = m == 1 ? 1 : kPointsPerPanel;
    for (long long j = 0; j + m <= n; j += m) {
        const double* piece = &ys[static_cast<std::size_t>(j)];
        bool finite = true;
        for (int k = 0; k <= m; ++k)
            finite = finite && std::isfinite(piece[k]);
        if (!finite) continue;
        for (int i = 0; i < m; ++i) {
            const double x0 = xs[static_cast<std::size_t>(j + i)];
            const double x1 = xs[static_cast<std::size_t>(j + i + 1)];
            panels.xs.push_back(x0);
            panels.ys.push_back(0);
            for (int q = 0; q <= along; ++q) {
                const double s = i + static_cast<double>(q) / along;
                const double y = through(piece, m, s);
                panels.xs.push_back(q == along ? x1
                                               : std::lerp(x0, x1, static_cast<double>(q) / along));
                panels.ys.push_back(y);
            }
            panels.xs.insert(panels.xs.end(), {x1, nan});
            panels.ys.insert(panels.ys.end(), {0, nan});
        }
    }
    forms::PlotSeries samples{"samples", forms::PlotSeries::Style::Points, kSampleColor, xs, ys};
    p.title = title;
    // The spread of f, widened to every sample the rule took that is not far beyond it (a
    // sample beside a pole would flatten the rest).
    forms::PlotView home = exprfront::spreadView(a, b, std::move(spread));
    const double reach = 2 * (home.yMax - home.yMin);
    for (double y : ys)
        if (std::isfinite(y) && y > home.yMin - reach && y < home.yMax + reach) {
            const double pad = 0.05 * (home.yMax - home.yMin);
            home.yMin = std::min(home.yMin, y - pad);
            home.yMax = std::max(home.yMax, y + pad);
        }
    p.home = home;
    p.series = {std::move(panels), std::move(curve), std::move(samples)};
    return p;
}

std::optional<forms::WorkingPage::Picture> panelsPicture(const exprfront::Worked& w, Rule rule) {
    if (w.numbers.size() < 3) return std::nullopt;
    const double a = w.numbers[0], b = w.numbers[1], count = w.numbers[2];
    if (!std::isfinite(b - a) || !(count >= 1) || count > static_cast<double>(kMaxIntervals) ||
        std::floor(count) != count)
        return std::nullopt;
    const long long n = static_cast<long long>(count);
    if (!allows(rule, n)) return std::nullopt;
    return panelsPicture(w.f, w.typed, a, b, n, rule);
}

} // namespace integrate
