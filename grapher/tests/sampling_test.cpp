// The automatic y range of a plot: the curve's real extremes, with only the samples that climb
// into a pole left out.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "expr/notation.h"
#include "expr/program.h"
#include "grapher/sampling.h"

namespace {

struct Range {
    double lo, hi;
};

Range rangeOf(const char* text, std::vector<double> constants, double a, double b) {
    const std::string normalized = expr::normalize(text);
    // As GRAPHER reads it: ordinary numbers, a value per constant letter.
    expr::Dialect d;
    d.order = expr::RemovalOrder::Bisection;
    d.numbers = true;
    d.constantPerLetter = true;
    expr::CompileResult f = expr::compile(normalized, d, constants);
    EXPECT_TRUE(f.ok) << text;
    grapher::Samples s = grapher::sample(f.program, a, b, 2000);
    Range r{};
    EXPECT_TRUE(grapher::robustRange(s.ys, r.lo, r.hi)) << text;
    return r;
}

TEST(AutomaticRange, ShowsTheRealExtremesAndLeavesOutOnlyPoles) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<double> constants;
        double a, b;
        // The range must reach past these values (the curve's extremes)...
        double mustLo, mustHi;
        // ...and stay within these (a pole's climb is left out).
        double capLo, capHi;
    } cases[] = {
        // Peaks at the ends carry the extremes: 37.5 near x = 19.4, -19.2 near x = 13.8.
        {"growing wave, extremes near the right end",
         "sin(3*x)*x^2/a",
         {10},
         -5,
         20,
         -35,
         37.5,
         -45,
         45},
        {"parabola, extremes at both ends", "x^2", {}, -2, 3, 0, 9, -1, 10},
        {"tangent over poles: the bounded part shows, the poles do not",
         "tan(x)",
         {},
         -4,
         4,
         -5,
         5,
         -2000,
         2000},
        {"hyperbola: pole at 0 left out", "1/x", {}, -1, 1, -5, 5, -300, 300},
        // No sign change and no sample on the pole: its peak alone tells, and stays out.
        {"even pole between samples", "1/(x-c)^2", {0.3}, -2, 2.1, 0, 100, -20, 1000},
        // Sampled near its zeros a fast wave has small peaks: not poles.
        {"fast wave", "sin(1000*x)", {}, -2, 2, -0.9, 0.9, -1.2, 1.2},
    };
    for (const auto& c : cases) {
        const Range r = rangeOf(c.text, c.constants, c.a, c.b);
        EXPECT_LE(r.lo, c.mustLo) << c.label;
        EXPECT_GE(r.hi, c.mustHi) << c.label;
        EXPECT_GE(r.lo, c.capLo) << c.label;
        EXPECT_LE(r.hi, c.capHi) << c.label;
    }
}

TEST(AutomaticRange, NothingFiniteGivesNoRange) {
    double lo = 0, hi = 0;
    EXPECT_FALSE(grapher::robustRange({NAN, NAN}, lo, hi));
    // One value: a small range about it.
    ASSERT_TRUE(grapher::robustRange({NAN, 3, NAN}, lo, hi));
    EXPECT_LT(lo, 3);
    EXPECT_GT(hi, 3);
}

} // namespace
