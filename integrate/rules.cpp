#include "integrate/rules.h"

#include "expr/blowup.h"
#include "integrate/estimate.h"
#include "integrate/sampler.h"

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

constexpr long double kUnit = std::numeric_limits<double>::epsilon() / 2;

// The intervals one application of the rule spans: its weights repeat with this period.
int panel(Rule rule) {
    return rule == Rule::Trapezoid ? 1 : rule == Rule::Simpson13 ? 2 : 3;
}

// The weight of the k-th point of the rule's grid, counted from its start, away from the ends
// (which weigh half of it).
long double weight(Rule rule, long long k) {
    switch (rule) {
    case Rule::Trapezoid:
        return 1;
    case Rule::Simpson13:
        return k % 2 == 1 ? 4 : 2;
    case Rule::Simpson38:
        return k % 3 != 0 ? 3 : 2;
    }
    return 0;
}

// The rule is h times this times the weighted sum.
long double factor(Rule rule) {
    return rule == Rule::Trapezoid ? 1 : rule == Rule::Simpson13 ? 1.0L / 3 : 3.0L / 8;
}

// What an end's value weighs in the rule, in units of h.
long double endWeight(Rule rule) {
    return factor(rule) * weight(rule, 0) / 2;
}

struct RuleSum {
    long double value = 0;
    long double mass =
        0; // |h| times the sum of |weight * f|: what the samples' rounding scales with
    long double rounding() const { return 2 * kUnit * mass + kUnit * std::fabs(value); }
};

// The rule on every stride-th point of the range of points lo .. n - cut (its length a multiple
// of stride times the rule's panel): a weighted sum of the classes, less the points outside.
RuleSum rangeSum(Rule rule, int stride, long long lo, long long cut, const Samples& s,
                 long double h) {
    const long long n = s.n;
    // The weight of point i in this rule, 0 off its grid.
    auto weightOf = [&](long long i) -> long double {
        const long long r = ((i - lo) % kClasses + kClasses) % kClasses;
        return r % stride == 0 ? weight(rule, r / stride) : 0;
    };
    long double inner = 0, mass = 0;
    for (int c = 0; c < kClasses; ++c) {
        const long double w = weightOf(c);
        inner += w * s.sum[static_cast<std::size_t>(c)];
        mass += w * s.size[static_cast<std::size_t>(c)];
    }
    auto drop = [&](long long i, double v, long double share) {
        const long double w = weightOf(i) * share;
        inner -= w * v;
        mass -= w * std::fabs(v);
    };
    for (long long i = 0; i < lo; ++i)
        drop(i, s.head[static_cast<std::size_t>(i)], 1);
    for (long long k = 0; k < cut; ++k)
        drop(n - k, s.tail[static_cast<std::size_t>(k)], 1);
    // The range's own ends weigh half their grid weight.
    drop(lo, s.head[static_cast<std::size_t>(lo)], 0.5L);
    drop(n - cut, s.tail[static_cast<std::size_t>(cut)], 0.5L);
    const long double step = h * stride * factor(rule);
    return {step * inner, std::fabs(step) * std::max(mass, 0.0L)};
}

// The rule and its versions on every second and fourth point over one range.
Nested onRange(Rule rule, int levels, long long lo, long long cut, const Samples& s,
               long double h) {
    Nested nested;
    nested.order = ruleOrder(rule);
    nested.levels = levels;
    for (int l = 0; l < levels; ++l) {
        const RuleSum r = rangeSum(rule, 1 << l, lo, cut, s, h);
        nested.values[l] = r.value;
        if (l < 2) nested.noise += r.rounding();
    }
    return nested;
}

struct Judged {
    long double truncation = std::numeric_limits<long double>::quiet_NaN();
    bool trusted = false;
    bool tooFew = true;
    Nested first;    // the first range judged, for the working table
    long long m = 0; // its intervals
};

