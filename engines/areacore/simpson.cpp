// Compiled without the vector-maths options of the evaluator on purpose: an option that lets the
// compiler reassociate would drop the correction terms of the compensated sums. The loops here
// are written to vectorise under the ordinary flags.
#include "engines/areacore/simpson.h"

#include "expr/blowup.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace simpson {

namespace {

constexpr std::size_t kBatch = expr::Program::batchSize;
// Sums are kept per class of the point's index modulo 8: the rules on n, n/2 and n/4 intervals
// are all combinations of the classes, so the estimate needs no second pass.
constexpr std::size_t kLanes = 8;
static_assert(kBatch % kLanes == 0, "blocks keep the class of a point by its index");

// Knuth's two-sum per lane: hi + lo holds the running sum with the rounding of every addition
// kept in lo. Branch-free, so the eight lanes run as one vector operation.
struct Sums {
    double hi[kLanes] = {}, lo[kLanes] = {};
    double abs[2] = {}; // |f| at the even and the odd points, for the rounding bound
    [[gnu::always_inline]] inline void add(const double* y, std::size_t len) {
        // On copies the compiler knows y cannot overlap, so they stay in registers.
        double h[kLanes], l[kLanes], a0 = abs[0], a1 = abs[1];
        for (std::size_t c = 0; c < kLanes; ++c)
            h[c] = hi[c], l[c] = lo[c];
        std::size_t j = 0;
        for (; j + kLanes <= len; j += kLanes)
            for (std::size_t c = 0; c < kLanes; ++c) {
                const double v = y[j + c];
                const double s = h[c] + v;
                const double bb = s - h[c];
                l[c] += (h[c] - (s - bb)) + (v - bb);
                h[c] = s;
            }
        for (std::size_t c = 0; j < len; ++j, ++c) {
            const double v = y[j];
            const double s = h[c] + v;
            const double bb = s - h[c];
            l[c] += (h[c] - (s - bb)) + (v - bb);
            h[c] = s;
        }
        // Plain sums suffice for a bound; pairs of lanes keep one vector register busy.
        std::size_t i = 0;
        for (; i + 2 <= len; i += 2) {
            a0 += std::fabs(y[i]);
            a1 += std::fabs(y[i + 1]);
        }
        if (i < len) a0 += std::fabs(y[i]);
        for (std::size_t c = 0; c < kLanes; ++c)
            hi[c] = h[c], lo[c] = l[c];
        abs[0] = a0, abs[1] = a1;
    }
    long double value(std::size_t c) const { return static_cast<long double>(hi[c]) + lo[c]; }
};

// xs[j] = lower + (i * step + i * stepLo) for i = base + j: each point made on its own from its
// index, so the rounding errors do not drift along the interval; no division, and it vectorises.
[[gnu::always_inline]] inline void makePoints(double* xs, int len, double base, double lower,
                                              double step, double stepLo) {
    for (int j = 0; j < len; ++j) {
        // From an int, which converts to a Double in vector registers; exact below 2^53.
        const double i = base + static_cast<double>(j);
        xs[j] = lower + (i * step + i * stepLo);
    }
}

// The two loops again for processors with AVX2: four lanes to a register instead of two, the
// same operations on each lane (no FMA, whose single rounding would change the points and drop
// the sums' corrections), so the results are the same to the bit.
struct BlockWork {
    void (*points)(double*, int, double, double, double, double);
    void (*add)(Sums&, const double*, std::size_t);
};
void pointsPlain(double* xs, int len, double base, double lower, double step, double stepLo) {
    makePoints(xs, len, base, lower, step, stepLo);
}
void addPlain(Sums& sums, const double* y, std::size_t len) {
    sums.add(y, len);
}
#if defined(__x86_64__)
__attribute__((target("avx2"))) void pointsAvx2(double* xs, int len, double base, double lower,
                                                double step, double stepLo) {
    makePoints(xs, len, base, lower, step, stepLo);
}
__attribute__((target("avx2"))) void addAvx2(Sums& sums, const double* y, std::size_t len) {
    sums.add(y, len);
}
#endif
std::atomic<bool> plainBlocks{false};

const BlockWork& blockWork() {
    static const BlockWork plain{&pointsPlain, &addPlain};
#if defined(__x86_64__)
    // The evaluator's own reading of the processor, so both run at the same width.
    static const BlockWork best = expr::bestVectorWidth() != expr::VectorWidth::Sse2
                                      ? BlockWork{&pointsAvx2, &addAvx2}
                                      : plain;
#else
    static const BlockWork& best = plain;
#endif
    return plainBlocks ? plain : best;
}

struct Ends {
    bool lowerIsLimit = false, upperIsLimit = false;
    double lower = 0, upper = 0; // the limits standing for f at the ends
};

// Evaluates xs[0..len) into ys; points i0 + j that are ends standing for their limits get those.
// On a fault elsewhere, tells the first point where f is undefined.
bool sample(const expr::Program& f, expr::Workspace& ws, const double* xs, double* ys,
            std::size_t len, long long i0, long long n, const Ends& ends, Outcome& out) {
    const bool hasEnd = (i0 == 0 && ends.lowerIsLimit) ||
                        (i0 + static_cast<long long>(len) == n + 1 && ends.upperIsLimit);
    if (!hasEnd && f.evaluateBatch(xs, ys, len, ws)) return true;
    for (std::size_t j = 0; j < len; ++j) {
        const long long i = i0 + static_cast<long long>(j);
        if (i == 0 && ends.lowerIsLimit) {
            ys[j] = ends.lower;
            continue;
        }
        if (i == n && ends.upperIsLimit) {
            ys[j] = ends.upper;
            continue;
        }
        expr::Checked c = f.evaluate(xs[j]);
        if (c.fault != expr::Fault::None) {
            out.kind = Outcome::Undefined;
            out.faultX = xs[j];
            out.fault = c.fault;
            return false;
        }
        ys[j] = c.value;
    }
    return true;
}

struct Richardson {
    long double truncation = 0; // the estimate of the fine rule's error
    long double raw = 0;        // |S(m) - S(m/2)| itself
    long double rate = 16;      // the error's ratio per halving of the step, 2 to 16
};

// Over a range of m fine intervals (m a multiple of 4) whose points' sums by class of their
// index in the range modulo 8 are cl, with end values fL and fR: the fine rule against the rule
// on every other point. Where m/4 is even too, the multiples of 4 give a third rule, and the
// three tell the rate at which the error falls (16 per halving for smooth f, slower for
// end-point behaviour such as sqrt(x)); otherwise the rate given, or that of smooth f.
Richardson richardson(const long double* cl, long double fL, long double fR, long long m,
                      long double h, long double given) {
    const long double ends = fL + fR;
    const long double odd = cl[1] + cl[3] + cl[5] + cl[7];
    const long double even = cl[0] + cl[2] + cl[4] + cl[6];
    const long double s1 = h / 3 * (4 * odd + 2 * even - ends);
    const long double s2 = 2 * h / 3 * (4 * (cl[2] + cl[6]) + 2 * (cl[0] + cl[4]) - ends);
    const long double d1 = s2 - s1;
    long double rate = given > 0 ? given : 16;
    if (m % 8 == 0 && d1 != 0) {
        const long double s4 = 4 * h / 3 * (4 * cl[4] + 2 * cl[0] - ends);
        const long double q = (s4 - s2) / d1;
        rate = !(q >= 2) ? 2 : std::min<long double>(q, 16);
    }
    return {std::fabs(d1) / (rate - 1), std::fabs(d1), rate};
}

Outcome integrateScaled(const expr::Program& f, double lower, double upper, long long n,
                        double scale, const Ends& ends) {
    Outcome out;
    const double width = upper - lower;
    // The step as hi + lo: lo carries what hi's rounding lost, so the points do not drift by
    // the rounding of the step times their index. n * hi in two parts by Dekker's product.
    const double count = static_cast<double>(n);
    const double step = width / count;
    double stepLo;
    {
        constexpr double split = 134217729.0; // 2^27 + 1
        const double p = count * step;
        const double cs = split * count, ss = split * step;
        const double ch = cs - (cs - count), cl = count - ch;
        const double sh = ss - (ss - step), sl = step - sh;
        const double e = ((ch * sh - p) + ch * sl + cl * sh) + cl * sl;
        stepLo = std::isfinite(e) ? ((width - p) - e) / count : 0.0;
    }
    expr::Workspace ws(f);
    std::vector<double> xs(kBatch), ys(kBatch);
    Sums sums;
    const BlockWork& work = blockWork();
    // The points the estimate needs by name: both ends and, for n/2 odd, the last coarse points.
    // The first and last eight samples by name: the estimate's ranges leave a few of them out.
    double head[kLanes] = {}, tail[kLanes] = {}; // tail[k] is f at point n - k
    for (long long start = 0; start <= n; start += static_cast<long long>(kBatch)) {
        const std::size_t len =
            static_cast<std::size_t>(std::min<long long>(kBatch, n - start + 1));
        work.points(xs.data(), static_cast<int>(len), static_cast<double>(start), lower, step,
                    stepLo);
        if (start + static_cast<long long>(len) == n + 1) xs[len - 1] = upper;
        if (!sample(f, ws, xs.data(), ys.data(), len, start, n, ends, out)) return out;
        if (scale != 1)
            for (std::size_t j = 0; j < len; ++j)
                ys[j] *= scale;
        auto at = [&](long long i, double& v) {
            if (i >= start && i < start + static_cast<long long>(len))
                v = ys[static_cast<std::size_t>(i - start)];
        };
        for (std::size_t k = 0; k < kLanes; ++k) {
            at(static_cast<long long>(k), head[k]);
            at(n - static_cast<long long>(k), tail[k]);
        }
        work.add(sums, ys.data(), len);
    }

    const long double h = static_cast<long double>(width) / n;
    long double c[kLanes];
    for (std::size_t k = 0; k < kLanes; ++k)
        c[k] = sums.value(k);
    const double f0 = head[0], fn = tail[0];
    const long double endSum = static_cast<long double>(f0) + fn;
    const long double odd = c[1] + c[3] + c[5] + c[7];
    const long double even = c[0] + c[2] + c[4] + c[6];
    const long double sn = h / 3 * (4 * odd + 2 * even - endSum);
    // The integral of |f| as the rule sees it: what the rounding of the samples scales with.
    const long double mass = std::fabs(h) / 3 *
                             (4 * static_cast<long double>(sums.abs[1]) + 2 * sums.abs[0] -
                              std::fabs(f0) - std::fabs(fn));

    // The truncation estimate from the samples alone: Richardson's comparison with the rule on
    // every other point, over the whole range where n is a multiple of 4, otherwise over the two
    // ranges that leave out the first or the last two intervals (the larger of the two, scaled
    // to the whole range).
    // Sums by class for the range of points lo..n - hi (lo, hi below 8), classes counted from lo.
    auto range = [&](long long lo, long long hi, long double* byClass) {
        for (std::size_t k = 0; k < kLanes; ++k)
            byClass[k] = c[(k + static_cast<std::size_t>(lo)) % kLanes];
        for (long long i = 0; i < lo; ++i)
            byClass[static_cast<std::size_t>(((i - lo) % 8 + 8) % 8)] -= head[i];
        for (long long i = 0; i < hi; ++i)
            byClass[static_cast<std::size_t>((n - i - lo) % 8)] -= tail[i];
    };
    auto estimateRange = [&](long long lo, long long hi) {
        long double cl[kLanes];
        range(lo, hi, cl);
        const long long m = n - lo - hi;
        long double rate = 0; // from the range itself where m/4 is even
        if (m % 8 != 0 && m >= 12) {
            // The rate from the two ranges four intervals shorter, the slower of the two.
            long double a[kLanes], b[kLanes];
            range(lo, hi + 4, a);
            range(lo + 4, hi, b);
            rate = std::min(richardson(a, head[lo], tail[hi + 4], m - 4, h, 0).rate,
                            richardson(b, head[lo + 4], tail[hi], m - 4, h, 0).rate);
        }
        return richardson(cl, head[lo], tail[hi], m, h, rate);
    };
    Richardson r;
    if (n % 4 == 0) {
        r = estimateRange(0, 0);
    } else if (n >= 6) {
        const Richardson a = estimateRange(0, 2), b = estimateRange(2, 0);
        const long double share = static_cast<long double>(n) / (n - 2);
        r.truncation = std::max(a.truncation, b.truncation) * share;
        r.raw = std::max(a.raw, b.raw) * share;
    } else {
        // Two intervals: only the trapezoid rule on the same three points to compare with, whose
        // difference from Simpson measures the trapezoid's error, far above Simpson's own.
        const long double trapezoid = h / 2 * (endSum + 2 * c[1]);
        r.truncation = r.raw = std::fabs(sn - trapezoid);
    }
    // Samples that vary by a large share of the integral of |f| between the two rules are not in
    // the range where the error falls at a steady rate: the raw difference stands.
    const bool wild = r.raw > mass / 20;
    const long double truncation = wild ? r.raw : r.truncation;
    // Richardson's estimate is asymptotically exact, so it falls either side of the error about
    // equally; a factor of 3.5 puts it above where the higher terms still count.
    constexpr long double safety = 3.5;
    // Each sample carries its own rounding, about an ulp of |f| or a few for a composed f, and the
    // sums their own; the bound scales with the integral of |f|.
    const long double rounding = mass * 0x1p-52L + std::fabs(sn) * 0x1p-53L;
    // Where the samples vary wildly the raw difference is already far above the error's rate.
    const long double estimate = std::max(wild ? truncation : safety * truncation, rounding);

    out.integral = static_cast<double>(sn / scale);
    out.estimate = static_cast<double>(estimate / scale);
    out.truncation = static_cast<double>((wild ? truncation : safety * truncation) / scale);
    out.rounding = static_cast<double>(rounding / scale);
    out.wild = wild;
    if (!std::isfinite(out.integral) || !std::isfinite(out.estimate)) out.kind = Outcome::Overflow;
    return out;
}

} // namespace

