// Compiled without the vector-maths options on purpose: they would let the compiler drop the
// correction terms of the compensated sums.
#include "integrate/rules.h"

#include "expr/blowup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace integrate {

std::string_view ruleName(Rule rule) {
    switch (rule) {
    case Rule::Trapezoid:
        return "trapezoidal rule";
    case Rule::Simpson13:
        return "Simpson's 1/3 rule";
    case Rule::Simpson38:
        return "Simpson's 3/8 rule";
    }
    return "";
}

int ruleOrder(Rule rule) {
    return rule == Rule::Trapezoid ? 2 : 4;
}

bool allows(Rule rule, long long n) {
    if (n <= 0) return false;
    switch (rule) {
    case Rule::Trapezoid:
        return true;
    case Rule::Simpson13:
        return n % 2 == 0;
    case Rule::Simpson38:
        return n % 3 == 0;
    }
    return false;
}

namespace {

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2;
constexpr std::size_t kBatch = expr::Program::batchSize;

// Neumaier's variant of Kahan summation: the correction also survives terms larger than the sum.
struct Sum {
    double hi = 0;
    double lo = 0;
    void add(double v) {
        double t = hi + v;
        lo += std::fabs(hi) >= std::fabs(v) ? (hi - t) + v : (v - t) + hi;
        hi = t;
    }
    long double value() const { return static_cast<long double>(hi) + lo; }
};

// Interior samples are summed apart by index modulo 24, so that every rule on the grid with
// every first, second or fourth point (periods 2 and 3 of the weights) is a weighted sum of
// classes: one pass of samples gives all three rules and their coarser versions.
constexpr int kClasses = 24;

struct Samples {
    std::array<Sum, kClasses> classes;
    std::array<double, kClasses> magnitudes{}; // sums of |f|, only for the rounding bound
    // f at the first and last five points (ends included), for the reference rule.
    std::array<double, 5> head{}, tail{};
    double f0 = 0, fn = 0;
};

// f at the interior points; false (with out filled) at the first point where f is undefined.
bool sampleInterior(const expr::Program& f, double lower, double width, long long n, double scale,
                    Samples& s, Outcome& out) {
    expr::Workspace ws(f);
    std::vector<double> xs(kBatch), ys(kBatch);
    const double count = static_cast<double>(n);
    for (long long start = 1; start < n; start += static_cast<long long>(kBatch)) {
        const std::size_t len = static_cast<std::size_t>(std::min<long long>(kBatch, n - start));
        // The index as the start plus a 32-bit offset (both exact, so their sum is the same
        // Double): that converts in vector registers, where a 64-bit index converts one at a time
        // and keeps the division per point scalar.
        const double first = static_cast<double>(start);
        const int blockLen = static_cast<int>(len);
        for (int j = 0; j < blockLen; ++j) {
            const double i = first + static_cast<double>(j);
            // Each point rounds on its own, so the rounding errors of the abscissae do not drift.
            xs[static_cast<std::size_t>(j)] = lower + (i * width) / count;
        }
        if (!f.evaluateBatch(xs.data(), ys.data(), len, ws)) {
            for (std::size_t j = 0; j < len; ++j) {
                expr::Checked c = f.evaluate(xs[j]);
                if (c.fault != expr::Fault::None) {
                    out.kind = Outcome::Undefined;
                    out.faultX = xs[j];
                    out.fault = c.fault;
                    return false;
                }
                ys[j] = c.value;
            }
        }
        int r = static_cast<int>(start % kClasses);
        for (std::size_t j = 0; j < len; ++j) {
            const double y = ys[j] * scale;
            s.classes[static_cast<std::size_t>(r)].add(y);
            s.magnitudes[static_cast<std::size_t>(r)] += std::fabs(y);
            const long long i = start + static_cast<long long>(j);
            if (i <= 4) s.head[static_cast<std::size_t>(i)] = y;
            if (n - i <= 4) s.tail[static_cast<std::size_t>(n - i)] = y;
            if (++r == kClasses) r = 0;
        }
    }
    return true;
}

struct RuleSum {
    long double value = 0;
    long double magnitude = 0; // h times the sum of |weight * f|
};

// The rule on the grid of every stride-th point (stride 1, 2 or 4).
RuleSum ruleSum(Rule rule, int stride, const Samples& s, long double h) {
    long double factor = 1, endWeight = 0.5L;
    if (rule == Rule::Simpson13) factor = 1.0L / 3, endWeight = 1;
    if (rule == Rule::Simpson38) factor = 3.0L / 8, endWeight = 1;
    long double inner = 0, magnitude = 0;
    for (int r = 0; r < kClasses; r += stride) {
        const int j = r / stride; // the coarse index modulo 24 / stride
        long double w = 1;
        if (rule == Rule::Simpson13) w = j % 2 == 1 ? 4 : 2;
        if (rule == Rule::Simpson38) w = j % 3 != 0 ? 3 : 2;
        inner += w * s.classes[static_cast<std::size_t>(r)].value();
        magnitude += w * s.magnitudes[static_cast<std::size_t>(r)];
    }
    const long double ends = static_cast<long double>(s.f0) + s.fn;
    const long double endMagnitude = std::fabs(static_cast<long double>(s.f0)) + std::fabs(s.fn);
    const long double step = h * stride * factor;
    return {step * (endWeight * ends + inner),
            std::fabs(step) * (endWeight * endMagnitude + magnitude)};
}

// Gregory's rule: the trapezoidal sum with end corrections from forward differences at the
// start and backward ones at the end, up to order k; exact for polynomials of degree k + 1 and
// built from the same samples, so it serves as the reference the rule is measured against.
long double gregory(long double trapezoid, const Samples& s, long double h, int k) {
    static constexpr long double kCoefficients[] = {1.0L / 12, 1.0L / 24, 19.0L / 720, 3.0L / 160};
    static constexpr int kBinomial[5][5] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}};
    long double g = trapezoid;
    for (int order = 1; order <= k; ++order) {
        long double forward = 0, backward = 0;
        for (int j = 0; j <= order; ++j) {
            const long double sign = (order - j) % 2 == 0 ? 1 : -1;
            forward += sign * kBinomial[order][j] * s.head[static_cast<std::size_t>(j)];
            backward += (j % 2 == 0 ? 1 : -1) * kBinomial[order][j] *
                        static_cast<long double>(s.tail[static_cast<std::size_t>(j)]);
        }
        // Odd orders enter as a difference of the two ends, even orders as a sum.
        const long double correction = order % 2 == 1 ? backward - forward : backward + forward;
        g -= h * kCoefficients[order - 1] * correction;
    }
    return g;
}

