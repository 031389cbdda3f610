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
