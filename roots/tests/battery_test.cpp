// The roots family's battery: one table of problems run over every method that fits it
// (bisection on a bracket of each simple root, Newton's search for every root, the fixed-point
// iteration where the problem is written x = g(x)), then each method's own tables.
#include "common/numrules.h"
#include "expr/tests/engine_runner.h"
#include "roots/bisection.h"
#include "roots/fixpoint.h"
#include "roots/newton.h"
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <regex>
#include <sys/stat.h>
#include <vector>

namespace {

// Each problem has one simple root in [a, b]; g, where given, is a contraction near it with
// that root as its fixed point.
struct Problem {
    const char* label;
    const char* f;
    double a, b;
    double root; // to the last digit
    const char* g;
};

const Problem problems[] = {
    {"x^2 = 2", "x^2-2", 1, 2, 1.4142135623730951, "x-(x^2-2)/3"},
    {"cos x = x", "cos(x)-x", 0, 1, 0.73908513321516067, "cos(x)"},
    {"x^3 - 2x - 5", "x^3-2x-5", 2, 3, 2.0945514815423265, "(2x+5)^(1/3)"},
    {"e^-x = x", "exp(-x)-x", 0, 1, 0.56714329040978384, "exp(-x)"},
    {"x ln x = 1", "x*ln(x)-1", 1, 3, 1.7632228343518968, "(x+1/ln(x))/2"},
    {"a root near 0", "x-1e-12", -1, 1, 1e-12, nullptr},
    {"x^14 = 1", "x^14-1", -0.95, 4.05, 1, nullptr},
    {"x = 1 beside a point tried", "x-1", -1, 1.5, 1, nullptr},
};

expr::Program family(const char* text, const char* vars = "x") {
    expr::Dialect d;
    d.numbers = true;
    d.variables = vars;
    d.constantPerLetter = true;
    expr::CompileResult r = expr::compile(expr::normalize(text), d, {});
    EXPECT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
    return std::move(r.program);
}

// Units in the last place between two Doubles.
double ulpsApart(double x, double y) {
    return std::fabs(x - y) / std::max(std::nextafter(std::fabs(y), HUGE_VAL) - std::fabs(y),
                                       std::numeric_limits<double>::denorm_min());
}

TEST(RootsFamily, EveryMethodFindsTheSameRoot) {
    for (const Problem& p : problems) {
        const expr::Program f = family(p.f);
        // Bisection: to four units in the last place.
        bisect::Outcome halved = bisect::bisect(f, p.a, p.b);
        EXPECT_EQ(halved.kind, bisect::Outcome::Root) << p.label << ", bisection";
        EXPECT_LE(ulpsApart(halved.root, p.root), 4) << p.label << ", bisection: " << halved.root;
        // Newton: every root of the interval, this one to a unit in the last place.
        roots::RootSearch all = roots::findRoots(f, p.a, p.b);
        ASSERT_EQ(all.roots.size(), 1u) << p.label << ", Newton";
        EXPECT_LE(ulpsApart(all.roots[0].x, p.root), 1)
            << p.label << ", Newton: " << all.roots[0].x;
        EXPECT_EQ(all.roots[0].multiplicity, 1) << p.label << ", Newton";
        EXPECT_TRUE(all.remarks.empty()) << p.label << ", Newton: " << all.remarks[0].text;
        // Fixed point: from the middle of the interval, to the tolerance's reach.
        if (!p.g) continue;
        std::vector<expr::Program> g;
        g.push_back(family(p.g));
        roots::FixedPointResult fixed =
            roots::iterate(g, {p.a + (p.b - p.a) / 2}, {1e-13, 500, false});
        EXPECT_EQ(fixed.outcome, roots::FixedPointOutcome::Converged) << p.label << ", fixed point";
        EXPECT_NEAR(fixed.x[0], p.root, 1e-12 * std::max(1.0, p.root))
            << p.label << ", fixed point";
        EXPECT_LT(roots::contractionFactor(g, {p.root}), 1) << p.label << ", fixed point";
    }
}

} // namespace