// The truncation error of the rule at n, from the rule on the same samples with every second and
// fourth point (Richardson, with the order the three values show, never above the rule's) and
// from Gregory's rule of higher degree; the larger of the two, NaN when neither can be formed.
long double truncationEstimate(Rule rule, long long n, const Samples& s, long double h,
                               long double value) {
    long double estimate = -1;
    const int p = ruleOrder(rule);
    if (n % 2 == 0 && allows(rule, n / 2)) {
        const long double d1 = value - ruleSum(rule, 2, s, h).value;
        long double observed = p;
        if (n % 4 == 0 && allows(rule, n / 4) && d1 != 0) {
            const long double d2 = ruleSum(rule, 2, s, h).value - ruleSum(rule, 4, s, h).value;
            const long double q = std::fabs(d2 / d1);
            // A ratio below 2 (or a growing difference) says the grid is not yet fine enough for
            // the asymptotic order: the difference itself is then the honest figure.
            observed = q > 0 ? std::clamp(std::log2(q), 1.0L, static_cast<long double>(p)) : p;
        }
        estimate = std::fabs(d1) / (std::exp2(observed) - 1);
    }
    const int k = rule == Rule::Trapezoid ? static_cast<int>(std::min<long long>(n, 4)) : 4;
    const bool gregoryHelps = rule == Rule::Trapezoid ? n >= 2 : n >= 4;
    if (gregoryHelps) {
        const long double t = ruleSum(Rule::Trapezoid, 1, s, h).value;
        estimate = std::max(estimate, std::fabs(value - gregory(t, s, h, k)));
    }
    return estimate < 0 ? std::numeric_limits<long double>::quiet_NaN() : estimate;
}

