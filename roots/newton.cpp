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
        lo_ = lo, hi_ = hi;
        int settles = 0;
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
                lo_ = lo, hi_ = hi;
            }
            if (it == limit) break;

            NewtonStep::Kind kind = NewtonStep::Kind::Newton;
            double next = x;
            const bool usable = std::isfinite(s.slope) && s.slope != 0;
            if (usable) next = x - m * s.value / s.slope;
            // A Newton step lost in the last bits of x is convergence, wherever it would land;
            // but while it still moves x to a Double nearer the root it is taken (x^2 - 2 ends at
            // the Double nearest the square root of 2, not one below it).
            if (usable && std::isfinite(next) && negligible(next - x, x)) {
                root.work.push_back({x, s.value, s.slope, next - x, NewtonStep::Kind::Newton, m});
                ++root.iterations;
                if (next != x && settles < 8 && (!bracketed || (next >= lo && next <= hi))) {
                    const expr::Checked after = f_.evaluate(next);
                    if (after.fault == expr::Fault::None && nearer(next, after.value, x, s.value)) {
                        ++settles;
                        x = next;
                        continue;
                    }
                }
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
                if (isPole(next, last.value, bracketed, flo0, fhi0)) return pole(out, next);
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

    // Whether `a` (f = fa) is nearer the root than `b` (f = fb): the smaller |f|, and on a tie in
    // Double the smaller |f| in extended precision.
    bool nearer(double a, double fa, double b, double fb) const {
        if (std::fabs(fa) != std::fabs(fb)) return std::fabs(fa) < std::fabs(fb);
        return std::fabs(f_.evaluateExtended(a)) < std::fabs(f_.evaluateExtended(b));
    }

    // A sign change is a pole or a jump where |f| grew as the bracket closed (past both ends'
    // values), or where it did not fall below the smaller of them while f at the last iterate is
    // more than rounding beside the function's scale there (|x f'(x)|, the change of f across the
    // last bits of x). A scan point within an ulp of a simple root (x - 1 at 0.9999999999999999)
    // is an end whose |f| is already at rounding size: a root.
    bool isPole(double x, double fx, bool bracketed, double flo0, double fhi0) const {
        if (!bracketed || fx == 0) return false;
        const double size = std::fabs(fx);
        if (size > std::max(std::fabs(flo0), std::fabs(fhi0))) return true;
        if (size < std::min(std::fabs(flo0), std::fabs(fhi0))) return false;
        const expr::Slope s = f_.derivative(x);
        const double scale = std::fabs(x * s.slope);
        return !(s.fault == expr::Fault::None && std::isfinite(scale) && size <= 4 * kEps * scale);
    }
    // Where the bracket straddles 0 the place is 0, not the denormal bisection ends on.
    Polished& pole(Polished& out, double x) const {
        if (lo_ <= 0 && hi_ >= 0) x = 0;
        out.remark = Remark{x, "f(x) changes sign at x = " + text(x) +
                                   " without passing through zero (a pole or a jump): not a root"};
        return out;
    }

    Polished& finish(Polished& out, Root& root, double x, double fx, int m, bool bracketed,
                     double flo0, double fhi0) {
        if (isPole(x, fx, bracketed, flo0, fhi0)) return pole(out, x);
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
    double lo_ = 0, hi_ = 0; // the bracket as it last stood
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

// The size of the rounding errors of f's Double values about r: the largest difference from
// the extended evaluation over points spread from 2^-52 to 2^-10 of r's size on both sides.
// Errors at single points are small by chance and alike over runs of neighbouring Doubles, so
// the spread matters; over it the intermediate values, which set the errors, hardly change.
long double noiseNear(const expr::Program& f, double r) {
    const double size = r != 0 ? std::fabs(r) : 1;
    long double noise = 0;
    for (int k = 10; k <= 52; ++k)
        for (double side : {-1.0, 1.0}) {
            const double x = r + side * std::ldexp(size, -k);
            const expr::Checked c = f.evaluate(x);
            const long double e = f.evaluateExtended(x);
            if (c.fault != expr::Fault::None || !std::isfinite(e)) continue;
            noise = std::max(noise, std::fabs(static_cast<long double>(c.value) - e));
        }
    return noise;
}

// How far from r, on one side, f can first be told from 0: where f in extended precision (far
// less blurred) passes twice the rounding errors of its Double values, at three points in a
// row.
double blurReach(const expr::Program& f, double r, double side, long double noise) {
    auto distinct = [&](double d) {
        for (double t : {1.0, 1.0625, 1.125}) {
            const double x = r + side * d * t;
            if (f.evaluate(x).fault != expr::Fault::None) return true;
            const long double e = f.evaluateExtended(x);
            if (std::isfinite(e) && !(std::fabs(e) > 2 * noise)) return false;
        }
        return true;
    };
    const double ulp = std::max(std::nextafter(std::fabs(r), HUGE_VAL) - std::fabs(r),
                                std::numeric_limits<double>::denorm_min());
    double d = 4 * ulp;
    if (distinct(d)) return d;
    double inside = d;
    for (int i = 0; i < 2200; ++i) {
        inside = d;
        d *= 2;
        if (!std::isfinite(r + side * d)) return inside;
        if (distinct(d)) break;
    }
    // The edge between the last blurred distance and the first clear one, to 1/256 of it.
    for (int i = 0; i < 8; ++i) {
        const double mid = inside + (d - inside) / 2;
        if (distinct(mid))
            d = mid;
        else
            inside = mid;
    }
    return d;
}
double blurReach(const expr::Program& f, double r, double side) {
    return blurReach(f, r, side, noiseNear(f, r));
}

// The order of a root whose blur reaches `reach` either side of r: the growth of |f| (in
// extended precision) beyond the blur, 2^m for each doubling of the distance.
int growthOrder(const expr::Program& f, double r, double reach, int otherwise) {
    double sum = 0;
    int count = 0;
    for (double side : {-1.0, 1.0}) {
        const double d = 4 * reach;
        const long double f1 = std::fabs(f.evaluateExtended(r + side * d)),
                          f2 = std::fabs(f.evaluateExtended(r + side * 2 * d));
        if (f.evaluate(r + side * d).fault != expr::Fault::None ||
            f.evaluate(r + side * 2 * d).fault != expr::Fault::None || !(f1 > 0) ||
            !std::isfinite(f2))
            continue;
        sum += static_cast<double>(std::log2(f2 / f1));
        ++count;
    }
    if (count == 0) return otherwise;
    const long m = std::lround(sum / count);
    return m >= 1 ? static_cast<int>(m) : otherwise;
}

// Roots whose blurs overlap are one root: the one with the smallest |f| in extended precision
// stands for them, with the blur's union and the order of growth beyond it. A blur of a few
// hundred Doubles or less (of the root's size, or of the scan's step h about 0, where the
// errors shrink with f's terms) is ordinary rounding and is not reported.
void mergeBlurs(const expr::Program& f, std::vector<Root>& roots, double h) {
    std::vector<Root> out;
    std::size_t i = 0;
    while (i < roots.size()) {
        Root lead = std::move(roots[i]);
        double lo = lead.blurred ? lead.blurLo : lead.x - blurReach(f, lead.x, -1);
        double hi = lead.blurred ? lead.blurHi : lead.x + blurReach(f, lead.x, 1);
        std::size_t members = 1;
        long double best = std::fabs(f.evaluateExtended(lead.x));
        const bool flat = lead.multiplicity == 0;
        for (++i; i < roots.size() && roots[i].x <= hi; ++i, ++members) {
            Root& r = roots[i];
            hi = std::max(hi, r.blurred ? r.blurHi : r.x + blurReach(f, r.x, 1));
            const long double e = std::fabs(f.evaluateExtended(r.x));
            if (!flat && e < best) {
                best = e;
                const int m = std::max(lead.multiplicity, r.multiplicity);
                lead = std::move(r);
                lead.multiplicity = m;
            }
        }
        const double size = std::max({std::fabs(lo), std::fabs(hi), std::fabs(h)});
        const double ulp = std::max(std::nextafter(size, HUGE_VAL) - size,
                                    std::numeric_limits<double>::denorm_min());
        if (members > 1 || flat || hi - lo > 256 * ulp) {
            // The blur's middle may lie nearer the root than any sign change found in it.
            const double middle = lo + (hi - lo) / 2;
            if (!flat && f.evaluate(middle).fault == expr::Fault::None &&
                std::fabs(f.evaluateExtended(middle)) < best) {
                lead.x = middle;
                lead.fx = f.evaluate(middle).value;
            }
            lead.blurred = true;
            lead.blurLo = lo;
            lead.blurHi = hi;
            if (!flat)
                lead.multiplicity =
                    growthOrder(f, lead.x, std::max(lead.x - lo, hi - lead.x), lead.multiplicity);
        }
        out.push_back(std::move(lead));
    }
    roots = std::move(out);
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
    const double a0 = a, b0 = b;
    expr::Fault narrowedFor = expr::Fault::None;
    for (int round = 0;; ++round) {
        undefinedCount = 0;
        for (int i = 0; i <= n; ++i) {
            // lerp keeps both ends exact and never overflows on an interval as wide as the
            // Doubles.
            double x = std::lerp(a, b, static_cast<double>(i) / n);
            xs[static_cast<std::size_t>(i)] = x;
            fs[static_cast<std::size_t>(i)] = f.evaluate(x);
            if (fs[static_cast<std::size_t>(i)].fault != expr::Fault::None) {
                if (undefinedCount++ == 0) firstUndefined = x, firstFault = fs[i].fault;
            }
        }
        // Where f cannot be evaluated at most points (x^2 - 2 on [-1E308, 1E308] overflows at
        // all but the middle one), the part between the first and last points where it can is
        // searched again, as long as that part is at most half the interval.
        if (2 * undefinedCount <= n || round == 200) break;
        int first = 0, last = n;
        while (first <= n && fs[static_cast<std::size_t>(first)].fault != expr::Fault::None)
            ++first;
        while (last >= 0 && fs[static_cast<std::size_t>(last)].fault != expr::Fault::None)
            --last;
        if (first > n) break;
        const double lo = xs[static_cast<std::size_t>(std::max(first - 1, 0))],
                     hi = xs[static_cast<std::size_t>(std::min(last + 1, n))];
        if (!(hi / 2 - lo / 2 <= (b / 2 - a / 2) / 2) || !(lo < hi)) break;
        if (narrowedFor == expr::Fault::None) narrowedFor = firstFault;
        // About 0, symmetric within the interval given, so that 0 itself is a point tried (the
        // sign of x^2 - 2 is seen at 0, not at a rounding of it some 1E+139 away).
        if (lo < 0 && hi > 0) {
            const double m = std::max(-lo, hi);
            a = std::max(a0, -m), b = std::min(b0, m);
        } else {
            a = lo, b = hi;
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
            // A point where f is undefined between zeros (x exp(-1/x^2) at 0) does not end the
            // stretch.
            int last = i;
            while (last < n && ((defined(last + 1) && fv(last + 1) == 0) ||
                                (last + 2 <= n && !defined(last + 1) && defined(last + 2) &&
                                 fv(last + 2) == 0)))
                last += defined(last + 1) ? 1 : 2;
            if (last - i >= 2) {
                // Bounded on both sides by points where f is not 0, the stretch is one root
                // that f is too flat, or too small for a Double, to place more closely
                // (x exp(-1/x^2) underflows about 0).
                const bool bounded = i > 0 && last < n && defined(i - 1) && defined(last + 1);
                if (bounded) {
                    // The point of the stretch nearest its middle where f is defined.
                    int middle = i + (last - i) / 2;
                    if (!defined(middle)) ++middle;
                    for (int k = i; k <= last; ++k)
                        if (defined(k) &&
                            std::fabs(xv(k) / 2 - (xv(i) / 2 + xv(last) / 2)) <
                                std::fabs(xv(middle) / 2 - (xv(i) / 2 + xv(last) / 2)))
                            middle = k;
                    Root r;
                    r.x = xv(middle);
                    r.fx = 0;
                    r.multiplicity = 0;
                    r.blurred = true;
                    r.blurLo = xv(i) - blurReach(f, xv(i), -1);
                    r.blurHi = xv(last) + blurReach(f, xv(last), 1);
                    expr::Slope sl = f.derivative(r.x);
                    r.work.push_back({r.x, r.fx, sl.slope, 0, NewtonStep::Kind::Newton, 1});
                    found.push_back(std::move(r));
                } else {
                    out.remarks.push_back(
                        {xv(i), "f(x) = 0 at every point tried from x = " + text(xv(i)) +
                                    " to x = " + text(xv(last)) + ": every x there is a root"});
                }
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
    mergeBlurs(f, out.roots, h);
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
    if (a != a0 || b != b0)
        out.remarks.push_back({a, "f(x) is undefined at most points of [" + text(a0) + ", " +
                                      text(b0) + "] (" + expr::faultText(narrowedFor) +
                                      "): the search was narrowed to [" + text(a) + ", " + text(b) +
                                      "], where it can be evaluated; roots where it " +
                                      "cannot are not seen"});
    const std::string undefinedText = "f(x) is undefined at " + std::to_string(undefinedCount) +
                                      " of the " + std::to_string(n + 1) +
                                      " points tried, first at x = " + text(firstUndefined) + " (" +
                                      expr::faultText(firstFault) + ")";
    if (2 * undefinedCount > n) {
        // Most of the interval could not be searched: an empty or short list says little.
        if (!out.unresolved)
            out.unresolved = Remark{firstUndefined, "Roots may have been missed: " + undefinedText};
    } else if (undefinedCount > 0) {
        out.remarks.push_back({firstUndefined, undefinedText});
    }
    std::sort(out.remarks.begin(), out.remarks.end(),
              [](const Remark& l, const Remark& r) { return l.x < r.x; });
    return out;
}

} // namespace roots
