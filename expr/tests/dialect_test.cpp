#include "expr/program.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using expr::Dialect;
using expr::Fault;

// The dialect of the later programs: numbers, x, y and z, each constant letter asked once.
Dialect later(std::string variables = "xyz") {
    Dialect d;
    d.numbers = true;
    d.variables = std::move(variables);
    d.constantPerLetter = true;
    return d;
}

TEST(Dialect, OrdinaryNumbersReadAsOneNumber) {
    struct Case {
        const char* text;
        double x;
        double expected;
    } cases[] = {
        {"12", 0, 12},
        {"0.5", 0, 0.5},
        {".5", 0, 0.5},
        {"5.", 0, 5},
        {"1.5e-3", 0, 1.5e-3},
        {"1.5E-3", 0, 1.5e-3}, // normalized texts are lower case; the test lowers it below
        {"2e3", 0, 2000},
        {"2e+3", 0, 2000},
        {"x^2-10", 4, 6},
        {"1.5x", 2, 3},
        {"x^0.5", 4, 2},
        {"2x3", 2, 12}, // digits split by a variable are two numbers
        {"sin2cos3", 0, std::sin(2.0) * std::cos(3.0)},
        {"2exp(x)", 0, 2}, // the e of exp is part of the word
        {"100/x", 8, 12.5},
        {"1e-400", 0, 0}, // too small is 0, as an underflow
        {"-2.5*x", 2, -5},
        {"3.25e1x", 2, 65},
    };
    for (const Case& c : cases) {
        std::string text = expr::normalize(c.text);
        expr::CompileResult r = expr::compile(text, later(), {});
        ASSERT_TRUE(r.ok) << c.text << ": " << expr::describe(r.error);
        EXPECT_DOUBLE_EQ(r.program.evaluate(c.x).value, c.expected) << c.text;
    }
}

TEST(Dialect, AnExponentNeedsItsDigits) {
    // 2e alone, and 2e followed by an operator and no digit, keep e as a constant letter.
    struct Case {
        const char* text;
        const char* needed;
        std::vector<double> constants;
        double expected;
    } cases[] = {
        {"2e", "e", {3}, 6},  {"2e+x", "e", {3}, 7}, // x = 1
        {"2ex", "e", {3}, 6}, {"e^2", "e", {3}, 9},  {"2e2e", "e", {3}, 600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expr::constantsNeeded(c.text, later()), c.needed) << c.text;
        expr::CompileResult r = expr::compile(c.text, later(), c.constants);
        ASSERT_TRUE(r.ok) << c.text << ": " << expr::describe(r.error);
        double vars[] = {1, 0, 0};
        EXPECT_DOUBLE_EQ(r.program.evaluate(vars).value, c.expected) << c.text;
    }
}

TEST(Dialect, NumberErrorsNameTheirPlace) {
    struct Case {
        const char* text;
        const char* description;
    } cases[] = {
        {"1.2.3", "position 4: found a second point in one number"},
        {"x+.", "position 3: found '.' with no digit beside it"},
        {"1e5.5", "position 4: found a point in an exponent"},
        {"1e999", "position 1: the number 1e999 is beyond the Double range"},
        {"x+", "position 3: expected x, a digit, a constant, a function or '(', found the end"},
    };
    for (const Case& c : cases) {
        expr::CompileResult r = expr::compile(c.text, later(), {});
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(expr::describe(r.error), c.description) << c.text;
    }
    // The seed's dialect still refuses both, for its own engines.
    EXPECT_FALSE(expr::compile("12", expr::RemovalOrder::Bisection, {}).ok);
    EXPECT_FALSE(expr::compile("0.5", expr::RemovalOrder::Bisection, std::vector<double>{0}).ok);
}

TEST(Dialect, VariablesAndConstantLetters) {
    struct Case {
        const char* text;
        const char* variables;
        const char* needed;
        std::vector<double> constants;
        std::vector<double> vars;
        double expected;
    } cases[] = {
        {"x+y+z", "xyz", "", {}, {1, 2, 4}, 7},
        {"cos(y)/2", "xy", "", {}, {0, 0}, 0.5},
        {"a*x+a*y", "xy", "a", {3}, {1, 2}, 9}, // a asked once
        {"a*x+b*y+a", "xy", "ab", {3, 5}, {1, 1}, 11},
        {"x*z", "xy", "z", {5}, {2, 7}, 10}, // z undeclared is a constant
        {"y", "xy", "", {}, {3, 8}, 8},      // the result is a variable itself
        {"2", "xyz", "", {}, {}, 2},
        {"y^2", "xyz", "", {}, {0}, 0}, // variables not given are 0
    };
    for (const Case& c : cases) {
        Dialect d = later(c.variables);
        EXPECT_EQ(expr::constantsNeeded(c.text, d), c.needed) << c.text;
        expr::CompileResult r = expr::compile(c.text, d, c.constants);
        ASSERT_TRUE(r.ok) << c.text << ": " << expr::describe(r.error);
        EXPECT_EQ(r.program.variableCount(), std::string(c.variables).size()) << c.text;
        EXPECT_DOUBLE_EQ(r.program.evaluate(c.vars).value, c.expected) << c.text;
    }
    // One value per occurrence in the seed's way still pairs by position.
    Dialect occurrences = later("xy");
    occurrences.constantPerLetter = false;
    EXPECT_EQ(expr::constantsNeeded("a*x+a*y", occurrences), "aa");
}

TEST(Dialect, ProgramsOfSeveralVariablesHaveNoBatchPath) {
    expr::CompileResult r = expr::compile("x+y", later(), {});
    ASSERT_TRUE(r.ok);
    expr::Workspace ws(r.program);
    double xs[2] = {1, 2}, out[2];
    EXPECT_FALSE(r.program.evaluateBatch(xs, out, 2, ws));
}

TEST(Dialect, FaultsInSeveralVariables) {
    expr::CompileResult r = expr::compile("ln(y)+x", later(), {});
    ASSERT_TRUE(r.ok);
    double bad[] = {1, -1}, good[] = {1, std::exp(1.0)};
    EXPECT_EQ(r.program.evaluate(bad).fault, Fault::LnDomain);
    EXPECT_DOUBLE_EQ(r.program.evaluate(good).value, 2);
}

} // namespace
