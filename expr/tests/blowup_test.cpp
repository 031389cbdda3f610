// The search for a point between the limits where f grows without bound: poles of either sign
// pattern are found wherever the rules' samples fall, steep, oscillating or jumping functions
// that stay finite are not taken for them.
#include "expr/blowup.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

expr::Program program(const std::string& text, std::vector<double> constants) {
    expr::CompileResult c = expr::compile(text, expr::RemovalOrder::Simpson, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

TEST(Blowup, PolesAndSteepFunctions) {
    const double pi = std::numbers::pi;
    const double none = NAN;
    struct Case {
        const char* label;
        const char* text;
        std::vector<double> constants;
        double lower, upper;
        double pole; // NaN: none to find
    } cases[] = {
        {"tan x past pi/2", "tan(x)", {}, 0, 3, pi / 2},
        {"limits in either order", "tan(x)", {}, 3, 0, pi / 2},
        {"a pole at a grid-friendly point", "1/(4x-1)", {}, 0, 1, 0.25},
        {"1/x across 0", "1/x", {}, -1, 1, 0},
        {"a pole of even order: a peak, no sign change", "1/(x-a)^2", {0.3}, 0, 1, 0.3},
        {"an integrable singularity is still unbounded", "mod(x-a)^b", {0.3, -0.5}, 0, 1, 0.3},
        {"1/ln x at 1", "1/ln(x)", {}, 0.5, 2, 1},
        {"a pole a few units inside the upper limit", "tan(x)", {}, 0, 1.5707963267949, pi / 2},
        {"exp(10x): steep, finite", "exp(a*x)", {10}, 0, 3, none},
        {"1/(x + 0.001): a pole just outside", "1/(x+a)", {1e-3}, 0, 1, none},
        {"a pole just outside, at the upper limit", "1/(x-a)", {1 + 1e-9}, 0, 1, none},
        {"sqrt x", "x^a", {0.5}, 0, 1, none},
        {"sin(1/x): bounded, dense sign changes", "sin(1/x)", {}, -1, 1, none},
        {"x sin(1/x)", "x*sin(1/x)", {}, -1, 1, none},
        {"a narrow finite peak", "1/(x^2+a)", {1e-12}, -1, 1, none},
        {"a jump", "mod(x-a)/(x-a)", {0.3, 0.3}, 0, 1, none},
        {"a removable singularity", "sin(x-a)/(x-a)", {0.25, 0.25}, 0, 1, none},
        {"a wave", "sin(a*x)", {50}, 0, 10, none},
        {"roots", "x^3-x", {}, -2, 2, none},
        {"tan x short of its pole", "tan(x)", {}, 0, 1.5, none},
        {"a constant", "a", {5}, 0, 1, none},
        // Slower than any power of the distance: integrable, and not called a blow-up.
        {"a logarithmic singularity", "ln(mod(x-a))", {0.3}, 0, 1, none},
    };
    for (const Case& c : cases) {
        const expr::Blowup b = expr::findBlowup(program(c.text, c.constants), c.lower, c.upper);
        EXPECT_EQ(b.found, !std::isnan(c.pole)) << c.label << " at " << b.x;
        EXPECT_EQ(b.fault, expr::Fault::None) << c.label;
        if (b.found && !std::isnan(c.pole)) {
            EXPECT_NEAR(b.x, c.pole, 1e-12) << c.label;
        }
    }
}

// A pole whose values pass the Double range before the Doubles' resolution is reached is still
// a pole; f beyond the Double range where no pole is found is told as such, at the point met.
TEST(Blowup, BeyondTheDoubleRange) {
    const expr::Blowup steep = expr::findBlowup(program("1/x^a", {12}), -1, 2);
    EXPECT_TRUE(steep.found);
    EXPECT_EQ(steep.fault, expr::Fault::None);
    EXPECT_NEAR(steep.x, 0, 1e-12);
    // Away from 0 the values pass the range well before the Doubles' resolution.
    const expr::Blowup steeper = expr::findBlowup(program("1/(x-a)^b", {0.35, 30}), 0, 1);
    EXPECT_TRUE(steeper.found);
    EXPECT_EQ(steeper.fault, expr::Fault::None);
    EXPECT_NEAR(steeper.x, 0.35, 1e-9);

    const expr::Program e = program("exp(1/x)", {});
    const expr::Blowup beyond = expr::findBlowup(e, -1, 1);
    ASSERT_TRUE(beyond.found);
    EXPECT_EQ(beyond.fault, expr::Fault::Overflow);
    EXPECT_EQ(e.evaluate(beyond.x).fault, expr::Fault::Overflow) << beyond.x;
    EXPECT_GT(beyond.x, 0);
    EXPECT_LT(beyond.x, 1.0 / 709);

    // Large but within the range everywhere: nothing to tell.
    EXPECT_FALSE(expr::findBlowup(program("exp(a*x)", {700}), 0, 1).found);
}

TEST(Blowup, FindsOneOfManyPoles) {
    const expr::Blowup b = expr::findBlowup(program("tan(x)", {}), 0, 100);
    ASSERT_TRUE(b.found);
    EXPECT_NEAR(std::cos(b.x), 0, 1e-12) << b.x;
}

TEST(Blowup, NoIntervalNoBlowup) {
    EXPECT_FALSE(expr::findBlowup(program("1/x", {}), 0, 0).found);
    EXPECT_FALSE(expr::findBlowup(program("1/(x-1)", {}), 1, 1).found);
}

} // namespace