double oneSidedLimit(const expr::Program& f, double end, double inside) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double span = inside - end;
    if (!(span != 0) || !std::isfinite(span)) return nan;
    // Values at end + span 2^-k, until they fault or the point reaches the end.
    std::vector<double> v, upTo; // upTo[k]: the largest |v| so far, the size the limit is judged by
    double size = 0;
    for (int k = 4; k <= 60; ++k) {
        const double x = end + std::ldexp(span, -k);
        if (x == end) break;
        expr::Checked c = f.evaluate(x);
        if (c.fault != expr::Fault::None || !std::isfinite(c.value)) break;
        v.push_back(c.value);
        size = std::max(size, std::fabs(c.value));
        upTo.push_back(size);
    }
    // Two readings of the limit, each with its uncertainty; the surer one is taken. Richardson's
    // w_k = 2 v_k - v_(k-1) removes a term linear in the distance (an f smooth up to the end);
    // a geometric tail sums what steps that shrink by a steady ratio still add (sqrt-like ends).
    double best = std::numeric_limits<double>::infinity(), limit = nan, scale = 0;
    for (std::size_t k = 2; k < v.size(); ++k) {
        const double w1 = 2 * v[k - 1] - v[k - 2], w2 = 2 * v[k] - v[k - 1];
        if (std::fabs(w2 - w1) < best) {
            best = std::fabs(w2 - w1);
            limit = w2;
            scale = upTo[k];
        }
    }
    for (std::size_t k = 4; k < v.size(); ++k) {
        const double d = v[k] - v[k - 1];
        double ratio = 0;
        bool steady = true;
        for (std::size_t j = k - 2; j <= k; ++j) {
            const double r = std::fabs((v[j] - v[j - 1]) / (v[j - 1] - v[j - 2]));
            steady = steady && r < 0.95;
            ratio = std::max(ratio, r);
        }
        if (!steady) continue;
        const double tail = std::fabs(d) * ratio / (1 - ratio);
        if (tail < best) {
            best = tail;
            limit = v[k] + d * ratio / (1 - ratio);
            scale = upTo[k];
        }
    }
    // Judged by the values up to where they agree, so a pole's growth beyond cannot excuse it.
    if (!(best <= 1e-6 * scale) || !std::isfinite(limit)) return nan;
    // Used and shown to the digits the agreement supports.
    if (best > 0 && std::fabs(limit) <= 10 * best) {
        limit = 0;
    } else if (best > 0) {
        const int digits = static_cast<int>(
            std::clamp(std::floor(-std::log10(best / std::fabs(limit))), 1.0, 15.0));
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(limit))) - digits + 1);
        const double rounded = std::round(limit / unit) * unit;
        if (std::isfinite(rounded) && unit > 0) limit = rounded; // not for subnormal limits
    }
    return limit;
}

