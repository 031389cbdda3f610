// What the plots and the CURVE window write beside the drawing: tick labels at round steps that
// tell neighbours apart, and the centred variable of the exact form.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "fit/curvewin.h"
#include "forms/plot.h"

namespace {

std::string labels(double lo, double hi, int target) {
    std::string s;
    for (const auto& t : forms::axisTicks(lo, hi, target)) {
        EXPECT_GE(t.value, lo) << t.label;
        EXPECT_LE(t.value, hi) << t.label;
        s += (s.empty() ? "" : " ") + t.label;
    }
    return s;
}

TEST(AxisTicks, RoundStepsAndExactLabels) {
    struct Case {
        const char* label;
        double lo, hi;
        int target;
        const char* want;
    } cases[] = {
        {"unit range", 0, 1, 5, "0.0 0.2 0.4 0.6 0.8 1.0"},
        {"zero exactly, no -0.0", -0.61, 0.45, 5, "-0.6 -0.4 -0.2 0.0 0.2 0.4"},
        {"tan on a wide y range", -23.9, 23.6, 5, "-20 -10 0 10 20"},
        {"ln's x range", -1, 3, 6, "-1.0 -0.5 0.0 0.5 1.0 1.5 2.0 2.5 3.0"},
        {"data far from zero", 997.9, 1022.1, 6, "1000 1005 1010 1015 1020"},
        {"rounding noise of an exact fit", -1.95e-15, 1.95e-15, 3, "-1e-15 0 1e-15"},
        {"a narrow view steps down to two ticks", 0.31, 0.49, 2, "0.35 0.40 0.45"},
        {"large values", 0, 3e7, 3, "0 1e+07 2e+07 3e+07"},
        {"a range too narrow for its magnitude: the ends", 1e20, 1e20 + 2e5, 4,
         "1e+20 1.000000000000002e+20"},
        {"subnormal span: round steps", 0, 1e-310, 3, "0 5e-311 1e-310"},
        {"subnormal, off zero", 1.2e-310, 2.3e-310, 4,
         "1.4e-310 1.6e-310 1.8e-310 2e-310 2.2e-310"},
        {"a span too small for its digits: the ends", 0, 1e-318, 3, "0 1e-318"},
        {"a span beyond the Double range", -1.575e308, 1.575e308, 5,
         "-1.5e+308 -1e+308 -5e+307 0 5e+307 1e+308 1.5e+308"},
        {"empty range", 1, 1, 5, ""},
        {"reversed", 2, 1, 5, ""},
        {"infinite", 0, HUGE_VAL, 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labels(c.lo, c.hi, c.target), c.want) << c.label;
}

TEST(CurveSpan, FiniteAndWiderThanThePoints) {
    constexpr double top = std::numeric_limits<double>::max();
    struct Case {
        double lo, hi, a, b;
    } cases[] = {
        {0, 10, -0.5, 10.5},                // 5 % overhang each side
        {1, 1, 0, 2},                       // one x: a unit either side
        {1e300, 1e300, 0.95e300, 1.05e300}, // where a unit would vanish in the rounding
        {-1e308, 1e308, -1.1e308, 1.1e308}, // hi - lo is beyond the Double range
        {-top, top, -top, top},             // clamped, not infinite
        {0, 1e-320, -5e-322, 1.05e-320},
    };
    for (const Case& c : cases) {
        const auto [a, b] = curve::curveSpan(c.lo, c.hi);
        EXPECT_NEAR(a, c.a, std::fabs(c.a) * 1e-12 + 1e-323) << c.lo << " " << c.hi;
        EXPECT_NEAR(b, c.b, std::fabs(c.b) * 1e-12 + 1e-323) << c.lo << " " << c.hi;
        EXPECT_LT(a, b);
    }
}

// The statistics of a fit whose squares pass the Double range read as any other number.
TEST(Statistics, ResidualSumsBeyondTheDoubleRange) {
    struct Case {
        const char* label;
        std::vector<double> x, y;
        const char* rss;
    } cases[] = {
        {"ordinary", {1, 2, 3}, {1, -1, 1}, "2.66666666666667"},
        {"residuals near 1E300", {1, 2, 3}, {1e300, -1e300, 1e300}, "2.66666666666667E+600"},
        {"residuals near 1E-300", {1, 2, 3}, {1e-300, -1e-300, 1e-300}, "2.66666666666667E-600"},
        {"a mantissa that rounds up", {1, 2, 3}, {3e300, -3e300, 3e300}, "2.4E+601"},
        {"an exact fit", {1, 2, 4}, {1e300, 2 * 1e300, 4 * 1e300}, "0"},
    };
    for (const auto& c : cases) {
        curve::PolyFit f = curve::fitPolynomial(c.x, c.y, 1);
        ASSERT_TRUE(f.ok()) << c.label;
        EXPECT_EQ(curve::rssText(f), c.rss) << c.label;
        EXPECT_NE(curve::statisticsLine(f).find("RSS = " + std::string(c.rss) + " with"),
                  std::string::npos)
            << curve::statisticsLine(f);
    }
    // y near 1E-300 is not "every y the same".
    curve::PolyFit tiny = curve::fitPolynomial({1, 2, 3}, {1e-300, 2e-300, 3e-300}, 1);
    EXPECT_EQ(curve::statisticsLine(tiny).rfind("R\xc2\xb2 = 1    RSS = ", 0), 0u)
        << curve::statisticsLine(tiny);
}

TEST(CentredVariable, ReadsPlainly) {
    EXPECT_EQ(curve::centredVariable(1010, 10), "(x \xe2\x88\x92 1010)/10");
    EXPECT_EQ(curve::centredVariable(2, 1), "(x \xe2\x88\x92 2)");
    EXPECT_EQ(curve::centredVariable(-3, 0.5), "(x + 3)/0.5");
    EXPECT_EQ(curve::centredVariable(0, 1), "x");
}

} // namespace
