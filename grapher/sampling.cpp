#include "grapher/sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace grapher {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A pole where f keeps its sign (1/x^2) shows in the samples only as a peak of |f|. Between the
// neighbours of each such peak, |f| is searched for its top: a smooth hump tops out near the
// sample, a pole climbs past a thousand times the sample and the curve's typical size (or f
// fails there); the typical size keeps a wave sampled near its zeros from passing for poles.
// The line is broken there, as across a pole with a sign change.
template <class At> void breakEvenPoles(Samples& s, At at) {
    std::vector<double> sizes;
    for (double y : s.ys)
        if (std::isfinite(y)) sizes.push_back(std::fabs(y));
    if (sizes.empty()) return;
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    const double typical = sizes[sizes.size() / 2];
    std::vector<double> xs, ys;
    xs.reserve(s.xs.size());
    ys.reserve(s.ys.size());
    const std::size_t n = s.ys.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool peak = i > 0 && i + 1 < n && std::isfinite(s.ys[i - 1]) &&
                          std::isfinite(s.ys[i]) && std::isfinite(s.ys[i + 1]) &&
                          std::fabs(s.ys[i]) > std::fabs(s.ys[i - 1]) &&
                          std::fabs(s.ys[i]) > std::fabs(s.ys[i + 1]);
        if (!peak) {
            xs.push_back(s.xs[i]);
            ys.push_back(s.ys[i]);
            continue;
        }
        double lo = s.xs[i - 1], hi = s.xs[i + 1], top = std::fabs(s.ys[i]), topX = s.xs[i];
        bool pole = false;
        for (int k = 0; k < 80 && !pole; ++k) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (!(m1 > lo && m2 < hi && m1 < m2)) break; // adjacent Doubles
            double y1, y2;
            if (at(m1, y1) != expr::Fault::None) {
                pole = true, topX = m1;
                break;
            }
            if (at(m2, y2) != expr::Fault::None) {
                pole = true, topX = m2;
                break;
            }
            if (std::fabs(y1) > top) top = std::fabs(y1), topX = m1;
            if (std::fabs(y2) > top) top = std::fabs(y2), topX = m2;
            if (std::fabs(y1) < std::fabs(y2))
                lo = m1;
            else
                hi = m2;
        }
        pole = pole || top > 1000 * std::max(std::fabs(s.ys[i]), typical);
        if (pole && topX < s.xs[i]) {
            xs.push_back(topX);
            ys.push_back(kNaN);
        }
        xs.push_back(s.xs[i]);
        ys.push_back(s.ys[i]);
        if (pole && topX >= s.xs[i]) {
            xs.push_back(topX);
            ys.push_back(kNaN);
        }
        if (pole) ++s.poles;
    }
    s.xs = std::move(xs);
    s.ys = std::move(ys);
}

} // namespace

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
    breakEvenPoles(s, at);
    return s;
}

bool robustRange(const std::vector<double>& ys, double& lo, double& hi) {
    // Beside each break (a pole, or a point where f is undefined), the samples whose size keeps
    // growing towards it, up to a fiftieth of all samples on each side: they belong to the
    // singularity, and would flatten the rest of the curve. Everything else counts in full.
    const std::size_t n = ys.size();
    const std::size_t reach = std::max<std::size_t>(1, n / 50);
    std::vector<bool> dropped(n, false);
    auto walk = [&](std::size_t from, int dir) {
        double previous = HUGE_VAL;
        for (std::size_t k = 0; k < reach; ++k) {
            const std::ptrdiff_t i =
                static_cast<std::ptrdiff_t>(from) + dir * static_cast<std::ptrdiff_t>(k);
            if (i < 0 || i >= static_cast<std::ptrdiff_t>(n)) return;
            const double y = ys[static_cast<std::size_t>(i)];
            if (!std::isfinite(y) || std::fabs(y) > previous) return;
            dropped[static_cast<std::size_t>(i)] = true;
            previous = std::fabs(y);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(ys[i])) continue;
        if (i > 0 && std::isfinite(ys[i - 1])) walk(i - 1, -1);
        if (i + 1 < n && std::isfinite(ys[i + 1])) walk(i + 1, +1);
    }
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(ys[i]) || dropped[i]) continue;
        lo = any ? std::min(lo, ys[i]) : ys[i];
        hi = any ? std::max(hi, ys[i]) : ys[i];
        any = true;
    }
    // A curve made only of the sides of its singularities still shows them.
    if (!any)
        for (double y : ys)
            if (std::isfinite(y)) {
                lo = any ? std::min(lo, y) : y;
                hi = any ? std::max(hi, y) : y;
                any = true;
            }
    if (!any) return false;
    const double span = hi - lo;
    if (!(span > 0) || !std::isfinite(span)) {
        const double half = std::max(0.5, std::fabs(lo) * 0.05);
        lo -= half;
        hi += half;
    } else {
        lo -= span * 0.05;
        hi += span * 0.05;
    }
    return std::isfinite(lo) && std::isfinite(hi);
}

} // namespace grapher