void setPlainBlocks(bool plain) {
    plainBlocks = plain;
}

Outcome integrate(const expr::Program& f, double lower, double upper, long long n) {
    Ends ends;
    // An end where f is undefined stands for its one-sided limit when the values approaching
    // it converge; where they grow or wander, the end is refused as undefined.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? lower : upper;
        if (f.evaluate(x).fault == expr::Fault::None || lower == upper) continue;
        const double limit = oneSidedLimit(f, x, side == 0 ? upper : lower);
        if (std::isnan(limit)) continue; // met as a fault by the sampling
        (side == 0 ? ends.lowerIsLimit : ends.upperIsLimit) = true;
        (side == 0 ? ends.lower : ends.upper) = limit;
    }
    Outcome out = integrateScaled(f, lower, upper, n, 1, ends);
    // Sums of many large finite samples can pass the Double range while the integral, times h,
    // lies well inside it: the rare case pays for a second pass on scaled-down samples.
    if (out.kind == Outcome::Overflow) out = integrateScaled(f, lower, upper, n, 0x1p-600, ends);
    // A pole between the samples leaves them finite (tan x on [0, 3] at n = 2), or only very
    // large: whatever the sums give is no integral.
    if (out.kind == Outcome::Value || out.kind == Outcome::Overflow) {
        if (const expr::Blowup b = expr::findBlowup(f, lower, upper); b.found) {
            // A value beyond the Double range between the samples is told as the samples' own.
            out.kind = b.fault == expr::Fault::None ? Outcome::Unbounded : Outcome::Undefined;
            out.faultX = b.x;
            out.fault = b.fault;
        }
    }
    out.lowerIsLimit = ends.lowerIsLimit;
    out.upperIsLimit = ends.upperIsLimit;
    out.lowerLimit = ends.lower;
    out.upperLimit = ends.upper;
    return out;
}

} // namespace simpson
