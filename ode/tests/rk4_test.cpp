#include "common/numrules.h"
#include "ode/rk4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <span>

namespace {

expr::Program program(const std::string& text, std::vector<double> constants = {}) {
    const expr::Dialect d{expr::RemovalOrder::Bisection, true, "xy", true};
    expr::CompileResult c = expr::compile(expr::normalize(text), d, constants);
    EXPECT_TRUE(c.ok) << text << ": " << expr::describe(c.error);
    return std::move(c.program);
}

// Against closed forms: the method's own error at these steps is far below the tolerances,
// so a wrong stage weight or midpoint fails them by orders of magnitude.
TEST(Rk4, AgainstClosedForms) {
    struct Case {
        const char* f;
        double x0, y0, xEnd;
        long long n;
        double (*exact)(double);
        double tolerance;
    } cases[] = {
        {"y", 0, 1, 1, 1000, [](double x) { return std::exp(x); }, 1e-12},
        {"y", 1, std::exp(1.0), 0, 1000, [](double x) { return std::exp(x); }, 1e-12},
        {"-2x*y", 0, 1, 2, 1000, [](double x) { return std::exp(-x * x); }, 1e-12},
        {"x+y", 0, 1, 1, 1000, [](double x) { return 2 * std::exp(x) - x - 1; }, 1e-11},
        {"cos(x)", 0, 0, 10, 10000, [](double x) { return std::sin(x); }, 1e-13},
        {"3", -1, 2, 1, 1, [](double x) { return 2 + 3 * (x + 1); }, 1e-15},
    };
    for (const Case& c : cases) {
        ode::Run r = ode::solve(program(c.f), c.x0, c.y0, c.xEnd, c.n);
        ASSERT_EQ(r.kind, ode::Run::Done) << c.f;
        EXPECT_EQ(r.steps, c.n);
        EXPECT_EQ(r.x, c.xEnd) << "the last point is the end x exactly";
        EXPECT_NEAR(r.y, c.exact(c.xEnd), c.tolerance * std::max(1.0, std::fabs(r.y))) << c.f;
        ASSERT_FALSE(r.rows.empty());
        EXPECT_EQ(r.rows.front().x, c.x0);
        EXPECT_EQ(r.rows.back().y, r.y);
    }
}

// Halving h divides the error by 16, and the Richardson figure from the two runs is the error.
TEST(Rk4, OrderFourAndRichardsonFromHAndHalfH) {
    struct Case {
        const char* f;
        double y0, xEnd;
        double (*exact)(double);
    } cases[] = {
        {"y", 1, 1, [](double x) { return std::exp(x); }},
        {"-2x*y", 1, 2, [](double x) { return std::exp(-x * x); }},
        {"x+y", 1, 1, [](double x) { return 2 * std::exp(x) - x - 1; }},
    };
    for (const Case& c : cases) {
        expr::Program f = program(c.f);
        const double yH = ode::solve(f, 0, c.y0, c.xEnd, 40).y;
        const double yHalf = ode::solve(f, 0, c.y0, c.xEnd, 80).y;
        const double eH = yH - c.exact(c.xEnd), eHalf = yHalf - c.exact(c.xEnd);
        EXPECT_NEAR(std::log2(std::fabs(eH / eHalf)), 4, 0.15) << c.f;
        EXPECT_NEAR(ode::richardson(yH, yHalf), eH, 0.1 * std::fabs(eH)) << c.f;
    }
}

TEST(Rk4, StopsWithTheLastGoodStepNamed) {
    // y' = y^2 from 1 is 1/(1 - x), infinite at x = 1: the table ends at the last step that
    // agrees with its two half steps, not at the last finite value (1.2 with 4.85E+172 at
    // h = 0.1). A solution that only leaves the range (y' = y, y' = 1E308) keeps every finite
    // step, and a stage sum that would overflow although y fits is no stop at all.
    struct Case {
        const char* label;
        const char* f;
        double x0, y0, xEnd;
        long long n;
        ode::Run::Kind kind;
        double x;    // the last row
        double y;    // its value (NaN: not checked)
        double near; // BlowUp: the estimated place
        const char* text;
    } cases[] = {
        {"a blow-up, h = 0.1", "y^2", 0, 1, 2, 20, ode::Run::BlowUp, 0.9, NAN, 1,
         "The solution grows without bound near x \xe2\x89\x88 1: the table ends at x = 0.9, the "
         "last "
         "step that could be trusted."},
        {"a blow-up, h = 0.01", "y^2", 0, 1, 2, 200, ode::Run::BlowUp, 0.99, NAN, 1,
         "The solution grows without bound near x \xe2\x89\x88 1: the table ends at x = 0.99, the "
         "last step that could be trusted."},
        {"a blow-up, h = 0.001", "y^2", 0, 1, 2, 2000, ode::Run::BlowUp, 0.999, NAN, 1,
         "The solution grows without bound near x \xe2\x89\x88 1: the table ends at x = 0.999, the "
         "last step that could be trusted."},
        {"a blow-up backwards", "-y^2", 0, 1, -2, 200, ode::Run::BlowUp, -0.99, NAN, -1, nullptr},
        {"exp leaves the range", "y", 0, 1, 800, 8000, ode::Run::Overflow, 709.7, NAN, 0, nullptr},
        {"a stage sum past the range, y inside", "-1E308", 0, 1, 1, 1, ode::Run::Done, 1, -1e308, 0,
         nullptr},
        {"the same in ten steps", "-1E308", 0, 1, 1, 10, ode::Run::Done, 1, -1e308, 0, nullptr},
        // The second step's y is 2E+308: an infinite sum stops the run, after the first step.
        {"+inf after the first step", "1E308", 0, 0, 2, 2, ode::Run::Overflow, 1, 1e308, 0,
         "The solution leaves the Double range in the step after x = 1 (y = 1E+308); the table "
         "ends at x = 1."},
        {"-inf after the first step", "-1E308", 0, 0, 2, 2, ode::Run::Overflow, 1, -1e308, 0,
         nullptr},
    };
    for (const Case& c : cases) {
        ode::Run r = ode::solve(program(c.f), c.x0, c.y0, c.xEnd, c.n);
        ASSERT_EQ(r.kind, c.kind) << c.label << ": " << ode::stopText(r);
        EXPECT_NEAR(r.x, c.x, 1e-12 * std::max(1.0, std::fabs(c.x))) << c.label;
        if (!std::isnan(c.y)) {
            EXPECT_NEAR(r.y, c.y, 4e-16 * std::fabs(c.y)) << c.label;
        }
        EXPECT_EQ(r.rows.back().x, r.x) << c.label;
        EXPECT_EQ(r.rows.back().y, r.y) << c.label;
        EXPECT_EQ(r.rows.back().step, r.steps) << c.label;
        if (c.kind == ode::Run::BlowUp) {
            EXPECT_NEAR(r.blowUpX, c.near, 1e-2) << c.label;
            // Every row left agrees with the exact solution 1/(1 - x) to a few per cent.
            for (const ode::Row& row : r.rows)
                EXPECT_NEAR(row.y, 1 / (1 - std::fabs(row.x)), 0.01 * row.y) << c.label;
        }
        if (c.text) {
            EXPECT_EQ(ode::stopText(r), c.text) << c.label;
        }
    }
    ode::Run blow = ode::solve(program("y"), 0, 1, 800, 8000);
    EXPECT_EQ(ode::stopText(blow), "The solution leaves the Double range in the step after x = " +
                                       num::doubleText(blow.x) +
                                       " (y = " + num::doubleText(blow.y) +
                                       "); the table ends at x = " + num::doubleText(blow.x) + ".");

    // f has a pole at the point x = 0.5 that a step reaches.
    ode::Run pole = ode::solve(program("1/(x-0.5)"), 0, 0, 1, 10);
    ASSERT_EQ(pole.kind, ode::Run::Undefined);
    EXPECT_EQ(pole.steps, 4);
    EXPECT_EQ(pole.faultX, 0.5);
    EXPECT_EQ(ode::stopText(pole).substr(0, 33), "f(x, y) is undefined at x = 0.5, ");
    EXPECT_NE(ode::stopText(pole).find("(division by zero); the table ends at x = 0.4."),
              std::string::npos)
        << ode::stopText(pole);

    // Undefined at the start: no step is taken, the table holds the start alone.
    ode::Run start = ode::solve(program("ln(y)"), 0, 0, 1, 10);
    ASSERT_EQ(start.kind, ode::Run::Undefined);
    EXPECT_EQ(start.steps, 0);
    EXPECT_EQ(start.rows.size(), 1u);
}

// Long runs keep the first and last 1000 rows and every k-th between, in order, without
// repeats; short runs keep every row.
TEST(Rk4, TableThinsLongRuns) {
    for (long long n : {10LL, 2999LL, 3000LL, 100000LL, 1000000LL}) {
        ode::Run r = ode::solve(program("0"), 0, 1, 1, n);
        ASSERT_EQ(r.kind, ode::Run::Done);
        const auto& rows = r.rows;
        ASSERT_EQ(rows.front().step, 0);
        ASSERT_EQ(rows.back().step, n);
        for (std::size_t i = 1; i < rows.size(); ++i)
            ASSERT_LT(rows[i - 1].step, rows[i].step) << "n=" << n;
        if (n + 1 <= 3 * ode::kEdgeRows) {
            EXPECT_EQ(static_cast<long long>(rows.size()), n + 1) << "n=" << n;
            continue;
        }
        EXPECT_EQ(rows[999].step, 999);
        EXPECT_EQ(rows[rows.size() - 1000].step, n - 999);
        EXPECT_GT(r.stride, 1);
        EXPECT_LE(static_cast<long long>(rows.size()), 3 * ode::kEdgeRows + 2) << "n=" << n;
        for (const ode::Row& row : rows)
            if (row.step >= 1000 && row.step <= n - 1000) {
                EXPECT_EQ(row.step % r.stride, 0);
            }
    }
}

TEST(Rk4, StepsForAStep) {
    struct Case {
        double x0, xEnd, h;
        long long n;
    } cases[] = {
        {0, 1, 0.1, 10}, {0, 1, 0.3, 4}, {0, 1, 1e-3, 1000}, {1, 0, 0.25, 4},       {0, 1, -0.5, 2},
        {0, 1, 2, 1},    {0, 1, 0, 0},   {0, 1, 1e-7, 0},    {0, 1, 1e-6, 1000000}, {2, 2, 0.1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ode::stepsFor(c.x0, c.xEnd, c.h), c.n) << c.x0 << " " << c.xEnd << " " << c.h;
}

TEST(Rk4, TableAsTabSeparatedText) {
    ode::Run r = ode::solve(program("1"), 0, 0, 1, 2);
    EXPECT_EQ(ode::tableText(r.rows), "x\ty\r\n0\t0\r\n0.5\t0.5\r\n1\t1\r\n");
}

} // namespace

// f = g(x) op y (or y op g(x)) runs its last operation in the steps' own loop; the same f with
// one more operation ("+0") takes the general road. Both give the same run to the bit, faults,
// stops in the middle of a long run and its table included.
TEST(Rk4, OneOperationOfYRunsAsTheGeneralRoad) {
    struct Case {
        const char* direct;
        const char* general;
        double x0, y0, xEnd;
        long long n;
    } cases[] = {
        {"sin(x)*y", "sin(x)*y+0", 0, 1, 10, 100000},
        {"y*cos(x)", "y*cos(x)+0", 0, 1, 10, 1000},
        {"x+y", "x+y+0", 0, 1, 1, 1000},
        {"y-x^2", "y-x^2+0", 0, 1, 1, 1000},
        {"x^2-y", "x^2-y+0", 0, 1, 1, 1000},
        {"y/(x-0.7)", "y/(x-0.7)+0", 0, 1, 1, 100000}, // division by zero at step 70000
        {"(1+x)/y", "(1+x)/y+0", 0, 1, 2, 1000},
        {"ln(x-0.5)*y", "ln(x-0.5)*y+0", 0, 1, 1, 5000}, // undefined from the start
    };
    for (const Case& c : cases) {
        const ode::Run a = ode::solve(program(c.direct), c.x0, c.y0, c.xEnd, c.n);
        const ode::Run b = ode::solve(program(c.general), c.x0, c.y0, c.xEnd, c.n);
        EXPECT_EQ(a.kind, b.kind) << c.direct;
        EXPECT_EQ(a.steps, b.steps) << c.direct;
        EXPECT_EQ(a.y, b.y) << c.direct;
        EXPECT_EQ(ode::stopText(a), ode::stopText(b)) << c.direct;
        ASSERT_EQ(a.rows.size(), b.rows.size()) << c.direct;
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            ASSERT_EQ(a.rows[i].step, b.rows[i].step) << c.direct;
            ASSERT_EQ(a.rows[i].y, b.rows[i].y) << c.direct << " row " << i;
        }
    }
    const ode::Run pole = ode::solve(program("y/(x-0.7)"), 0, 1, 1, 100000);
    ASSERT_EQ(pole.kind, ode::Run::Undefined);
    EXPECT_EQ(pole.rows.back().step, pole.steps);
    EXPECT_EQ(pole.rows[pole.rows.size() - 1000].step, pole.steps - 999);
}

