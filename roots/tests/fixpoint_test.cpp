#include "roots/fixpoint.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using roots::FixedPointOutcome;

std::vector<expr::Program> system(std::vector<const char*> texts) {
    expr::Dialect d;
    d.numbers = true;
    d.variables = texts.size() == 3 ? "xyz" : "xy";
    d.constantPerLetter = true;
    std::vector<expr::Program> g;
    for (const char* t : texts) {
        expr::CompileResult r = expr::compile(expr::normalize(t), d, {});
        EXPECT_TRUE(r.ok) << t << ": " << expr::describe(r.error);
        g.push_back(std::move(r.program));
    }
    return g;
}

TEST(FixedPoint, ContractingSystemsReachTheirFixedPoints) {
    struct Case {
        const char* label;
        std::vector<const char*> g;
        std::vector<double> start;
        bool seidel;
        std::vector<double> fixed; // the fixed point, to the last digit or exactly
        bool contracting;          // factor below 1 at the start
    } cases[] = {
        {"cos and sin",
         {"cos(y)/2", "sin(x)/2+0.5"},
         {0, 0},
         false,
         {0.3861583540541289, 0.6883162226348268},
         true},
        {"cos and sin, Seidel",
         {"cos(y)/2", "sin(x)/2+0.5"},
         {0, 0},
         true,
         {0.3861583540541289, 0.6883162226348268},
         true},
        {"three linear",
         {"(y+z)/4+1", "(x-z)/5+2", "(x+y)/6-1"},
         {0, 0, 0},
         false,
         {170.0 / 113, 268.0 / 113, -40.0 / 113},
         true},
        {"three linear, Seidel",
         {"(y+z)/4+1", "(x-z)/5+2", "(x+y)/6-1"},
         {0, 0, 0},
         true,
         {170.0 / 113, 268.0 / 113, -40.0 / 113},
         true},
        // Its Jacobian's row sum is 1.2, yet its spectral radius 0.7: it still converges.
        {"not contracting in the max norm",
         {"0.6x+0.6y-0.2", "0.1x+0.1y+0.8"},
         {0, 0},
         false,
         {1, 1},
         false},
        {"started at the fixed point",
         {"cos(y)/2", "sin(x)/2+0.5"},
         {0.3861583540541289, 0.6883162226348268},
         false,
         {0.3861583540541289, 0.6883162226348268},
         true},
    };
    for (const Case& c : cases) {
        std::vector<expr::Program> g = system(c.g);
        roots::FixedPointResult r = roots::iterate(g, c.start, {1e-14, 500, c.seidel});
        ASSERT_EQ(r.outcome, FixedPointOutcome::Converged) << c.label;
        for (std::size_t i = 0; i < c.fixed.size(); ++i)
            EXPECT_NEAR(r.x[i], c.fixed[i], 1e-13) << c.label;
        EXPECT_EQ(static_cast<int>(r.work.size()), r.iterations + 1) << c.label;
        double start = roots::contractionFactor(g, c.start);
        EXPECT_EQ(start < 1, c.contracting) << c.label << ": " << start;
        EXPECT_LT(roots::contractionFactor(g, r.x), c.contracting ? 1.0 : 1.3) << c.label;
    }
    // Seidel uses each new value at once, so it needs fewer iterations here.
    auto jacobi = roots::iterate(system({"(y+z)/4+1", "(x-z)/5+2", "(x+y)/6-1"}), {0, 0, 0},
                                 {1e-14, 500, false});
    auto seidel = roots::iterate(system({"(y+z)/4+1", "(x-z)/5+2", "(x+y)/6-1"}), {0, 0, 0},
                                 {1e-14, 500, true});
    EXPECT_LT(seidel.iterations, jacobi.iterations);
}

