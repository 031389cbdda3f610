#include "roots/newton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/numrules.h"

namespace roots {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

std::string text(double v) {
    return num::doubleText(v);
}

bool sameSign(double a, double b) {
    return (a > 0) == (b > 0);
}

// Converged once a step is lost in the last bits of x.
bool negligible(double step, double x) {
    return std::fabs(step) <= 4 * kEps * std::max(std::fabs(x), 1e-300);
}

struct Polished {
    std::optional<Root> root;
    std::optional<Remark> remark;
};

// Newton's iteration from x0, kept inside [lo, hi]. With a bracket (f changes sign over it) a
// step that would leave it is replaced by bisection and the bracket shrinks about the root;
// without one (a local minimum of |f|) leaving the window means no root is near.
class Polisher {
  public:
    Polisher(const expr::Program& f, int maxIterations) : f_(f), maxIterations_(maxIterations) {}

    Polished run(double x0, double lo, double hi, bool bracketed) {
        Polished out;
        Root root;
        double flo = 0;
        double flo0 = 0, fhi0 = 0;
        if (bracketed) {
            flo = flo0 = f_.evaluate(lo).value;
            fhi0 = f_.evaluate(hi).value;
        }
        double x = x0;
        int m = 1;
        std::vector<double> steps; // |step| of consecutive Newton steps with the same m
        double bestX = x, bestF = std::numeric_limits<double>::infinity();
        double startF = 0;
        // Bisection reaches adjacent Doubles in at most about 2100 halvings, even about 0.
        const int limit = bracketed ? maxIterations_ + 2200 : maxIterations_;
        for (int it = 0; it <= limit; ++it) {
            expr::Slope s = f_.derivative(x);
            if (s.fault != expr::Fault::None) {
                if (bracketed)
                    out.remark = Remark{x, "f(x) is undefined at x = " + text(x) + " (" +
                                               expr::faultText(s.fault) +
                                               ") where it changes sign: not a root"};
                return out;
            }
            if (it == 0) startF = std::fabs(s.value);
            if (std::fabs(s.value) < bestF) bestF = std::fabs(s.value), bestX = x;
            if (s.value == 0) {
                root.work.push_back({x, s.value, s.slope, 0, NewtonStep::Kind::Newton, m});
                return finish(out, root, x, s.value, m, bracketed, flo0, fhi0);
            }
            if (bracketed) {
                if (sameSign(s.value, flo))
                    lo = x, flo = s.value;
                else
                    hi = x;
            }
            if (it == limit) break;

            NewtonStep::Kind kind = NewtonStep::Kind::Newton;
            double next = x;
            const bool usable = std::isfinite(s.slope) && s.slope != 0;
            if (usable) next = x - m * s.value / s.slope;
            // A Newton step lost in the last bits of x is convergence, wherever it would land.
            if (usable && std::isfinite(next) && negligible(next - x, x)) {
                root.work.push_back({x, s.value, s.slope, next - x, NewtonStep::Kind::Newton, m});
                ++root.iterations;
                return finish(out, root, x, s.value, m, bracketed, flo0, fhi0);
            }
            // In a bracket a step must land strictly inside it: one onto an end makes no progress
            // (rounding noise can bounce the iterate between the ends).
            const bool outside = bracketed ? !(next > lo && next < hi) : (next < lo || next > hi);
            if (!usable || !std::isfinite(next) || outside) {
                if (!bracketed) {
                    if (it == 0 && s.slope == 0)
                        out.remark = Remark{x, "f'(x) = 0 at x = " + text(x) +
                                                   ", where |f(x)| = " + text(std::fabs(s.value)) +
                                                   " is least nearby: Newton's step cannot be "
                                                   "taken there, and no root was found near it"};
                    return out;
                }
                // The multiplicity stays; a step that overshot with it is one bisection.
                next = lo + (hi - lo) / 2;
                kind = NewtonStep::Kind::Bisection;
                steps.clear();
            }
            const double step = next - x;
            root.work.push_back({x, s.value, s.slope, step, kind, m});
            ++root.iterations;
            if (negligible(step, x) ||
                (bracketed && negligible(hi - lo, std::max(std::fabs(lo), std::fabs(hi))))) {
                expr::Checked last = f_.evaluate(next);
                if (last.fault != expr::Fault::None) {
                    if (bracketed)
                        out.remark = Remark{next, "f(x) is undefined at x = " + text(next) + " (" +
                                                      expr::faultText(last.fault) +
                                                      ") where it changes sign: not a root"};
                    return out;
                }
                if (isPole(last.value, bracketed, flo0, fhi0)) return pole(out, next);
                // The iterate nearest zero is the root (the last step may land in noise).
                if (std::fabs(last.value) <= bestF) bestX = next, bestF = std::fabs(last.value);
                return finish(out, root, bestX, f_.evaluate(bestX).value, m, bracketed, flo0, fhi0);
            }
            if (kind == NewtonStep::Kind::Newton) {
                // Rounding noise near a multiple root: the steps stop shrinking while |f| is
                // already far below where the iteration began.
                if (!steps.empty() && std::fabs(step) >= steps.back() && steps.size() >= 3 &&
                    bestF <= 1e-10 * startF) {
                    return finish(out, root, bestX, f_.evaluate(bestX).value, m, bracketed, flo0,
                                  fhi0);
                }
                steps.push_back(std::fabs(step));
                if (m == 1) m = estimateMultiplicity(steps, m);
            }
            x = next;
        }
        if (bracketed) {
            // Bisection alone would have settled; this only happens when f is wild inside.
            out.remark = Remark{x, "Newton's iteration did not settle between x = " + text(lo) +
                                       " and x = " + text(hi)};
        }
        return out;
    }

