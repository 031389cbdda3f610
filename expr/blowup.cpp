#include "expr/blowup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace expr {

namespace {

// The scan's own grid: fine enough that a pole shows as a sign change or a peak of |f|, cheap
// beside any rule (a few thousand evaluations, whatever the rule's count).
constexpr int kIntervals = 2048;
// Its inner points sit this share into each step, off the simple fractions of the interval
// where the poles and removable singularities of typed functions usually lie.
constexpr double kOffset = 0.6180339887498949;
// How many sign changes and how many peaks are followed, the largest values first: one pole
// found is enough, and a wave's many peaks need not all be climbed.
constexpr std::size_t kFollowed = 8;
// Halvings of a bracket, or golden-section steps, at most: far below the resolution of any scale
// the grid and the growth test look at, also near 0 where the Doubles go on to 1E-308.
constexpr int kMaxSteps = 200;
// The growth is judged on the last kWindow halvings of the distance from the point, down to
// kFinestUlps units in its last place (or 2^-kMaxHalvings of a grid step near 0); |f| must rise
// by at least kMinPower binary orders per halving on average, over the window and over its
// second half, and at every halving. A pole grows by its order (1 for tan x, 2 for 1/x^2, 0.5
// for 1/sqrt|x|); what levels off, oscillates or shrinks fails.
constexpr std::size_t kWindow = 16;
constexpr double kFinestUlps = 64;
constexpr int kMaxHalvings = 80;
constexpr double kMinPower = 0.3;
// The golden section's share.
constexpr double kGolden = 0.6180339887498949;

struct Point {
    double x, y;
};

// The function with the first point where it passed the Double range, if the search met one.
struct Traced {
    const Program& f;
    Blowup beyond{};
    Fault last = Fault::None; // of the last evaluation
    bool valueAt(double x, double& y) {
        const Checked c = f.evaluate(x);
        y = c.value;
        last = c.fault;
        if (c.fault == Fault::Overflow && !beyond.found) beyond = {true, x, Fault::Overflow};
        return c.fault == Fault::None && std::isfinite(c.value);
    }
};

// f at both ends and at the inner points of the grid, where defined, in order of x.
std::vector<Point> scan(Traced& f, double lo, double hi, double step) {
    std::vector<double> xs;
    xs.reserve(kIntervals + 2);
    xs.push_back(lo);
    for (int j = 0; j < kIntervals; ++j)
        xs.push_back(std::min(hi, lo + (j + kOffset) * step));
    xs.push_back(hi);
    std::vector<double> ys(xs.size());
    std::vector<Point> points;
    points.reserve(xs.size());
    Workspace ws(f.f);
    for (std::size_t start = 0; start < xs.size(); start += Program::batchSize) {
        const std::size_t len = std::min(Program::batchSize, xs.size() - start);
        const bool all = f.f.evaluateBatch(&xs[start], &ys[start], len, ws);
        for (std::size_t j = start; j < start + len; ++j) {
            double y = ys[j];
            if ((all && std::isfinite(y)) || f.valueAt(xs[j], y)) points.push_back({xs[j], y});
        }
    }
    return points;
}

// A sign change followed by halving to the point its ends close in on (a root, a jump or a
// pole), or to a point between them where f is undefined. False at an exact root.
bool closeIn(Traced& f, Point l, Point r, double& at) {
    for (int i = 0; i < kMaxSteps; ++i) {
        const double m = l.x + (r.x - l.x) / 2;
        if (!(l.x < m && m < r.x)) break;
        double y = 0;
        if (!f.valueAt(m, y)) {
            at = m;
            return true;
        }
        if (y == 0) return false;
        ((y < 0) == (l.y < 0) ? l : r) = {m, y};
    }
    at = std::fabs(l.y) >= std::fabs(r.y) ? l.x : r.x;
    return true;
}

// A peak of |f| between a and b climbed by golden sections to its top, or to a point where f is
// undefined. False when the climb ends below an end of the bracket: |f| is largest there, and f
// is finite at the ends.
bool climb(Traced& f, Point a, Point b, double& at) {
    double lo = a.x, hi = b.x;
    double c = hi - kGolden * (hi - lo), d = lo + kGolden * (hi - lo);
    double fc = 0, fd = 0;
    if (!f.valueAt(c, fc)) {
        at = c;
        return true;
    }
    if (!f.valueAt(d, fd)) {
        at = d;
        return true;
    }
    for (int i = 0; i < kMaxSteps && lo < c && c < d && d < hi; ++i) {
        if (std::fabs(fc) >= std::fabs(fd)) {
            hi = d, d = c, fd = fc;
            c = hi - kGolden * (hi - lo);
            if (!f.valueAt(c, fc)) {
                at = c;
                return true;
            }
        } else {
            lo = c, c = d, fc = fd;
            d = lo + kGolden * (hi - lo);
            if (!f.valueAt(d, fd)) {
                at = d;
                return true;
            }
        }
    }
    const bool left = std::fabs(fc) >= std::fabs(fd);
    at = left ? c : d;
    return std::fabs(left ? fc : fd) > std::max(std::fabs(a.y), std::fabs(b.y));
}

// Whether binary orders of |f| at halving distances rise at every step, and by at least
// kMinPower a step on average over all of them and over their later half.
bool steadyRise(const double* w, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i)
        if (!(w[i] > w[i - 1])) return false;
    const std::size_t half = count / 2;
    const double overall = (w[count - 1] - w[0]) / static_cast<double>(count - 1);
    const double late = (w[count - 1] - w[half - 1]) / static_cast<double>(count - half);
    return overall >= kMinPower && late >= kMinPower;
}