TEST(FixedPoint, TheFactorIsTheJacobiansRowSum) {
    std::vector<expr::Program> g = system({"cos(y)/2", "sin(x)/2+0.5"});
    EXPECT_NEAR(roots::contractionFactor(g, {0.3, 0.4}), std::max(std::sin(0.4), std::cos(0.3)) / 2,
                1e-16);
    EXPECT_NEAR(roots::contractionFactor(system({"x*y", "x+2y"}), {1, 3}), 4, 1e-15);
    EXPECT_TRUE(std::isnan(roots::contractionFactor(system({"ln(x)", "y"}), {-1, 0})));
    EXPECT_TRUE(std::isnan(roots::contractionFactor(system({"x^0.5", "y"}), {0, 0})));
    // Signs: each entry counts by its size, so a negative entry decides which row is the
    // largest (row 1 sums to 0.9, or 0.1 with its signs; row 2 to 0.7).
    struct Case {
        const char* label;
        std::vector<const char*> g;
        std::vector<double> at;
        double factor;
    } cases[] = {
        {"a negative entry decides the maximum", {"0.5x-0.4y", "0.6x+0.1y"}, {1, 2}, 0.9},
        {"both negative", {"-0.5x-0.4y", "0.6x+0.1y"}, {1, 2}, 0.9},
        {"a slope negative at the point", {"cos(x)+0.1y", "0.2y"}, {2, 0}, std::sin(2.0) + 0.1},
        {"three unknowns", {"0.1x-0.3y+0.2z", "0.2x", "-0.1z"}, {0, 0, 0}, 0.6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(roots::contractionFactor(system(c.g), c.at), c.factor, 1e-15) << c.label;
}

// The change is measured against the larger of the iterate and the start, so a fixed point at 0
// ends after the iterations the contraction needs (today's max|dx| / max|x| never falls there:
// 500 iterations, ending at 2.8E-195). The estimated error rho/(1 - rho)·|dx| is the error.
TEST(FixedPoint, StopsBySizeAndEstimatesItsError) {
    struct Case {
        const char* label;
        std::vector<const char*> g;
        std::vector<double> start;
        std::vector<double> fixed;
        int atMost;
    } cases[] = {
        {"a fixed point at 0", {"sin(y)/2", "x/3"}, {1, 1}, {0, 0}, 40},
        {"cos and sin",
         {"cos(y)/2", "sin(x)/2+0.5"},
         {0, 0},
         {0.3861583540541289, 0.6883162226348268},
         40},
        // Its factor in the max norm is 1.2, its rate 0.7: slow, and the estimate still holds.
        {"slow", {"0.6x+0.6y-0.2", "0.1x+0.1y+0.8"}, {0, 0}, {1, 1}, 100},
    };
    for (const Case& c : cases) {
        roots::FixedPointResult r = roots::iterate(system(c.g), c.start, {1e-10, 500, false});
        ASSERT_EQ(r.outcome, FixedPointOutcome::Converged) << c.label;
        EXPECT_LE(r.iterations, c.atMost) << c.label;
        double error = 0;
        for (std::size_t i = 0; i < c.fixed.size(); ++i)
            error = std::max(error, std::fabs(r.x[i] - c.fixed[i]));
        EXPECT_LT(error, 1e-9) << c.label;
        EXPECT_GT(r.estimatedError, error / 3) << c.label << ": error " << error;
        EXPECT_LT(r.estimatedError, error * 3) << c.label << ": error " << error;
    }
    // A start at the fixed point: no move, no error.
    roots::FixedPointResult still = roots::iterate(system({"x", "y"}), {2, 3}, {});
    EXPECT_EQ(still.outcome, FixedPointOutcome::Converged);
    EXPECT_EQ(still.estimatedError, 0);
}

TEST(FixedPoint, DivergenceUndefinedValuesAndTheLimit) {
    auto diverged = roots::iterate(system({"y^2+1", "x^2+1"}), {0, 0}, {});
    EXPECT_EQ(diverged.outcome, FixedPointOutcome::Diverged);
    EXPECT_LT(diverged.iterations, 20);
    auto linear = roots::iterate(system({"y", "4x-3"}), {0, 0}, {});
    EXPECT_EQ(linear.outcome, FixedPointOutcome::Diverged);

    auto undefined = roots::iterate(system({"ln(y)", "x-5"}), {1, 1}, {});
    EXPECT_EQ(undefined.outcome, FixedPointOutcome::Undefined);
    EXPECT_EQ(undefined.equation, 0);
    EXPECT_EQ(undefined.fault, expr::Fault::LnDomain);
    EXPECT_EQ(undefined.iterations, 1);

    auto limit = roots::iterate(system({"cos(y)/2", "sin(x)/2+0.5"}), {0, 0}, {1e-14, 5, false});
    EXPECT_EQ(limit.outcome, FixedPointOutcome::NotConverged);
    EXPECT_EQ(limit.iterations, 5);
    EXPECT_GT(limit.change, 1e-14);
}

} // namespace