  private:
    // Steps of a linearly converging iteration shrink by (m-1)/m at a root of multiplicity m:
    // three ratios in agreement name m, and the modified step x - m f/f' is quadratic again.
    static int estimateMultiplicity(std::vector<double>& steps, int m) {
        const std::size_t n = steps.size();
        if (n < 4) return m;
        double r1 = steps[n - 1] / steps[n - 2], r2 = steps[n - 2] / steps[n - 3],
               r3 = steps[n - 3] / steps[n - 4];
        auto linear = [](double r) { return r > 0.3 && r < 0.95; };
        if (!linear(r1) || !linear(r2) || !linear(r3)) return m;
        if (std::fabs(r1 - r2) > 0.03 || std::fabs(r2 - r3) > 0.03) return m;
        int estimate = static_cast<int>(std::lround(1 / (1 - r1)));
        if (estimate < 2) return m;
        steps.clear();
        return estimate;
    }

    // A sign change whose |f| did not fall as the bracket closed is a pole or a jump.
    static bool isPole(double fx, bool bracketed, double flo0, double fhi0) {
        return bracketed && fx != 0 && std::fabs(fx) >= std::min(std::fabs(flo0), std::fabs(fhi0));
    }
    static Polished& pole(Polished& out, double x) {
        out.remark = Remark{x, "f(x) changes sign at x = " + text(x) +
                                   " without passing through zero (a pole or a jump): not a root"};
        return out;
    }

    Polished& finish(Polished& out, Root& root, double x, double fx, int m, bool bracketed,
                     double flo0, double fhi0) {
        if (isPole(fx, bracketed, flo0, fhi0)) return pole(out, x);
        root.x = x;
        root.fx = fx;
        // f changes sign over a bracket, so the root's multiplicity is odd: an even estimate came
        // from steps that halved far from a simple root (x^2 - 2 from x = 500 halves its steps as
        // a double root would), and would merge the root with a neighbour.
        root.multiplicity = bracketed && m % 2 == 0 ? m - 1 : m;
        out.root = std::move(root);
        return out;
    }

    const expr::Program& f_;
    int maxIterations_;
};

// For a root the scan met exactly: the order of the first non-vanishing derivative, read from
// how fast |f| grows beside it.
int exactMultiplicity(const expr::Program& f, double r, double h) {
    expr::Slope s = f.derivative(r);
    if (s.fault == expr::Fault::None && std::isfinite(s.slope) && s.slope != 0) return 1;
    double d = h / 16;
    double estimates = 0;
    int count = 0;
    for (double side : {-1.0, 1.0}) {
        expr::Checked f1 = f.evaluate(r + side * d), f2 = f.evaluate(r + side * 2 * d);
        if (f1.fault != expr::Fault::None || f2.fault != expr::Fault::None) continue;
        if (f1.value == 0 || f2.value == 0) continue;
        estimates += std::log2(std::fabs(f2.value) / std::fabs(f1.value));
        ++count;
    }
    if (count == 0) return 2;
    return std::max(2, static_cast<int>(std::lround(estimates / count)));
}

} // namespace