// The truncation estimate of the rule with n intervals, from the rule on every second and fourth
// point: over the whole range where n allows that, otherwise over the longest ranges that do and
// leave a few intervals out at one end or the other, the larger of the two scaled to the whole
// (a rate seen on other points than the difference says nothing of it). Where even that range
// is missing, every second point alone, which cannot show the rate. With too few intervals even
// for that, the trapezoidal rule on the same points is the only comparison, and tells the cruder
// rule's error, far above the rule's own.
Judged truncation(Rule rule, const Samples& s, long double h) {
    const long long n = s.n;
    Judged out;
    for (int levels = 3; levels >= 2; --levels) {
        const long long unit = static_cast<long long>(panel(rule)) << (levels - 1);
        const long long m = n / unit * unit;
        if (m == 0) continue;
        out.truncation = 0;
        out.trusted = true;
        out.tooFew = levels < 3;
        out.m = m;
        for (long long lo : {0LL, n - m}) {
            const Nested nested = onRange(rule, levels, lo, n - m - lo, s, h);
            if (lo == 0) out.first = nested;
            const ErrorEstimate e = judge(nested);
            out.trusted = out.trusted && e.trusted;
            out.truncation =
                std::max(out.truncation, e.truncation * static_cast<long double>(n) / m);
            if (m == n) break;
        }
        return out;
    }
    if (rule != Rule::Trapezoid) {
        const long double t = rangeSum(Rule::Trapezoid, 1, 0, 0, s, h).value;
        out.truncation = std::fabs(rangeSum(rule, 1, 0, 0, s, h).value - t);
    }
    return out;
}

Outcome fromSamples(const Samples& s, Rule rule, double lower, double upper, double scale,
                    const Outcome& ends) {
    Outcome out = ends;
    const long long n = s.n;
    const long double h = (static_cast<long double>(upper) - lower) / n;
    const RuleSum chosen = rangeSum(rule, 1, 0, 0, s, h);
    for (std::size_t r = 0; r < kRules.size(); ++r) {
        out.ruleAllowed[r] = allows(kRules[r], n);
        if (!out.ruleAllowed[r]) continue;
        // The chosen rule's value is the one the comparisons of the other programs show.
        const long double v =
            kRules[r] == rule ? chosen.value : rangeSum(kRules[r], 1, 0, 0, s, h).value;
        out.byRule[r] = static_cast<double>(v / scale);
    }
    const Judged j = truncation(rule, s, h);
    out.nested.levels = j.m > 0 ? j.first.levels : 0;
    for (int l = 0; l < out.nested.levels; ++l) {
        out.nested.counts[static_cast<std::size_t>(l)] = j.m >> l;
        out.nested.values[static_cast<std::size_t>(l)] =
            static_cast<double>(j.first.values[l] / scale);
    }
    out.nested.leftOut = n - j.m;
    long double estimate = chosen.rounding() + (std::isnan(j.truncation) ? 0 : j.truncation);
    // A limit that is off by e moves the integral by the end's weight times h times e.
    for (const EndLimit* l : {&out.lower, &out.upper})
        if (l->taken) estimate += endWeight(rule) * std::fabs(h) * l->error * scale;
    out.integral = static_cast<double>(chosen.value / scale);
    out.trusted = j.trusted;
    out.tooFew = !j.trusted && j.tooFew;
    out.estimate =
        std::isnan(j.truncation) && n > 0 && !j.trusted
            ? std::numeric_limits<double>::quiet_NaN()
            : std::max(static_cast<double>(estimate / scale), halfShownUnit(out.integral));
    out.kind = Outcome::Value;
    if (!std::isfinite(out.integral) || std::isinf(out.estimate)) out.kind = Outcome::Overflow;
    return out;
}

} // namespace

