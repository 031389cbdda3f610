#include "roots/newton.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

expr::Program compiled(const std::string& text, std::vector<double> constants = {}) {
    expr::Dialect d;
    d.numbers = true;
    d.constantPerLetter = true;
    expr::CompileResult r = expr::compile(expr::normalize(text), d, constants);
    EXPECT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
    return std::move(r.program);
}

constexpr double kPi = std::numbers::pi;

struct Expected {
    double x;
    int multiplicity;
};

// A root of multiplicity m is only determined to about eps^(1/m) where f is evaluated with
// rounding (an expanded polynomial); written as a power it is found exactly.
double tolerance(int m, double x) {
    double scale = std::max(1.0, std::fabs(x));
    switch (m) {
    case 1:
        return 1e-14 * scale;
    case 2:
        return 1e-7 * scale;
    default:
        return 1e-4 * scale;
    }
}

TEST(Newton, FindsEveryRootWithItsMultiplicity) {
    struct Case {
        const char* label;
        const char* f;
        double a, b;
        std::vector<Expected> roots;
    } cases[] = {
        {"simple roots of a cubic", "x^3-6x^2+11x-6", 0, 4, {{1, 1}, {2, 1}, {3, 1}}},
        {"a double root", "(x-1)^2", 0, 3, {{1, 2}}},
        {"a double root, expanded", "x^2-2x+1", 0, 3, {{1, 2}}},
        {"a triple root", "(x-2)^3", 0, 3, {{2, 3}}},
        {"a triple root, expanded", "x^3-6x^2+12x-8", 0, 3, {{2, 3}}},
        {"double and simple", "(x-1)^2*(x+2)", -3, 3, {{-2, 1}, {1, 2}}},
        {"a quadruple root", "(x-0.5)^4", -1, 2, {{0.5, 4}}},
        {"sin on [-10, 10]",
         "sin(x)",
         -10,
         10,
         {{-3 * kPi, 1}, {-2 * kPi, 1}, {-kPi, 1}, {0, 1}, {kPi, 1}, {2 * kPi, 1}, {3 * kPi, 1}}},
        {"a root near 0", "x-1e-12", -1, 1, {{1e-12, 1}}},
        {"a tiny root", "x-1e-200", -1, 1, {{1e-200, 1}}},
        {"roots at both ends", "(x-1)(x-2)", 1, 2, {{1, 1}, {2, 1}}},
        {"a root just inside each end",
         "(x-1.0000001)(x-1.9999999)",
         1,
         2,
         {{1.0000001, 1}, {1.9999999, 1}}},
        {"a double root at an end", "(x-1)^2", 1, 2, {{1, 2}}},
        {"cos x = x", "cos(x)-x", 0, 2, {{0.739085133215160642, 1}}},
        {"e^x = 3x", "exp(x)-3x", 0, 2, {{0.619061286735945, 1}, {1.51213455165784, 1}}},
        {"x ln x = 1", "x*ln(x)-1", 0.5, 3, {{1.76322283435189671, 1}}},
        {"mod with a corner", "mod(x)-1", -2, 2, {{-1, 1}, {1, 1}}},
        {"a touching root of mod", "mod(x-0.3)", -1, 1, {{0.3, 1}}},
        {"constants asked by letter",
         "a*x^2-a*b",
         -3,
         3,
         {{-std::sqrt(2.0), 1}, {std::sqrt(2.0), 1}}},
        {"a wide interval", "x-1e300", -1e308, 1e308, {{1e300, 1}}},
        // Apart by more than rounding blurs a double root, though within two steps of the scan.
        {"a simple root beside a double one", "(x-1)^2*(x-1.0015)", 0.1, 4, {{1, 2}, {1.0015, 1}}},
        {"and on its left", "(x-1)^2*(x-0.9988)", 0.1, 4, {{0.9988, 1}, {1, 2}}},
        // Two crossings between neighbouring points: the second is looked for beside the first.
        {"two roots within a step, one on a point", "(x-1)(x-1.0001)", 0, 4, {{1, 1}, {1.0001, 1}}},
        {"two roots within a step", "(x-1.0002)(x-1.0004)", 0, 4, {{1.0002, 1}, {1.0004, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<double> constants;
        if (std::string(c.f).find('a') != std::string::npos) constants = {3, 2};
        roots::RootSearch s = roots::findRoots(compiled(c.f, constants), c.a, c.b);
        ASSERT_EQ(s.roots.size(), c.roots.size()) << c.label;
        for (std::size_t i = 0; i < c.roots.size(); ++i) {
            const roots::Root& r = s.roots[i];
            EXPECT_NEAR(r.x, c.roots[i].x, tolerance(c.roots[i].multiplicity, c.roots[i].x))
                << c.label << " root " << i;
            EXPECT_EQ(r.multiplicity, c.roots[i].multiplicity) << c.label << " root " << i;
            EXPECT_FALSE(r.work.empty()) << c.label;
            // Quadratic convergence for simple roots; linear, then modified, for multiple ones.
            EXPECT_LE(r.iterations, c.roots[i].multiplicity == 1 ? 8 : 60)
                << c.label << " root " << i;
        }
        EXPECT_TRUE(s.remarks.empty()) << c.label << ": " << s.remarks.front().text;
        EXPECT_FALSE(s.unresolved) << c.label << ": " << s.unresolved->text;
    }
}

// Roots spaced more finely than the scan's 4000 steps are partly missed; the search says so
// wherever f, beside a root it found, turns back between the points tried. Where the scan
// follows f, it says nothing.
TEST(Newton, SaysWhenTheScanCannotFollowF) {
    struct Case {
        const char* label;
        const char* f;
        double a, b;
        bool unresolved;
    } cases[] = {
        {"sin x, about 31831 roots", "sin(x)", 0, 100000, true},
        {"sin 1000x, about 6366 roots", "sin(1000x)", -10, 10, true},
        {"sin x, roots 2 steps apart", "sin(x)", 0.1, 6000, false},
        {"sin x, a few roots a step", "sin(x)", 0.1, 20000, true},
        {"a cubic on a wide interval", "x^3-6x^2+11x-6", -1000.1, 1000, false},
        {"exp on a wide interval", "exp(x)-2", -700, 700, false},
        {"tan x = x", "tan(x)-x", 0.1, 20, false},
        {"tan x = x, each root within a step of a pole", "tan(x)-x", 0, 100, false},
        {"two close roots, both found", "x^2-1e-8", -1, 1, false},
        {"a steep step", "x^3-0.001", -3, 3, false},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        EXPECT_EQ(s.unresolved.has_value(), c.unresolved)
            << c.label << ": " << s.roots.size() << " roots"
            << (s.unresolved ? ", " + s.unresolved->text : "");
        if (s.unresolved) {
            EXPECT_EQ(s.unresolved->text.rfind("Roots may have been missed: near x = ", 0), 0u)
                << s.unresolved->text;
            EXPECT_NE(s.unresolved->text.find("search smaller intervals"), std::string::npos);
        }
    }
    // Where a narrower interval resolves the roots the warning goes, and every root is there.
    roots::RootSearch part = roots::findRoots(compiled("sin(x)"), 0.5, 1000);
    EXPECT_FALSE(part.unresolved);
    EXPECT_EQ(part.roots.size(), 318u);
}

TEST(Newton, NoRootPolesAndFlatPlacesAreSaidNotCountedAsRoots) {
    struct Case {
        const char* label;
        const char* f;
        double a, b;
        std::size_t roots;
        std::vector<std::string> remarks; // the start of each remark
    } cases[] = {
        {"no root", "x^2+1", -2, 3, 0, {}},
        {"no root, a minimum on a sample",
         "x^2+1",
         -1,
         1,
         0,
         {"f'(x) = 0 at x = 0, where |f(x)| = 1"}},
        {"a pole of tan", "tan(x)", 1, 2, 0, {"f(x) changes sign at x = 1.5707963267949"}},
        {"a pole on a sample and a root",
         "1/(x-1)+1",
         -1,
         3,
         1,
         {"f(x) is undefined at 1 of the 4001"}},
        {"a pole between samples and a root",
         "1/(x-1.0001)+1",
         -1,
         3,
         1,
         {"f(x) changes sign at x = 1.0001 "}},
        {"a pole on a sample", "1/x", -1, 1, 0, {"f(x) is undefined at 1 of the 4001 points"}},
        {"a jump", "mod(x)/x", -1, 2, 0, {"f(x) changes sign at x = "}},
        {"undefined on half", "ln(x)", -1, 2, 1, {"f(x) is undefined at 1334 of the 4001 points"}},
        {"a root just outside", "x-2.0000001", 0, 2, 0, {}},
        {"zero everywhere",
         "x*0",
         -1,
         1,
         0,
         {"f(x) = 0 at every point tried from x = -1 to x = 1"}},
        {"zero on a stretch",
         "mod(x)-x",
         -1,
         1,
         0,
         {"f(x) = 0 at every point tried from x = 0 to x = 1"}},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        EXPECT_EQ(s.roots.size(), c.roots) << c.label;
        ASSERT_EQ(s.remarks.size(), c.remarks.size()) << c.label;
        for (std::size_t i = 0; i < c.remarks.size(); ++i)
            EXPECT_EQ(s.remarks[i].text.rfind(c.remarks[i], 0), 0u)
                << c.label << ": " << s.remarks[i].text;
        for (const auto& r : s.remarks)
            SCOPED_TRACE(r.text);
    }
}

// Far from a simple root Newton's steps on x^2 - 2 halve as they would at a double root; the
// sign change of the bracket says the root is simple, so the two roots stay apart.
TEST(Newton, SimpleRootsReachedFromFarStaySimple) {
    struct Case {
        const char* f;
        double a, b;
        std::vector<double> roots;
    } cases[] = {
        {"x^2-2", -1e6, 1e6, {-std::sqrt(2.0), std::sqrt(2.0)}},
        {"x^2-2", -1e5, 1e5, {-std::sqrt(2.0), std::sqrt(2.0)}},
        {"x^2-2", -500, 1000, {-std::sqrt(2.0), std::sqrt(2.0)}},
        {"(x-3)^3", -1e6, 1e6, {3}},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        ASSERT_EQ(s.roots.size(), c.roots.size()) << c.f << " on " << c.a << ".." << c.b;
        for (std::size_t i = 0; i < c.roots.size(); ++i) {
            EXPECT_NEAR(s.roots[i].x, c.roots[i], 1e-14 * std::max(1.0, c.roots[i])) << c.f;
            EXPECT_EQ(s.roots[i].multiplicity, std::string(c.f) == "(x-3)^3" ? 3 : 1) << c.f;
        }
    }
}

TEST(Newton, TheWorkingShowsEachIterate) {
    roots::RootSearch s = roots::findRoots(compiled("x^2-2"), 0, 2);
    ASSERT_EQ(s.roots.size(), 1u);
    const roots::Root& r = s.roots[0];
    EXPECT_NEAR(r.x, std::sqrt(2.0), 4e-16);
    ASSERT_EQ(static_cast<int>(r.work.size()), r.iterations);
    for (std::size_t i = 0; i + 1 < r.work.size(); ++i) {
        const auto& w = r.work[i];
        EXPECT_EQ(w.fx, w.x * w.x - 2);
        EXPECT_EQ(w.dfx, 2 * w.x);
        EXPECT_EQ(w.x + w.step, r.work[i + 1].x);
    }
    // Quadratic convergence from inside a sub-interval of width 1/2000: a handful of steps.
    EXPECT_LE(r.iterations, 5);

    // A double root: linear steps first, then the modified step x - 2 f/f'.
    roots::RootSearch d = roots::findRoots(compiled("x^2-2x+1"), 0, 3);
    ASSERT_EQ(d.roots.size(), 1u);
    bool modified = false;
    for (const auto& w : d.roots[0].work)
        modified = modified || w.m == 2;
    EXPECT_TRUE(modified);
    EXPECT_LE(d.roots[0].iterations, 30);
}

// The root nearest in long double, by Newton's iteration from a Double near it.
double nearestDouble(long double (*f)(long double), long double (*df)(long double), double x) {
    long double r = x;
    for (int i = 0; i < 20; ++i)
        r -= f(r) / df(r);
    return static_cast<double>(r);
}

TEST(Newton, ASimpleRootBesideAScanPointIsARoot) {
    // A scan point within an ulp of the root has |f| = 1.1E-16, as small as anywhere in its
    // bracket: a root at rounding size, not a sign change that failed to shrink.
    int intervals = 0;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 17; ++j) {
            const double a = -1 + 0.05 * i, b = j == 0 ? 1.05 : 1 + 0.5 * j;
            roots::RootSearch s = roots::findRoots(compiled("x-1"), a, b);
            ++intervals;
            ASSERT_EQ(s.roots.size(), 1u) << "x-1 on " << a << ", " << b;
            EXPECT_EQ(s.roots[0].x, 1) << a << ", " << b;
            EXPECT_TRUE(s.remarks.empty()) << a << ", " << b << ": " << s.remarks[0].text;
        }
    EXPECT_EQ(intervals, 340);
    roots::RootSearch p = roots::findRoots(compiled("x^14-1"), -0.95, 4.05);
    ASSERT_EQ(p.roots.size(), 1u);
    EXPECT_EQ(p.roots[0].x, 1);
    EXPECT_TRUE(p.remarks.empty());
}

// Newton's last step is taken while it moves x to a Double nearer the root.
TEST(Newton, TheLastStepThatStillChangesTheAnswerIsTaken) {
    struct Case {
        const char* f;
        double a, b;
        long double (*fl)(long double);
        long double (*dfl)(long double);
    } cases[] = {
        {"x^2-2", 0, 2, [](long double x) { return x * x - 2; },
         [](long double x) { return 2 * x; }},
        {"x^2-2", 1.2, 1.9, [](long double x) { return x * x - 2; },
         [](long double x) { return 2 * x; }},
        {"x^3-2*x+2", -3, 0, [](long double x) { return x * x * x - 2 * x + 2; },
         [](long double x) { return 3 * x * x - 2; }},
        {"exp(x)-3*x", 1, 2, [](long double x) { return expl(x) - 3 * x; },
         [](long double x) { return expl(x) - 3; }},
        {"x^5-x-1", 0, 2, [](long double x) { return x * x * x * x * x - x - 1; },
         [](long double x) { return 5 * x * x * x * x - 1; }},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        ASSERT_EQ(s.roots.size(), 1u) << c.f;
        const roots::Root& r = s.roots[0];
        EXPECT_EQ(r.x, nearestDouble(c.fl, c.dfl, r.x)) << c.f << " on " << c.a << ", " << c.b;
        // The working ends at the answer, and its last step, if it were taken, lands no nearer.
        ASSERT_FALSE(r.work.empty());
        EXPECT_EQ(r.work.back().x, r.x) << c.f;
        const double beyond = r.x + r.work.back().step;
        EXPECT_GE(std::fabs(c.fl(beyond)), std::fabs(c.fl(r.x))) << c.f;
    }
    roots::RootSearch two = roots::findRoots(compiled("x^2-2"), 0, 3);
    ASSERT_EQ(two.roots.size(), 1u);
    EXPECT_EQ(two.roots[0].x, 1.4142135623730951);
}

TEST(Newton, JumpsPolesAndWhereFCannotBeEvaluated) {
    struct Case {
        const char* label;
        const char* f;
        double a, b;
        std::vector<double> roots;
        std::vector<std::string> remarks; // the start of each remark
    } cases[] = {
        // An uneven jump: |f| is 0.5 on one side, 1.5 on the other, at every halving.
        {"an uneven jump",
         "mod(x)/x+0.5",
         -1,
         2,
         {},
         {"f(x) changes sign at x = 0 without passing through zero (a pole or a jump): not a "
          "root"}},
        {"an even jump, placed at 0",
         "mod(x)/x",
         -1,
         2,
         {},
         {"f(x) changes sign at x = 0 without passing through zero (a pole or a jump): not a "
          "root"}},
        // The squares overflow at all but the middle point tried: the search narrows to where
        // f can be evaluated, and says so.
        {"squares beyond the range",
         "x^2-2",
         -1e308,
         1e308,
         {-std::sqrt(2.0), std::sqrt(2.0)},
         {"f(x) is undefined at most points of [-1E+308, 1E+308] (overflow (a value beyond the "
          "Double range)): the search was narrowed to [-1.35003119793703E+154, "
          "1.35003119793703E+154], where it can be evaluated; roots where it cannot are not seen",
          "f(x) is undefined at 28 of the 4001 points tried"}},
        {"ln on a wide interval",
         "ln(x)",
         -1e6,
         2,
         {1},
         {"f(x) is undefined at most points of [-1000000, 2] (ln of a number that is not "
          "positive): the search was narrowed to [",
          "f(x) is undefined at "}},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        ASSERT_EQ(s.roots.size(), c.roots.size()) << c.label;
        for (std::size_t i = 0; i < c.roots.size(); ++i)
            EXPECT_NEAR(s.roots[i].x, c.roots[i], 4e-16 * std::fabs(c.roots[i])) << c.label;
        ASSERT_EQ(s.remarks.size(), c.remarks.size())
            << c.label << ": " << (s.remarks.empty() ? "" : s.remarks[0].text);
        for (std::size_t i = 0; i < c.remarks.size(); ++i)
            EXPECT_EQ(s.remarks[i].text.rfind(c.remarks[i], 0), 0u)
                << c.label << ": " << s.remarks[i].text;
        EXPECT_FALSE(s.unresolved) << c.label << ": " << s.unresolved->text;
    }
    // Undefined at most points, scattered over the whole interval: roots may have been missed.
    roots::RootSearch scattered = roots::findRoots(compiled("ln(sin(x)-0.9)"), 0, 10000);
    ASSERT_TRUE(scattered.unresolved);
    EXPECT_EQ(
        scattered.unresolved->text.rfind("Roots may have been missed: f(x) is undefined at ", 0),
        0u)
        << scattered.unresolved->text;
}

// Inside a root's rounding blur, where f's sign flickers, the answer is one root with its
// multiplicity and the stretch where f cannot be told from 0.
TEST(Newton, ARootsRoundingBlurIsOneRoot) {
    struct Case {
        const char* label;
        const char* f;
        double a, b;
        double x;
        int multiplicity;
        double blur; // the blur reaches at least this far either side of x, and 4 times at most
    } cases[] = {
        {"a triple root, expanded", "x^3-6*x^2+12*x-8", 1.9999, 2.0001, 2, 3, 1e-5},
        {"the same, wider", "x^3-6*x^2+12*x-8", 0, 3, 2, 3, 1e-5},
        {"a double root, expanded", "x^2-2*x+1", -1000, 1000, 1, 2, 1e-8},
        {"a double root, expanded, narrow", "x^2-2*x+1", 0.999, 1.001, 1, 2, 1e-8},
        {"a quadruple root, expanded", "x^4-4*x^3+6*x^2-4*x+1", 0, 3, 1, 4, 1e-4},
        // f underflows to 0 on a stretch about 0: one root there, not a flat "every x".
        {"flat at 0", "x*exp(-1/x^2)", -1, 4, 0, 0, 0.03},
    };
    for (const Case& c : cases) {
        roots::RootSearch s = roots::findRoots(compiled(c.f), c.a, c.b);
        ASSERT_EQ(s.roots.size(), 1u) << c.label;
        const roots::Root& r = s.roots[0];
        EXPECT_EQ(r.multiplicity, c.multiplicity) << c.label;
        EXPECT_TRUE(r.blurred) << c.label;
        EXPECT_NEAR(r.x, c.x, c.blur) << c.label;
        EXPECT_LE(r.blurLo, c.x - c.blur) << c.label;
        EXPECT_GE(r.blurHi, c.x + c.blur) << c.label;
        EXPECT_GE(r.blurLo, c.x - 4 * c.blur) << c.label;
        EXPECT_LE(r.blurHi, c.x + 4 * c.blur) << c.label;
        // f itself is undefined at 0 (1/x^2): said, as at any point tried.
        const std::size_t remarks = std::string(c.f) == "x*exp(-1/x^2)" ? 1 : 0;
        ASSERT_EQ(s.remarks.size(), remarks) << c.label << ": " << s.remarks[0].text;
        if (remarks) {
            EXPECT_EQ(s.remarks[0].text, "f(x) is undefined at 1 of the 4001 points tried, first "
                                         "at x = 0 (division by zero)");
        }
    }
    // Written as powers, the same roots have no blur.
    for (const char* f : {"(x-2)^3", "(x-1)^2", "x^2-2"}) {
        roots::RootSearch s = roots::findRoots(compiled(f), 0, 3);
        for (const roots::Root& r : s.roots)
            EXPECT_FALSE(r.blurred) << f;
    }
}

} // namespace