RootSearch findRoots(const expr::Program& f, double a, double b, SearchOptions options) {
    RootSearch out;
    const int n = std::max(2, options.subintervals);
    std::vector<double> xs(static_cast<std::size_t>(n) + 1);
    std::vector<expr::Checked> fs(xs.size());
    int undefinedCount = 0;
    double firstUndefined = 0;
    expr::Fault firstFault = expr::Fault::None;
    for (int i = 0; i <= n; ++i) {
        // lerp keeps both ends exact and never overflows on an interval as wide as the Doubles.
        double x = std::lerp(a, b, static_cast<double>(i) / n);
        xs[static_cast<std::size_t>(i)] = x;
        fs[static_cast<std::size_t>(i)] = f.evaluate(x);
        if (fs[static_cast<std::size_t>(i)].fault != expr::Fault::None) {
            if (undefinedCount++ == 0) firstUndefined = x, firstFault = fs[i].fault;
        }
    }
    auto defined = [&](int i) {
        return fs[static_cast<std::size_t>(i)].fault == expr::Fault::None;
    };
    auto fv = [&](int i) { return fs[static_cast<std::size_t>(i)].value; };
    auto xv = [&](int i) { return xs[static_cast<std::size_t>(i)]; };

    Polisher polisher(f, options.maxIterations);
    std::vector<Root> found;
    auto take = [&](Polished p) {
        if (p.root) found.push_back(std::move(*p.root));
        if (p.remark) out.remarks.push_back(std::move(*p.remark));
    };
    for (int i = 0; i <= n; ++i) {
        if (!defined(i)) continue;
        const double fi = fv(i);
        // f vanishing at three or more samples in a row vanishes on a whole stretch: every x
        // there is a root, and listing the samples would say nothing.
        if (fi == 0) {
            int last = i;
            while (last < n && defined(last + 1) && fv(last + 1) == 0)
                ++last;
            if (last - i >= 2) {
                out.remarks.push_back(
                    {xv(i), "f(x) = 0 at every point tried from x = " + text(xv(i)) +
                                " to x = " + text(xv(last)) + ": every x there is a root"});
                i = last;
                continue;
            }
        }
        if (fi == 0) {
            Root r;
            r.x = xv(i);
            r.fx = 0;
            r.multiplicity =
                exactMultiplicity(f, r.x, xv(std::min(i + 1, n)) - xv(std::max(i - 1, 0)));
            expr::Slope s = f.derivative(r.x);
            r.work.push_back({r.x, 0, s.slope, 0, NewtonStep::Kind::Newton, 1});
            found.push_back(std::move(r));
            continue;
        }
        // A sign change over [x_i, x_i+1]: Newton from the end where |f| is smaller.
        if (i < n && defined(i + 1) && fv(i + 1) != 0 && !sameSign(fi, fv(i + 1))) {
            double start = std::fabs(fi) <= std::fabs(fv(i + 1)) ? xv(i) : xv(i + 1);
            take(polisher.run(start, xv(i), xv(i + 1), true));
            continue;
        }
        // A local minimum of |f| with no sign change beside it: perhaps a root of even
        // multiplicity, perhaps nothing; Newton inside the window around it decides.
        const bool leftOk =
            i == 0 || (defined(i - 1) && fv(i - 1) != 0 && sameSign(fi, fv(i - 1)) &&
                       std::fabs(fi) < std::fabs(fv(i - 1)));
        // Ties go to the left sample; an end must be strictly lower than its one neighbour.
        const bool rightOk =
            i == n ||
            (defined(i + 1) && sameSign(fi, fv(i + 1)) &&
             (i == 0 ? std::fabs(fi) < std::fabs(fv(1)) : std::fabs(fi) <= std::fabs(fv(i + 1))));
        if (leftOk && rightOk && !(i == 0 && i == n)) {
            if ((i == 0 && !defined(1)) || (i == n && !defined(n - 1))) continue;
            take(polisher.run(xv(i), xv(std::max(i - 1, 0)), xv(std::min(i + 1, n)), false));
        }
    }

    // Duplicates: the same root reached twice (a multiple root in rounding noise can show
    // several minima of |f| beside it) is kept once, with the smaller |f|. Rounding blurs a root
    // of multiplicity m over about eps^(1/m) of its size; roots further apart are distinct
    // ((x - 3)^2 (x - 1) on [-1E6, 1E6] has them within a step).
    std::sort(found.begin(), found.end(), [](const Root& l, const Root& r) { return l.x < r.x; });
    const double h = (b / n - a / n);
    for (Root& r : found) {
        if (!out.roots.empty()) {
            Root& last = out.roots.back();
            double gap = r.x - last.x;
            const int m = std::max(r.multiplicity, last.multiplicity);
            const double size = std::max(1.0, std::max(std::fabs(r.x), std::fabs(last.x)));
            const bool blurred =
                m > 1 && gap <= 2 * h && gap <= 1000 * std::pow(kEps, 1.0 / m) * size;
            if (gap <= 1e-10 * std::max(1.0, std::fabs(r.x)) || blurred) {
                if (std::fabs(r.fx) < std::fabs(last.fx)) {
                    last = std::move(r);
                    last.multiplicity = m;
                } else {
                    last.multiplicity = m;
                }
                continue;
            }
        }
        out.roots.push_back(std::move(r));
    }
    // Where the scan cannot follow f, near a simple root r that it found (f crosses zero there):
    // - a neighbouring point shows f far below the line of its slope at r, so f turns back
    //   within a step (sin x sampled every 25 aliases to a slow wave through a few of its
    //   roots); a resolved f is near linear across a step, where the two agree: said;
    // - the points on both sides of r have the same sign, so f crosses zero again between them
    //   ((x - 1)(x - 1.0001) tried every 0.001): that bracket is polished too, and a root there
    //   joins the list (a pole there, as beside the roots of tan x = x, is no root).
    constexpr double kTurnsBack = 8;
    auto unresolvedAt = [&](double x) {
        out.unresolved = Remark{x, "Roots may have been missed: near x = " + text(x) +
                                       ", f(x) turns back between the points tried, " + text(h) +
                                       " apart; search smaller intervals to find every root"};
    };
    std::vector<Root> partners;
    for (std::size_t k = 0; k < out.roots.size(); ++k) {
        const Root& r = out.roots[k];
        if (r.multiplicity != 1) continue;
        // The slope of the last iterate, a rounding away from the root: no evaluation more.
        if (r.work.empty()) continue;
        const double slope = r.work.back().dfx;
        if (!std::isfinite(slope) || slope == 0) continue;
        const int right =
            static_cast<int>(std::upper_bound(xs.begin(), xs.end(), r.x) - xs.begin());
        const int left = right - 1 >= 0 && xv(right - 1) == r.x ? right - 2 : right - 1;
        // Another root found between r and a point accounts for any turn there.
        const bool aloneLeft = k == 0 || !(out.roots[k - 1].x > (left >= 0 ? xv(left) : a));
        const bool aloneRight =
            k + 1 == out.roots.size() || !(out.roots[k + 1].x < (right <= n ? xv(right) : b));
        for (int i : {left, right}) {
            if (out.unresolved) break;
            if (i < 0 || i > n || !defined(i) || !(i < right ? aloneLeft : aloneRight)) continue;
            const double d = xv(i) - r.x;
            // Close to the root the comparison is rounding.
            if (!(std::fabs(d) >= h / 4)) continue;
            if (kTurnsBack * std::fabs(fv(i)) < std::fabs(slope * d)) {
                unresolvedAt(r.x);
                break;
            }
        }
        if (left < 0 || right > n || !aloneLeft || !aloneRight) continue;
        if (!defined(left) || !defined(right) || fv(left) == 0 || fv(right) == 0 ||
            !sameSign(fv(left), fv(right)))
            continue;
        // A crossing, not a touch (|x - 0.3| at 0.3): f has opposite signs just beside r.
        const double delta = (xv(right) - xv(left)) / 2048;
        const expr::Checked below = f.evaluate(r.x - delta), beyond = f.evaluate(r.x + delta);
        if (below.fault != expr::Fault::None || beyond.fault != expr::Fault::None ||
            below.value == 0 || beyond.value == 0 || sameSign(below.value, beyond.value))
            continue;
        const bool onRight = !sameSign(beyond.value, fv(right));
        const double lo = onRight ? r.x + delta : xv(left), hi = onRight ? xv(right) : r.x - delta;
        if (!(lo < hi)) continue; // r within 1/2048 of the steps of a point: no room beside it
        const double flo = onRight ? beyond.value : fv(left),
                     fhi = onRight ? fv(right) : below.value;
        Polished partner = polisher.run(std::fabs(flo) <= std::fabs(fhi) ? lo : hi, lo, hi, true);
        if (partner.root) partners.push_back(std::move(*partner.root));
    }
    if (!partners.empty()) {
        for (Root& r : partners)
            out.roots.push_back(std::move(r));
        std::sort(out.roots.begin(), out.roots.end(),
                  [](const Root& l, const Root& r) { return l.x < r.x; });
    }
    if (undefinedCount > 0)
        out.remarks.push_back(
            {firstUndefined, "f(x) is undefined at " + std::to_string(undefinedCount) + " of the " +
                                 std::to_string(n + 1) + " points tried, first at x = " +
                                 text(firstUndefined) + " (" + expr::faultText(firstFault) + ")"});
    std::sort(out.remarks.begin(), out.remarks.end(),
              [](const Remark& l, const Remark& r) { return l.x < r.x; });
    return out;
}

} // namespace roots
