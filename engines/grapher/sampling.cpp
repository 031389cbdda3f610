#include "engines/grapher/sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grapher {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

Samples sample(const expr::Program& f, double a, double b, int n) {
    Samples s;
    auto at = [&](double x, double& y) {
        expr::Checked c = f.evaluate(x);
        if (c.fault != expr::Fault::None || !std::isfinite(c.value)) {
            y = kNaN;
            return c.fault == expr::Fault::None ? expr::Fault::Overflow : c.fault;
        }
        y = c.value;
        return expr::Fault::None;
    };
    double prevX = 0, prevY = kNaN;
    for (int i = 0; i <= n; ++i) {
        const double x = i == n ? b : a + (b - a) * (static_cast<double>(i) / n);
        double y;
        expr::Fault fault = at(x, y);
        if (fault != expr::Fault::None) {
            if (s.undefined++ == 0) {
                s.firstFault = fault;
                s.firstFaultX = x;
            }
        } else if (std::isfinite(prevY) && (prevY < 0) != (y < 0)) {
            // A sign change: halving the bracket towards the change, a root makes |f| at its
            // ends shrink to nothing, a pole makes it grow past where it started, and never
            // shrink on the way (a curve too thinly sampled to be resolved jumps at random).
            double lx = prevX, ly = prevY, hx = x, hy = y;
            bool pole = false, growing = true;
            double least = std::min(std::fabs(ly), std::fabs(hy));
            for (int k = 0; k < 40 && !pole; ++k) {
                const double mx = lx + (hx - lx) / 2;
                double my;
                if (mx <= lx || mx >= hx) break; // adjacent Doubles
                if (at(mx, my) != expr::Fault::None) {
                    pole = true;
                } else if ((my < 0) == (ly < 0)) {
                    lx = mx, ly = my;
                } else {
                    hx = mx, hy = my;
                }
                const double now = std::min(std::fabs(ly), std::fabs(hy));
                if (now < least) growing = false;
                least = now;
            }
            if (pole || (growing && std::min(std::fabs(ly), std::fabs(hy)) >
                                        std::min(std::fabs(prevY), std::fabs(y)))) {
                s.xs.push_back(lx + (hx - lx) / 2);
                s.ys.push_back(kNaN);
                ++s.poles;
            }
        }
        s.xs.push_back(x);
        s.ys.push_back(y);
        prevX = x;
        prevY = y;
    }
    return s;
}

bool robustRange(const std::vector<double>& ys, double& lo, double& hi) {
    std::vector<double> v;
    for (double y : ys)
        if (std::isfinite(y)) v.push_back(y);
    if (v.empty()) return false;
    std::sort(v.begin(), v.end());
    const std::size_t cut = v.size() / 50;
    lo = v[cut];
    hi = v[v.size() - 1 - cut];
    const double span = hi - lo;
    if (!(span > 0) || !std::isfinite(span)) {
        const double half = std::max(0.5, std::fabs(lo) * 0.05);
        lo -= half;
        hi += half;
    } else {
        lo -= span * 0.1;
        hi += span * 0.1;
    }
    return std::isfinite(lo) && std::isfinite(hi);
}

} // namespace grapher
