#include "linear/double/itersolver.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using linsys::Dominance;
using linsys::Outcome;

linsys::RealSystem system(int n, std::vector<double> a, std::vector<double> b) {
    return {n, std::move(a), std::move(b)};
}

// b = A x for a known x, in exact integer arithmetic.
linsys::RealSystem withSolution(int n, std::vector<double> a, const std::vector<double>& x) {
    std::vector<double> b(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            b[static_cast<std::size_t>(i)] +=
                a[static_cast<std::size_t>(i * n + j)] * x[static_cast<std::size_t>(j)];
    return {n, std::move(a), std::move(b)};
}

linsys::RealSystem tridiagonal9() {
    std::vector<double> a(81, 0.0);
    for (int i = 0; i < 9; ++i) {
        a[static_cast<std::size_t>(i * 9 + i)] = 4;
        if (i > 0) a[static_cast<std::size_t>(i * 9 + i - 1)] = -1;
        if (i < 8) a[static_cast<std::size_t>(i * 9 + i + 1)] = -1;
    }
    return withSolution(9, a, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

TEST(GaussSeidel, SolvesOrStopsAsTheSystemAllows) {
    struct Case {
        const char* label;
        linsys::RealSystem s;
        Dominance dominance;
        Outcome outcome;
        std::vector<double> solution; // when converged
        int maxSweeps;
    } cases[] = {
        {"dominant",
         withSolution(3, {4, -1, 0, -1, 4, -1, 0, -1, 4}, {1, 2, 3}),
         Dominance::Strict,
         Outcome::Converged,
         {1, 2, 3},
         500},
        {"order 1", system(1, {4}, {8}), Dominance::Strict, Outcome::Converged, {2}, 500},
        {"order 9",
         tridiagonal9(),
         Dominance::Strict,
         Outcome::Converged,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         500},
        {"reorderable, iterated as given",
         withSolution(3, {1, 1, 5, 6, 1, 1, 1, 7, 2}, {1, -1, 2}),
         Dominance::Reorderable,
         Outcome::Diverged,
         {},
         500},
        // Symmetric positive definite: convergent though neither dominant nor reorderable.
        {"non-dominant, convergent",
         withSolution(2, {2, 3, 3, 5}, {1, 1}),
         Dominance::None,
         Outcome::Converged,
         {1, 1},
         500},
        {"divergent",
         withSolution(2, {1, 3, 1, 1}, {1, 1}),
         Dominance::None,
         Outcome::Diverged,
         {},
         500},
        {"the limit first",
         withSolution(2, {2, 3, 3, 5}, {1, 1}),
         Dominance::None,
         Outcome::NotConverged,
         {},
         20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linsys::checkDominance(c.s).kind, c.dominance) << c.label;
        linsys::IterResult r = linsys::gaussSeidel(c.s, {}, 1e-10, c.maxSweeps);
        EXPECT_EQ(r.outcome, c.outcome) << c.label;
        EXPECT_EQ(static_cast<int>(r.work.size()), r.sweeps + 1) << c.label;
        if (c.outcome == Outcome::Converged) {
            ASSERT_EQ(r.x.size(), c.solution.size());
            for (std::size_t i = 0; i < c.solution.size(); ++i)
                EXPECT_NEAR(r.x[i], c.solution[i], 1e-8 * std::fabs(c.solution[i])) << c.label;
            EXPECT_LE(r.change, 1e-10) << c.label;
            EXPECT_LT(r.residual, 1e-7) << c.label;
        }
        if (c.outcome == Outcome::NotConverged) {
            EXPECT_EQ(r.sweeps, c.maxSweeps) << c.label;
            EXPECT_GT(r.change, 1e-10) << c.label;
            EXPECT_NEAR(r.residual, linsys::residual(c.s, r.x), 0) << c.label;
        }
    }
}

TEST(GaussSeidel, AReorderingThatDominatesConverges) {
    linsys::RealSystem s = withSolution(3, {1, 1, 5, 6, 1, 1, 1, 7, 2}, {1, -1, 2});
    linsys::DominanceCheck d = linsys::checkDominance(s);
    ASSERT_EQ(d.kind, Dominance::Reorderable);
    EXPECT_EQ(d.order, (std::vector<int>{1, 2, 0}));
    linsys::RealSystem r = linsys::reordered(s, d.order);
    EXPECT_EQ(linsys::checkDominance(r).kind, Dominance::Strict);
    linsys::IterResult g = linsys::gaussSeidel(r, {}, 1e-10, 500);
    ASSERT_EQ(g.outcome, Outcome::Converged);
    EXPECT_NEAR(g.x[0], 1, 1e-9);
    EXPECT_NEAR(g.x[1], -1, 1e-9);
    EXPECT_NEAR(g.x[2], 2, 1e-9);
}

TEST(GaussSeidel, ZeroDiagonalsAndTheStart) {
    linsys::RealSystem swapped = system(2, {0, 1, 1, 0}, {3, 4});
    EXPECT_EQ(linsys::zeroDiagonalRow(swapped), 0);
    EXPECT_EQ(linsys::zeroDiagonalRow(system(2, {1, 1, 1, 0}, {3, 4})), 1);
    EXPECT_EQ(linsys::zeroDiagonalRow(system(1, {2}, {3})), -1);
    EXPECT_EQ(linsys::checkDominance(swapped).kind, Dominance::Reorderable);

    // A start at the solution converges at once: the first sweep does not move it.
    linsys::RealSystem s = withSolution(2, {4, 1, 1, 4}, {1, 2});
    linsys::IterResult r = linsys::gaussSeidel(s, {1, 2}, 1e-10, 500);
    EXPECT_EQ(r.outcome, Outcome::Converged);
    EXPECT_EQ(r.sweeps, 1);
    EXPECT_EQ(r.residual, 0);
    // The homogeneous system stays at zero.
    linsys::IterResult z = linsys::gaussSeidel(system(2, {4, 1, 1, 4}, {0, 0}), {}, 1e-10, 500);
    EXPECT_EQ(z.outcome, Outcome::Converged);
    EXPECT_EQ(z.x, (std::vector<double>{0, 0}));
    // Growth past 1E+100 is divergence even while every value is finite.
    linsys::IterResult d = linsys::gaussSeidel(system(2, {1, 10, 10, 1}, {1, 1}), {}, 1e-10, 500);
    EXPECT_EQ(d.outcome, Outcome::Diverged);
    EXPECT_LT(d.sweeps, 60);
}

// The change is measured against the larger of the iterate, the start and the data's own size
// max|b_i / a_ii|; divergence is growth far past that size, not past a fixed 1E+100.
TEST(GaussSeidel, StopsAndDivergesAgainstTheProblemsOwnSize) {
    struct Case {
        const char* label;
        linsys::RealSystem s;
        std::vector<double> start;
        Outcome outcome;
        std::vector<double> solution;
        int atMostSweeps;
    } cases[] = {
        // Today's rule max|dx| / max|x| never holds as x falls to 0: 271 sweeps, to underflow.
        {"a solution at 0 from (1, 1)",
         system(2, {4, 1, 1, 4}, {0, 0}),
         {1, 1},
         Outcome::Converged,
         {0, 0},
         12},
        {"a solution near 0",
         system(2, {4, 1, 1, 4}, {1e-300, 0}),
         {1, 1},
         Outcome::Converged,
         {4e-300 / 15, -1e-300 / 15},
         12},
        // Strictly dominant: its iterates reach 1E+200 because b does, not because they diverge.
        {"b = 1E200",
         system(2, {4, 1, 1, 3}, {1e200, 2}),
         {0, 0},
         Outcome::Converged,
         {(3e200 - 2) / 11, (8 - 1e200) / 11},
         40},
        {"tiny data, divergent",
         system(2, {1, 10, 10, 1}, {1e-300, 1e-300}),
         {0, 0},
         Outcome::Diverged,
         {},
         60},
        {"large data, divergent",
         system(2, {1, 10, 10, 1}, {1e200, 1e200}),
         {0, 0},
         Outcome::Diverged,
         {},
         60},
    };
    for (const Case& c : cases) {
        linsys::IterResult r = linsys::gaussSeidel(c.s, c.start, 1e-10, 500);
        EXPECT_EQ(r.outcome, c.outcome) << c.label;
        EXPECT_LE(r.sweeps, c.atMostSweeps) << c.label;
        if (c.outcome != Outcome::Converged) continue;
        const double size = std::max(
            {1e-300, std::fabs(c.solution[0]), std::fabs(c.solution[1]), std::fabs(c.start[0])});
        for (std::size_t i = 0; i < c.solution.size(); ++i)
            EXPECT_NEAR(r.x[i], c.solution[i], 1e-9 * size) << c.label;
    }
}

// At a tolerance of 1E-10 the answer of a slow iteration is right to about 1/(1 - rho) times
// that: the estimate rho/(1 - rho)·|dx| from the last changes says how far, to a small factor.
TEST(GaussSeidel, TheEstimatedErrorIsTheError) {
    std::vector<double> poisson(81, 0.0);
    for (int i = 0; i < 9; ++i) {
        poisson[static_cast<std::size_t>(i * 9 + i)] = 2;
        if (i > 0) poisson[static_cast<std::size_t>(i * 9 + i - 1)] = -1;
        if (i < 8) poisson[static_cast<std::size_t>(i * 9 + i + 1)] = -1;
    }
    struct Case {
        const char* label;
        linsys::RealSystem s;
        std::vector<double> solution;
    } cases[] = {
        {"1-D Poisson, order 9",
         withSolution(9, poisson, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"tridiagonal, order 9", tridiagonal9(), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"order 2", withSolution(2, {4, 1, 1, 4}, {1, 2}), {1, 2}},
    };
    for (const Case& c : cases) {
        linsys::IterResult r = linsys::gaussSeidel(c.s, {}, 1e-10, 5000);
        ASSERT_EQ(r.outcome, Outcome::Converged) << c.label;
        double error = 0;
        for (std::size_t i = 0; i < c.solution.size(); ++i)
            error = std::max(error, std::fabs(r.x[i] - c.solution[i]));
        ASSERT_FALSE(std::isnan(r.estimatedError)) << c.label;
        EXPECT_GT(r.estimatedError, error / 3) << c.label << ": error " << error;
        EXPECT_LT(r.estimatedError, error * 3) << c.label << ": error " << error;
    }
    // Poisson's rate is cos^2(pi/10) = 0.905: the error is some ten times the last change.
    linsys::IterResult p = linsys::gaussSeidel(cases[0].s, {}, 1e-10, 5000);
    EXPECT_GT(p.estimatedError, 5 * p.change * 9);
}

} // namespace