Outcome integrate(const expr::Program& f, double lower, double upper, long long n, Rule rule) {
    Outcome out;
    if (lower == upper) {
        for (std::size_t r = 0; r < kRules.size(); ++r)
            out.ruleAllowed[r] = allows(kRules[r], n);
        return out;
    }
    // The ends first: an end where f is undefined stands for its one-sided limit when the values
    // approaching it settle. Where they do not, f undefined at the rule's first sample inside
    // as well is the fault to tell; otherwise the end is.
    double endValue[2] = {};
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? lower : upper;
        const expr::Checked c = f.evaluate(x);
        if (c.fault == expr::Fault::None) continue;
        const Limit l = oneSidedLimit(f, x, side == 0 ? upper : lower);
        if (l.ok) {
            (side == 0 ? out.lower : out.upper) = {true, x, l.value, l.error};
            endValue[side] = l.value;
            continue;
        }
        const double next = point(lower, upper, n, side == 0 ? 1 : n - 1);
        const expr::Checked in = f.evaluate(next);
        if (n >= 2 && in.fault != expr::Fault::None) {
            out.kind = Outcome::Undefined;
            out.faultX = next;
            out.fault = in.fault;
        } else {
            out.kind = Outcome::NoLimit;
            out.faultX = x;
            out.fault = c.fault;
        }
        return out;
    }
    const EndValues ends{out.lower.taken ? &endValue[0] : nullptr,
                         out.upper.taken ? &endValue[1] : nullptr};
    double scale = 1;
    for (;;) {
        const Samples s = sample(f, lower, upper, n, scale, ends);
        if (!s.ok) {
            out.kind = Outcome::Undefined;
            out.faultX = s.faultX;
            out.fault = s.fault;
            return out;
        }
        Outcome o = fromSamples(s, rule, lower, upper, scale, out);
        // Sums of many large finite samples can pass the Double range while the integral, times
        // h, lies well inside it: the rare case pays for a second pass on scaled-down samples.
        if (o.kind == Outcome::Overflow && scale == 1) {
            scale = 0x1p-600;
            continue;
        }
        out = o;
        break;
    }
    // A pole between the samples leaves them finite (tan x on [0, 3] at n = 3), or only very
    // large: whatever the sums give is no integral.
    if (const expr::Blowup b = expr::findBlowup(f, lower, upper); b.found) {
        // A value beyond the Double range between the samples is told as the samples' own.
        out.kind = b.fault == expr::Fault::None ? Outcome::Unbounded : Outcome::Undefined;
        out.faultX = b.x;
        out.fault = b.fault;
    }
    return out;
}

Limit oneSidedLimit(const expr::Program& f, double end, double inside) {
    Limit out;
    const double span = inside - end;
    if (!(span != 0) || !std::isfinite(span)) return out;
    // Values at end + span 2^-k, until they fault or the point reaches the end.
    std::vector<double> v, upTo; // upTo[k]: the largest |v| so far, the size the limit is judged by
    double size = 0;
    for (int k = 4; k <= 60; ++k) {
        const double x = end + std::ldexp(span, -k);
        if (x == end) break;
        const expr::Checked c = f.evaluate(x);
        if (c.fault != expr::Fault::None || !std::isfinite(c.value)) break;
        v.push_back(c.value);
        size = std::max(size, std::fabs(c.value));
        upTo.push_back(size);
    }
    // Two readings of the limit, each with its uncertainty; the surer one is taken. Richardson's
    // w_k = 2 v_k - v_(k-1) removes a term linear in the distance (an f smooth up to the end);
    // a geometric tail sums what steps that shrink by a steady ratio still add (sqrt-like ends).
    double best = std::numeric_limits<double>::infinity(), limit = 0, scale = 0;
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
    // Judged by the values up to where they agree, so a pole's growth beyond cannot excuse it;
    // values that settle agree to many digits, an oscillation or a creep does not.
    if (!(best <= 1e-6 * scale) || !std::isfinite(limit)) return out;
    // Used and shown to the digits the agreement supports.
    double used = limit;
    if (best > 0 && std::fabs(limit) <= 10 * best) {
        used = 0;
    } else if (best > 0) {
        const int digits = static_cast<int>(
            std::clamp(std::floor(-std::log10(best / std::fabs(limit))), 1.0, 15.0));
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(limit))) - digits + 1);
        const double rounded = std::round(limit / unit) * unit;
        if (std::isfinite(rounded) && unit > 0) used = rounded; // not for subnormal limits
    }
    out.ok = true;
    out.value = used;
    out.error = best + std::fabs(used - limit);
    return out;
}

} // namespace integrate
