// The two-stage evaluation against the program's own: the same values (to the batch maths'
// few units) and the same faults, whichever stage meets them.
#include "expr/staged.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

expr::Program program(const std::string& text) {
    const expr::Dialect d{expr::RemovalOrder::Bisection, true, "xy", true};
    std::vector<double> constants(expr::constantsNeeded(text, d).size(), 1.5);
    expr::CompileResult c = expr::compile(text, d, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

TEST(Staged, AgreesWithTheProgram) {
    const char* texts[] = {
        "sin(x)*y", "y",       "x",         "3",          "-2x*y",     "x+y",
        "y^2",      "x*y^2+a", "ln(y)",     "1/x+y",      "y/(x-1)",   "exp(x*y)",
        "mod(y-x)", "x^y",     "(x+1)^2*y", "tan(x)-y^3", "log(x)*y",  "sin(cos(x))+cos(y)",
        "2^x*y",    "y^0.5",   "1/(y-2)",   "-y",         "x*x*x*y*y", "exp(y)",
    };
    const double xs[] = {0, 0.5, 1, 2, -1, 1e300};
    const double ys[] = {0, 1, 2, -3, 1e200, 1e-300};
    for (const char* t : texts) {
        expr::Program f = program(t);
        expr::Staged staged(f);
        staged.prepare(xs, std::size(xs));
        for (std::size_t c = 0; c < std::size(xs); ++c)
            for (double y : ys) {
                const double at[2] = {xs[c], y};
                const expr::Checked want = f.evaluate(std::span<const double>(at, 2));
                const expr::Checked got = staged.evaluate(c, xs[c], y);
                ASSERT_EQ(got.fault, want.fault) << t << " at " << xs[c] << ", " << y;
                if (want.fault != expr::Fault::None) continue;
                EXPECT_NEAR(got.value, want.value, 1e-14 * std::fabs(want.value))
                    << t << " at " << xs[c] << ", " << y;
                const expr::Checked bySpan = staged.evaluate(c, std::span<const double>(at, 2));
                EXPECT_EQ(bySpan.value, got.value);
            }
    }
}

} // namespace