namespace {

// The stages kept with the rows are the run's own: from each kept row to the next kept step,
// k1 is f at the row, the later stages at the method's points, and their weighted sum gives the
// next row's y bit for bit; a thinned run keeps them on its strided and last rows too.
TEST(Rk4, KeptRowsCarryTheStagesOfTheirStep) {
    struct Case {
        const char* f;
        double x0, y0, xEnd;
        long long n;
    } cases[] = {
        {"-2x*y", 0, 1, 2, 10}, {"x+y^2", 0, 0, 1, 7}, {"sin(x)*y", 0, 1, 3, 5000}, // thinned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        expr::Program f = program(c.f);
        const ode::Run r = ode::solve(f, c.x0, c.y0, c.xEnd, c.n);
        ASSERT_EQ(r.kind, ode::Run::Done);
        EXPECT_EQ(r.rows.front().k1, 0);
        std::size_t checked = 0;
        for (std::size_t i = 1; i < r.rows.size(); ++i) {
            const ode::Row& a = r.rows[i - 1];
            const ode::Row& b = r.rows[i];
            if (b.step != a.step + 1) continue;
            const double h = b.x - a.x;
            const double mid = a.x + h / 2;
            auto at = [&](double x, double y) {
                const double v[2] = {x, y};
                return f.evaluate(std::span<const double>(v, 2)).value;
            };
            EXPECT_NEAR(b.k1, at(a.x, a.y), 1e-12 * (1 + std::fabs(b.k1)));
            EXPECT_NEAR(b.k2, at(mid, a.y + h / 2 * b.k1), 1e-12 * (1 + std::fabs(b.k2)));
            EXPECT_NEAR(b.k3, at(mid, a.y + h / 2 * b.k2), 1e-12 * (1 + std::fabs(b.k3)));
            EXPECT_NEAR(b.k4, at(b.x, a.y + h * b.k3), 1e-12 * (1 + std::fabs(b.k4)));
            EXPECT_EQ(b.y, a.y + h / 6 * (b.k1 + 2 * b.k2 + 2 * b.k3 + b.k4)) << "step " << b.step;
            ++checked;
        }
        EXPECT_GT(checked, 0u);
    }
}

} // namespace