// ---- Bisection and the BISECT engine --------------------------------------------------
namespace halving {

using enginetest::crlf;
using enginetest::field;
using enginetest::Folder;

const std::string engine = BISECT_PATH;

std::string answerFor(const std::string& file) {
    Folder folder;
    folder.write("BISEC.txt", file);
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(folder.entries(), 2u + std::filesystem::exists(folder.path() / "BISECsteps.txt"))
        << "only the exchange file, the result and its steps stay";
    return field(folder.read("BISECres.txt"));
}

// Distance in units in the last place between two Doubles of the same sign.
long long ulps(double a, double b) {
    long long n = 0;
    while (a != b && n < 1000) {
        a = std::nextafter(a, b);
        ++n;
    }
    return n;
}

// Roots that both the halving and the engine's answer must find to within four units in the
// last place.
struct RootCase {
    const char* text;
    std::vector<double> constants;
    double left, right;
    double reference; // the root to 17 digits
};

const RootCase roots[] = {
    {"x^2-a", {2}, 1, 2, 1.4142135623730951},
    {"cos(x)-x", {}, 0, 1, 0.73908513321516067},
    {"x^3-2x-5", {}, 2, 3, 2.0945514815423265},
    {"x^3-2x-5", {}, 3, 2, 2.0945514815423265}, // brackets reversed
    {"x^3-2x-5", {}, -100, 100, 2.0945514815423265},
    {"x-c", {-1e300}, -1e308, 1e308, -1e300},
};

expr::Program program(const std::string& text, std::vector<double> constants = {}) {
    expr::CompileResult c = expr::compile(text, expr::RemovalOrder::Bisection, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

TEST(Bisection, RootsWithinFourUlps) {
    for (const RootCase& c : roots) {
        bisect::Outcome o = bisect::bisect(program(c.text, c.constants), c.left, c.right);
        EXPECT_EQ(o.kind, bisect::Outcome::Root) << c.text;
        EXPECT_TRUE(o.converged) << c.text;
        EXPECT_LE(ulps(o.root, c.reference), 4) << c.text << " gave " << o.root;
    }
}

TEST(Bisection, StopsWhenTheBracketCannotShrink) {
    bisect::Outcome o = bisect::bisect(program("x^2-2"), 1, 2);
    EXPECT_EQ(o.iterations, 52); // [1, 2] holds 2^52 Doubles
    bisect::Outcome exact = bisect::bisect(program("x-1"), 0, 4);
    EXPECT_EQ(exact.root, 1);
    EXPECT_EQ(exact.froot, 0);
    EXPECT_EQ(exact.iterations, 2);
}

// The working is recorded as the halving goes, without changing a bit of the outcome: one row
// per midpoint evaluated, each bracket inside the one before at half its width.
TEST(Bisection, TheWorkingIsTheHalvingTaken) {
    const std::pair<const char*, std::pair<double, double>> cases[] = {
        {"x^2-2", {1, 2}},   {"x-1", {0, 4}},  {"x^3-2x-5", {3, 2}}, {"1/(x-1)", {0, 3}},
        {"ln(x)", {0.5, 2}}, {"1/x", {-1, 1}}, {"x^2+1", {0, 1}},    {"x", {0, 1}},
    };
    for (const auto& [text, bracket] : cases) {
        SCOPED_TRACE(text);
        const expr::Program f = program(text);
        const bisect::Outcome plain = bisect::bisect(f, bracket.first, bracket.second);
        common::StepTable t;
        const bisect::Outcome o =
            bisect::bisect(f, bracket.first, bracket.second, bisect::maxSteps, &t);
        EXPECT_EQ(o.kind, plain.kind);
        EXPECT_EQ(std::memcmp(&o.root, &plain.root, sizeof o.root), 0);
        EXPECT_EQ(o.iterations, plain.iterations);
        EXPECT_EQ(t.columns, bisect::workingColumns());
        // A midpoint that is undefined is a row too; the last halving of a converged bracket
        // evaluates nothing.
        EXPECT_EQ(t.rows.size(), static_cast<std::size_t>(o.iterations));
        double width = std::fabs(bracket.second - bracket.first);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const auto& r = t.rows[i];
            ASSERT_EQ(r.size(), 6u);
            EXPECT_EQ(r[0], std::to_string(i + 1));
            const double a = std::stod(r[1]), b = std::stod(r[2]), m = std::stod(r[3]);
            // Fifteen digits cannot tell the last brackets' ends apart.
            EXPECT_LE(a, m);
            EXPECT_LE(m, b);
            EXPECT_NEAR(std::stod(r[5]), width, width * 1e-14);
            width /= 2;
        }
    }
    common::StepTable t;
    bisect::bisect(program("ln(x)"), 0.5, 2, bisect::maxSteps, &t);
    ASSERT_FALSE(t.rows.empty());
    EXPECT_EQ(t.rows[0],
              (std::vector<std::string>{"1", "0.5", "2", "1.25", "0.22314355131421", "1.5"}));
    bisect::bisect(program("1/x"), -1, 1, bisect::maxSteps, &t);
    EXPECT_EQ(t.rows,
              (std::vector<std::vector<std::string>>{{"1", "-1", "1", "0", "undefined", "2"}}));
}

TEST(BisectEngine, RootTextShowsARootWithinFourUlps) {
    for (const RootCase& c : roots) {
        std::vector<std::string> lines{c.text};
        for (double v : c.constants)
            lines.push_back(num::doubleText(v));
        lines.push_back(num::doubleText(c.left));
        lines.push_back(num::doubleText(c.right));
        const std::string label =
            std::string(c.text) + " on " + lines[lines.size() - 2] + ", " + lines.back();
        std::string file;
        for (const std::string& l : lines)
            file += l + "\r\n";
        std::string text = answerFor(file);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            text, m, std::regex(R"(Root = (\S+) \(f\(root\) = \S+, \d+ iterations\))")))
            << label << ": " << text;
        bool near = false;
        double r = c.reference;
        for (int i = 0; i < 4; ++i)
            r = std::nextafter(r, -INFINITY);
        for (int i = 0; i <= 8; ++i, r = std::nextafter(r, INFINITY))
            near = near || m[1] == num::doubleText(r);
        EXPECT_TRUE(near) << label << ": " << text;
    }
}