Outcome integrateScaled(const expr::Program& f, double lower, double upper, long long n, Rule rule,
                        double scale) {
    Outcome out;
    const double width = upper - lower;
    const long double h = static_cast<long double>(width) / n;
    const double step = std::fabs(static_cast<double>(h));
    Samples s;

    // The ends first: an undefined end is taken as its one-sided limit when that is finite.
    auto end = [&](double x, double inward, EndLimit& limit, double& value) {
        expr::Checked c = f.evaluate(x);
        if (c.fault == expr::Fault::None) {
            value = c.value * scale;
            return true;
        }
        Limit l = oneSidedLimit(f, x, inward, step);
        if (!l.ok && l.fault != expr::Fault::None && l.faultX == x + inward * step) {
            // Undefined inside as well, at the first interior sample: no limit to look for.
            out.kind = Outcome::Undefined;
            out.faultX = l.faultX;
            out.fault = l.fault;
            return false;
        }
        if (!l.ok) {
            out.kind = Outcome::NoLimit;
            out.faultX = x;
            out.fault = c.fault;
            return false;
        }
        limit = {true, x, l.value, l.error};
        value = l.value * scale;
        return true;
    };
    const double inward = width >= 0 ? 1 : -1;
    if (width == 0) {
        out.integral = 0;
        out.estimate = 0;
        for (std::size_t r = 0; r < kRules.size(); ++r)
            out.ruleAllowed[r] = allows(kRules[r], n);
        return out;
    }
    if (!end(lower, inward, out.lower, s.f0)) return out;
    if (!end(upper, -inward, out.upper, s.fn)) return out;
    s.head[0] = s.f0;
    s.tail[0] = s.fn;
    if (n <= 4) s.head[static_cast<std::size_t>(n)] = s.fn;
    if (n <= 4) s.tail[static_cast<std::size_t>(n)] = s.f0;
    if (!sampleInterior(f, lower, width, n, scale, s, out)) return out;

    const RuleSum chosen = ruleSum(rule, 1, s, h);
    // Asymptotic estimates fall either side of the error by a few per cent; one binary digit of
    // margin keeps them above it.
    long double estimate = 2 * truncationEstimate(rule, n, s, h, chosen.value);
    // The summation's own rounding: one unit for the result and one for each weighted term
    // (the compensated sums keep their error to the last unit, whatever n).
    estimate += kUnit * (std::fabs(chosen.value) + chosen.magnitude);
    // A limit that is off by e moves the integral by its end weight times h times e.
    const long double endWeight = rule == Rule::Trapezoid   ? 0.5L
                                  : rule == Rule::Simpson13 ? 1.0L / 3
                                                            : 3.0L / 8;
    for (const EndLimit* l : {&out.lower, &out.upper})
        if (l->taken) estimate += endWeight * step * l->error * scale;

    for (std::size_t r = 0; r < kRules.size(); ++r) {
        out.ruleAllowed[r] = allows(kRules[r], n);
        if (out.ruleAllowed[r])
            out.byRule[r] = static_cast<double>(ruleSum(kRules[r], 1, s, h).value / scale);
    }
    out.integral = static_cast<double>(chosen.value / scale);
    out.estimate = static_cast<double>(estimate / scale);
    if (!std::isfinite(out.integral) || std::isinf(out.estimate)) out.kind = Outcome::Overflow;
    return out;
}

} // namespace

Outcome integrate(const expr::Program& f, double lower, double upper, long long n, Rule rule) {
    Outcome out = integrateScaled(f, lower, upper, n, rule, 1);
    // Sums of many large finite samples can pass the Double range while the integral, times h,
    // lies well inside it: the rare case pays for a second pass on scaled-down samples.
    if (out.kind == Outcome::Overflow) out = integrateScaled(f, lower, upper, n, rule, 0x1p-600);
    // A pole between the samples leaves them finite (tan x on [0, 3] at n = 3), or only very
    // large: whatever the sums give is no integral.
    if (out.kind == Outcome::Value || out.kind == Outcome::Overflow) {
        if (const expr::Blowup b = expr::findBlowup(f, lower, upper); b.found) {
            // A value beyond the Double range between the samples is told as the samples' own.
            out.kind = b.fault == expr::Fault::None ? Outcome::Unbounded : Outcome::Undefined;
            out.faultX = b.x;
            out.fault = b.fault;
        }
    }
    return out;
}

Limit oneSidedLimit(const expr::Program& f, double x, double direction, double step) {
    // Ridders' scheme turned to a limit: f at x + d for d = step, step/2, ..., extrapolated to
    // d = 0 in a Neville table (f taken as a power series in d); the entry whose neighbours
    // agree best is the answer, and the table stops once rounding makes it worse.
    constexpr int kLevels = 24;
    Limit out;
    long double table[kLevels][kLevels];
    long double best = std::numeric_limits<long double>::infinity();
    long double answer = 0;
    long double first = 0;
    double d = step;
    int rows = 0;
    for (int i = 0; i < kLevels; ++i, d /= 2) {
        const double at = x + direction * d;
        if (at == x) break;
        expr::Checked c = f.evaluate(at);
        if (c.fault != expr::Fault::None || !std::isfinite(c.value)) {
            out.fault = c.fault;
            out.faultX = at;
            break;
        }
        table[i][0] = c.value;
        if (i == 0) first = std::fabs(static_cast<long double>(c.value));
        rows = i + 1;
        if (i == 0) continue;
        long double factor = 2;
        for (int j = 1; j <= i; ++j, factor *= 2) {
            table[i][j] = (factor * table[i][j - 1] - table[i - 1][j - 1]) / (factor - 1);
            const long double e = std::max(std::fabs(table[i][j] - table[i][j - 1]),
                                           std::fabs(table[i][j] - table[i - 1][j - 1]));
            if (e <= best) {
                best = e;
                answer = table[i][j];
            }
        }
        if (std::fabs(table[i][i] - table[i - 1][i - 1]) >= 2 * best && i >= 4) break;
    }
    if (rows < 3) return out;
    // Values that settle agree to many digits; a pole or an oscillation leaves differences of
    // the size of the values themselves. The limit's own error joins the integral's estimate.
    const long double tolerance = 1e-5L * std::max(first, std::fabs(answer));
    if (!std::isfinite(static_cast<double>(answer)) || !(best <= tolerance)) return out;
    out.ok = true;
    out.value = static_cast<double>(answer);
    out.error = static_cast<double>(best);
    return out;
}

} // namespace integrate
