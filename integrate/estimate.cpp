#include "integrate/estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace integrate {

namespace {
// The differences of the three values must shrink by 2^p per halving of the step to within this
// factor either way: a slower fall (an end like sqrt(x), a kink, steps too coarse for f) or a
// faster one (differences that agree by chance) leaves Richardson's formula unfounded.
constexpr long double kBand = 1.5L;
// Richardson's estimate is asymptotically exact and falls either side of the error; one binary
// digit of margin keeps it above where the higher terms still count.
constexpr long double kSafety = 2;
// The rounding bound of a value takes an ulp or two per sample; a composed f leaves a few more.
constexpr long double kNoise = 4;
} // namespace

ErrorEstimate judge(const Nested& v) {
    ErrorEstimate out;
    if (v.levels < 2) {
        out.truncation = std::numeric_limits<long double>::quiet_NaN();
        return out;
    }
    const long double d1 = std::fabs(v.values[0] - v.values[1]);
    if (v.levels < 3) {
        // Two values cannot show the rate, and agree by chance as readily as by accuracy (samples
        // on a pattern of an oscillation): the difference itself, untrusted.
        out.roundingOnly = d1 <= kNoise * v.noise;
        out.truncation = d1;
        return out;
    }
    if (d1 <= kNoise * v.noise) {
        // What is left of the difference is rounding, and bounds what truncation could hide.
        out.trusted = out.roundingOnly = true;
        out.truncation = d1;
        return out;
    }
    const long double d2 = v.values[1] - v.values[2];
    const long double q = d2 / (v.values[0] - v.values[1]);
    const long double target = std::exp2(static_cast<long double>(v.order));
    if (q >= target / kBand && q <= target * kBand) {
        out.trusted = true;
        out.truncation = kSafety * d1 / (std::min(q, target) - 1);
    } else if (q > target) {
        // The fine difference is small beside the coarse one: by chance, or a faster fall than
        // the order; the coarse difference at the rule's rate is the safer figure.
        out.truncation = std::max(d1, std::fabs(d2) / target);
    } else if (q > 1) {
        out.truncation = std::max(d1, d1 / (q - 1));
    } else { // growing or alternating differences: the steps do not resolve f
        out.truncation = std::max(d1, std::fabs(d2));
    }
    return out;
}

double halfShownUnit(double value) {
    if (value == 0 || !std::isfinite(value)) return 0;
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    const char* e = std::strchr(text, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    return 0.5 * std::pow(10.0, exponent - 14);
}

} // namespace integrate
