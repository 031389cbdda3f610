#include "exprfront/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace exprfront {

double valueOf(const expr::Program& f, double x) {
    const expr::Checked v = f.evaluate(x);
    return v.fault == expr::Fault::None ? v.value : std::numeric_limits<double>::quiet_NaN();
}

forms::PlotSeries curveOf(const expr::Program& f, double a, double b) {
    forms::PlotSeries curve{"f(x)", forms::PlotSeries::Style::Line, kCurveColor, {}, {}};
    curve.xs.reserve(kCurvePoints);
    curve.ys.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        // The ends exact; between them lerp, whose span may pass the Double range.
        const double x = i == kCurvePoints - 1
                             ? b
                             : std::lerp(a, b, static_cast<double>(i) / (kCurvePoints - 1));
        curve.xs.push_back(x);
        curve.ys.push_back(valueOf(f, x));
    }
    return curve;
}

forms::PlotView spreadView(double a, double b, std::vector<double> ys) {
    std::erase_if(ys, [](double y) { return !std::isfinite(y); });
    double lo = 0, hi = 0;
    if (!ys.empty()) {
        std::sort(ys.begin(), ys.end());
        const std::size_t n = ys.size();
        lo = std::min(lo, ys[n / 50]);
        hi = std::max(hi, ys[n - 1 - n / 50]);
    }
    if (!(hi > lo)) lo -= 1, hi += 1;
    // In parts, and kept to the Double range: values near 1E308 pass it once padded.
    const double pad = hi * 0.08 - lo * 0.08, top = std::numeric_limits<double>::max();
    return {std::min(a, b), std::max(a, b), std::max(lo - pad, -top), std::min(hi + pad, top)};
}

} // namespace exprfront