// Whether |f| beside x, on either side within [lo, hi], grows steadily as the distance halves
// from a grid step down to the Doubles' resolution at x, or until it passes the Double range.
bool growsWithoutBound(Traced& f, double x, double lo, double hi, double step) {
    // Rising steadily over this many halvings and then beyond the Double range (1/x^12 at 0).
    constexpr std::size_t kBeforeOverflow = 4;
    const double ulp = std::nextafter(std::fabs(x), INFINITY) - std::fabs(x);
    const double finest = std::max(kFinestUlps * ulp, std::ldexp(step, -kMaxHalvings));
    for (const double side : {-1.0, 1.0}) {
        std::vector<double> orders; // log2 |f| at distances step, step / 2, ...
        Fault stop = Fault::None;
        for (double d = step; d >= finest; d /= 2) {
            const double at = x + side * d;
            if (at < lo || at > hi) continue; // beyond the limits at the coarsest distances
            double y = 0;
            if (!f.valueAt(at, y)) {
                stop = f.last;
                break;
            }
            orders.push_back(y == 0 ? -2000.0 : std::log2(std::fabs(y)));
        }
        const std::size_t n = orders.size();
        if (stop == Fault::None && n >= kWindow &&
            steadyRise(orders.data() + (n - kWindow), kWindow))
            return true;
        // Undefined on the way in for any other reason: the finest distances, which decide, are
        // not seen.
        if (stop == Fault::Overflow && n >= kBeforeOverflow) {
            const std::size_t count = std::min(n, kWindow);
            if (steadyRise(orders.data() + (n - count), count)) return true;
        }
    }
    return false;
}

struct Lead {
    double size; // the smaller |f| across a sign change, |f| at a peak
    Point a, b;
};

// The leads with the largest values first, at most kFollowed of them.
void keepLargest(std::vector<Lead>& leads) {
    const auto larger = [](const Lead& p, const Lead& q) { return p.size > q.size; };
    const std::size_t kept = std::min(kFollowed, leads.size());
    std::partial_sort(leads.begin(), leads.begin() + static_cast<std::ptrdiff_t>(kept), leads.end(),
                      larger);
    leads.resize(kept);
}

} // namespace

Blowup findBlowup(const Program& f, double lower, double upper) {
    const double lo = std::min(lower, upper), hi = std::max(lower, upper);
    const double step = (hi - lo) / kIntervals;
    if (!(step > 0) || !std::isfinite(step)) return {};
    Traced traced{f};
    const std::vector<Point> p = scan(traced, lo, hi, step);
    if (p.size() < 2) return traced.beyond;

    std::vector<Lead> changes, peaks;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i].y != 0 && p[i + 1].y != 0 && (p[i].y < 0) != (p[i + 1].y < 0))
            changes.push_back({std::min(std::fabs(p[i].y), std::fabs(p[i + 1].y)), p[i], p[i + 1]});
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double here = std::fabs(p[i].y);
        const double left = i > 0 ? std::fabs(p[i - 1].y) : -1;
        const double right = i + 1 < p.size() ? std::fabs(p[i + 1].y) : -1;
        // Above one neighbour and not below the other; a flat run is no peak.
        if (here >= left && here >= right && (here > left || here > right))
            peaks.push_back({here, i > 0 ? p[i - 1] : p[i], i + 1 < p.size() ? p[i + 1] : p[i]});
    }
    keepLargest(changes);
    keepLargest(peaks);

    const auto found = [&](double x) {
        // Shown to the interval's scale: a point a rounding away from 0 is 0.
        return Blowup{true, std::fabs(x) <= 1e-15 * (hi - lo) ? 0.0 : x, Fault::None};
    };
    double at = 0;
    for (const Lead& c : changes)
        if (closeIn(traced, c.a, c.b, at) && growsWithoutBound(traced, at, lo, hi, step))
            return found(at);
    for (const Lead& c : peaks)
        if (climb(traced, c.a, c.b, at) && growsWithoutBound(traced, at, lo, hi, step))
            return found(at);
    // No pole, but f passed the Double range somewhere the rule's samples did not (exp(1/x)
    // just right of 0): the samples' sum is no integral either.
    return traced.beyond;
}

} // namespace expr