TEST(BisectEngine, Answers) {
    struct Case {
        const char* label;
        std::string file;
        std::string answer;
    } cases[] = {
        {"the example", crlf({"x^2-a", "2", "1", "2"}),
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"LF line ends", "x^2-a\n2\n1\n2\n",
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"CR line ends", "x^2-a\r2\r1\r2\r",
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"root at a bracket", crlf({"x-1", "1", "3"}), "Root = 1 (f(root) = 0, 0 iterations)"},
        {"root met exactly", crlf({"x-1", "0", "4"}), "Root = 1 (f(root) = 0, 2 iterations)"},
        {"one step", crlf({"x-1", "0", "2"}), "Root = 1 (f(root) = 0, 1 iteration)"},
        {"blanks around values", crlf({"x-1", "  0 ", " 2"}),
         "Root = 1 (f(root) = 0, 1 iteration)"},
        {"a step limit that leaves the bracket shrinkable", crlf({"x-c", "1E-300", "0", "1E308"}),
         "Root = 0 (f(root) = -1E-300, 1100 iterations, the bracket could still shrink)"},
        // Halving from 1E308 cannot reach 1E-300 in the step limit; |f| there grows instead of
        // shrinking with the bracket, so the last end is no root.
        {"a pole the step limit leaves inside the bracket",
         crlf({"1/(x-a)", "1E-300", "-1E308", "1E308"}),
         "f(x) changes sign between x = 0 and x = 1.47243036580457E-23 without passing through "
         "zero (a pole or a jump): f = -1E+300 and 6.8E+22 there, 1100 iterations, the bracket "
         "could still shrink"},
        {"a jump the step limit leaves inside the bracket",
         crlf({"(x-a)/mod(x-b)", "1E-300", "1E-300", "-1E308", "1E308"}),
         "After 1100 iterations the bracket did not close on a root: f(x) changes sign between "
         "x = 0 and x = 1.47243036580457E-23, where f = -1 and 1"},
        {"no file line", "", "BISEC.txt is empty"},
        {"empty expression", crlf({"", "1", "2"}),
         "The function f(x) (line 1 of BISEC.txt) is empty"},
        {"empty bracket", crlf({"x", "", "2"}), "The left bracketing value (line 2) is empty"},
        {"bracket not a number", crlf({"x", "1", "two"}),
         "The right bracketing value (line 3) is not a number: two"},
        {"bracket beyond Double", crlf({"x", "1E999", "2"}),
         "The left bracketing value (line 2) is too large for a Double: 1E999"},
        {"quote echoed safely", crlf({"x", "1", "\"2\""}),
         "The right bracketing value (line 3) is not a number: '2'"},
        {"missing bracket", crlf({"x", "1"}),
         "BISEC.txt ends before the right bracketing value (line 3)"},
        {"constant not a number", crlf({"x-a", "abc", "1", "2"}),
         "The value of 'a' (line 2) is not a number: abc"},
        {"constant missing", "x-a", "BISEC.txt ends before the value of 'a' (line 2)"},
        {"parse error", crlf({"x+", "1", "2"}),
         "Error in f(x) = x+ at position 3: expected x, a digit, a constant, a function or '(', "
         "found the end"},
        {"no sign change", crlf({"x^2+1", "-1", "1"}),
         "No sign change between the brackets: f(-1) = 2 and f(1) = 2 have the same sign"},
        {"undefined at the left bracket", crlf({"ln(x)", "0", "2"}),
         "f(x) is undefined at the left bracket 0: ln of a number that is not positive"},
        {"undefined at the right bracket", crlf({"1/(x-2)", "0", "2"}),
         "f(x) is undefined at the right bracket 2: division by zero"},
        {"division by zero inside", crlf({"1/x", "-1", "1"}),
         "f(x) is undefined at x = 0 inside the bracket: division by zero"},
        {"ln of a negative inside", crlf({"ln(x^2)-x", "-2", "2"}),
         "f(x) is undefined at x = 0 inside the bracket: ln of a number that is not positive"},
        {"pole", crlf({"tan(x)", "1", "2"}),
         "f(x) changes sign at x = 1.5707963267949 without passing through zero (a pole or a "
         "jump): f = 1.6E+16 and -6.2E+15 on either side"},
        // Values that overflow before the bracket reaches adjacent Doubles: still the pole.
        {"pole where f overflows", crlf({"1/x", "-1", "2"}),
         "f(x) changes sign at x = -5.562684646268E-309 without passing through zero (a pole or "
         "a jump): f = -4.5E+307 and 9E+307 on either side"},
        {"pole of an odd power", crlf({"1/x^3", "-1", "2"}),
         "f(x) changes sign at x = -1.1161986242991E-103 without passing through zero (a pole or "
         "a jump): f = -1.1E+307 and 9E+307 on either side"},
        {"pole met exactly after the values grew", crlf({"1/(x-c)", "0.25", "-1", "1"}),
         "f(x) changes sign at x = 0.25 without passing through zero (a pole or a jump): f = -4 "
         "and 4 on either side"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerFor(c.file), c.answer) << c.label;
}

TEST(BisectEngine, WritesAReasonWhenTheFileIsMissing) {
    Folder folder;
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(field(folder.read("BISECres.txt")),
              "Cannot read BISEC.txt: No such file or directory");
    EXPECT_EQ(folder.entries(), 1u);
}

// What stands in place of the files is never read through, written through nor blocked on: the
// engine copies no text of a file that is not its exchange file, and writes no answer over a
// link (it ends with status 1; the front end then says the engine ended without an answer).
TEST(BisectEngine, NeverReadsOrWritesThroughLinksOrFifos) {
    struct Row {
        const char* what;
        const char* answer; // nullptr: no answer written
        bool linkInput, fifoInput, linkResult;
    } rows[] = {
        {"a link as the exchange file",
         "BISEC.txt is a link, FIFO or device, not an exchange file; it is not read", true, false,
         false},
        {"a FIFO as the exchange file",
         "BISEC.txt is a link, FIFO or device, not an exchange file; it is not read", false, true,
         false},
        {"a link as the result file", nullptr, false, false, true},
    };
    for (const Row& r : rows) {
        Folder folder;
        folder.write("secret.txt", crlf({"x-1", "0", "2"}));
        const auto input = folder.path() / "BISEC.txt";
        if (r.linkInput) {
            std::filesystem::create_symlink("secret.txt", input);
        } else if (r.fifoInput) {
            ASSERT_EQ(::mkfifo(input.c_str(), 0644), 0);
        } else {
            folder.write("BISEC.txt", crlf({"x-1", "0", "2"}));
        }
        if (r.linkResult)
            std::filesystem::create_symlink("secret.txt", folder.path() / "BISECres.txt");
        EXPECT_EQ(folder.run(engine), r.answer ? 0 : 1) << r.what;
        EXPECT_EQ(std::filesystem::is_symlink(folder.path() / "BISECres.txt"), !r.answer) << r.what;
        if (r.answer) {
            EXPECT_EQ(field(folder.read("BISECres.txt")), r.answer) << r.what;
        }
        EXPECT_EQ(folder.read("secret.txt"), crlf({"x-1", "0", "2"})) << r.what;
    }
}

TEST(BisectEngine, SurvivesArbitraryBytes) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>((i * 7919) % 256));
    Folder folder;
    folder.write("BISEC.txt", bytes);
    EXPECT_EQ(folder.run(engine), 0);
    std::string result = field(folder.read("BISECres.txt"));
    EXPECT_EQ(result.rfind("not one quoted field", 0), std::string::npos) << result;
}

} // namespace halving

// ---- Newton (TANGENT) -----------------------------------------------------------------
namespace newton {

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

} // namespace newton

// ---- Fixed point (FIXPOINT) -----------------------------------------------------------
namespace fixed {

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

} // namespace fixed
