#include "expr/program.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using expr::Fault;
using expr::RemovalOrder;

expr::Program compiled(const std::string& text, std::vector<double> constants = {},
                       RemovalOrder order = RemovalOrder::Bisection) {
    expr::CompileResult r = expr::compile(text, order, constants);
    EXPECT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
    return std::move(r.program);
}

// The vector maths of the batch path may differ from the C library's scalar functions by a
// few units in the last place.
void expectNear(double actual, double expected, const std::string& label) {
    double tolerance =
        8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(expected));
    EXPECT_NEAR(actual, expected, tolerance) << label;
}

TEST(Language, ValuesOfRepresentativeExpressions) {
    struct Case {
        const char* text;
        std::vector<double> constants;
        double x;
        double expected;
    } cases[] = {
        {"x", {}, 1.5, 1.5},
        {"7", {}, 0, 7},
        {"2+3*x", {}, 2, 8},
        {"(2+3)*x", {}, 2, 10},
        {"8/2/2", {}, 0, 2},
        {"9-3-2", {}, 0, 4},
        // A constant on the left of x: the operands keep their order.
        {"5-x", {}, 2, 3},
        {"a-x", {7}, 2, 5},
        {"8/x", {}, 2, 4},
        {"2-x^2", {}, 3, -7},
        {"2^3^2", {}, 0, 512},
        {"-x^2", {}, 3, -9},
        {"(-x)^2", {}, 3, 9},
        {"2^-1", {}, 0, 0.5},
        {"x^-2", {}, 2, 0.25},
        {"--x", {}, 4, 4},
        {"+x", {}, 4, 4},
        {"x*-2", {}, 4, -8},
        {"sinx", {}, 0.5, std::sin(0.5)},
        {"cos(x)", {}, 0.5, std::cos(0.5)},
        {"tan(x+b)", {0.25}, 0.5, std::tan(0.75)},
        {"log5", {}, 0, std::log10(5.0)},
        // log of x itself: computed at run time, not folded into a constant.
        {"log(x)", {}, 2.5, std::log10(2.5)},
        {"logx+1", {}, 1000, 4},
        {"ln4", {}, 0, std::log(4.0)},
        {"exp(x)", {}, 1.25, std::exp(1.25)},
        {"modx", {}, -3, 3},
        {"mod(x^3-5)", {}, 1, 4},
        {"mod(x-mod(x-5))", {}, 1, 3},
        {"sinx^2", {}, 0.5, std::sin(0.5) * std::sin(0.5)},
        {"sin2x", {}, 3, std::sin(2.0) * 3},
        {"sinsinx", {}, 1, std::sin(std::sin(1.0))},
        {"2x", {}, 1.5, 3},
        {"ax", {3}, 1.5, 4.5},
        {"2sinx", {}, 1, 2 * std::sin(1.0)},
        {"(x+1)(x-1)", {}, 3, 8},
        {"x(x+1)", {}, 3, 12},
        {"2x^2", {}, 3, 18},
        {"sinxcosx", {}, 1, std::sin(1.0) * std::cos(1.0)},
        {"1/2x", {}, 4, 2},
        {"x^2-a", {2}, 1.5, 0.25},
        {"a*x+a", {2, 5}, 3, 11},
        {"pi*x", {3, 0.5}, 2, 3},
        {"a*x^2+3*x-5", {2}, 2, 9},
        {"ln(x)+cos(x)/x", {}, 1.5, std::log(1.5) + std::cos(1.5) / 1.5},
        {"x^3-2x-5", {}, 2, -1},
        {"x^(1/2)", {}, 2, std::sqrt(2.0)},
        {"2^x", {}, 0.5, std::sqrt(2.0)},
        {"x^x", {}, 2, 4},
        {"!x", {4}, 2, 8},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text, c.constants);
        expr::Checked v = p.evaluate(c.x);
        EXPECT_EQ(v.fault, Fault::None) << c.text;
        expectNear(v.value, c.expected, std::string(c.text) + " one value");

        expr::Workspace ws(p);
        double xs[3] = {c.x, c.x, c.x}, out[3];
        EXPECT_TRUE(p.evaluateBatch(xs, out, 3, ws)) << c.text;
        for (double o : out)
            expectNear(o, c.expected, std::string(c.text) + " batch");
    }
}

TEST(Language, ConstantsPairInReducedOrder) {
    struct Case {
        const char* label;
        const char* text;
        RemovalOrder order;
        std::vector<double> constants;
        double x;
        double expected;
    } cases[] = {
        {"first value to first letter", "a*x+b", RemovalOrder::Bisection, {2, 3}, 1, 5},
        {"same in the other order", "a*x+b", RemovalOrder::Simpson, {2, 3}, 1, 5},
        {"letters around a function", "a*sin(x)+b", RemovalOrder::Simpson, {2, 3}, 0, 3},
        {"m, o and d survive mod-first removal", "mexpod", RemovalOrder::Simpson, {2, 0, 3}, 0, 6},
        {"letters inside a word survive one pass",
         "ssinin",
         RemovalOrder::Simpson,
         {2, 3, 5},
         0,
         2 * std::sin(3.0) * 5},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(expr::constantCount(c.text, c.order), c.constants.size()) << c.label;
        expr::Program p = compiled(c.text, c.constants, c.order);
        expectNear(p.evaluate(c.x).value, c.expected, c.label);
    }
    // Removing exp before mod leaves no constant and an expression with no operand for exp.
    EXPECT_EQ(expr::constantCount("mexpod", RemovalOrder::Bisection), 0u);
    EXPECT_FALSE(expr::compile("mexpod", RemovalOrder::Bisection, {}).ok);
}

TEST(Language, ParseErrorsNamePositionAndExpectation) {
    struct Case {
        const char* text;
        std::vector<double> constants;
        const char* description;
    } cases[] = {
        {"", {}, "position 1: expected x, a digit, a constant, a function or '(', found the end"},
        {"x+", {}, "position 3: expected x, a digit, a constant, a function or '(', found the end"},
        {"(x+1", {}, "position 5: expected ')', found the end"},
        {"x)", {}, "position 2: expected an operator or the end, found ')'"},
        {"x**2", {}, "position 3: expected x, a digit, a constant, a function or '(', found '*'"},
        {"23",
         {},
         "position 2: found a second digit, a number of two or more digits is written "
         "as a letter"},
        {"sin",
         {},
         "position 4: expected x, a digit, a constant, a function or '(' after 'sin', "
         "found the end"},
        {"2+sin*x",
         {},
         "position 6: expected x, a digit, a constant, a function or '(' after "
         "'sin', found '*'"},
        {"x^", {}, "position 3: expected x, a digit, a constant, a function or '(', found the end"},
        {"1.5x",
         {7},
         "position 2: found '.', a fraction is written as a letter whose value is "
         "given later"},
        {"()", {}, "position 2: expected x, a digit, a constant, a function or '(', found ')'"},
        {"a+b", {1}, "position 4: a value for each of the 2 constants is needed"},
    };
    for (const Case& c : cases) {
        expr::CompileResult r = expr::compile(c.text, RemovalOrder::Bisection, c.constants);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(expr::describe(r.error), c.description) << c.text;
    }
}

TEST(Language, DeepNestingIsRefusedNotOverflowingTheStack) {
    std::string deep(100000, '(');
    deep += "x";
    expr::CompileResult r = expr::compile(deep, RemovalOrder::Bisection, {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.message, "the expression is nested too deeply");

    std::string powers = "x";
    for (int i = 0; i < 100000; ++i)
        powers += "^x";
    EXPECT_FALSE(expr::compile(powers, RemovalOrder::Bisection, {}).ok);

    // A long flat sum needs no depth.
    std::string sum = "x";
    for (int i = 0; i < 100000; ++i)
        sum += "+x";
    expr::CompileResult s = expr::compile(sum, RemovalOrder::Bisection, {});
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.program.evaluate(1).value, 100001);
}

TEST(Language, ConstantsFoldIntoTheInstructions) {
    expr::Program p = compiled("2*3+x-(1+1)");
    EXPECT_EQ(p.code().size(), 2u);
    EXPECT_EQ(p.evaluate(1).value, 5);
    expr::Program k = compiled("a*2+ln1", {4});
    EXPECT_TRUE(k.isConstant());
    EXPECT_EQ(k.evaluate(123).value, 8);
}

TEST(Language, FaultsAreReportedInBothPaths) {
    struct Case {
        const char* text;
        double x; // where f is undefined; 1.5 is fine unless everywhere
        Fault fault;
        bool everywhere;
    } cases[] = {
        {"ln(x)", -1, Fault::LnDomain, false},        {"ln(x)", 0, Fault::LnDomain, false},
        {"log(x)", 0, Fault::LogDomain, false},       {"1/x", 0, Fault::DivisionByZero, false},
        {"1/(1/x)", 0, Fault::DivisionByZero, false}, {"x^-1", 0, Fault::DivisionByZero, false},
        {"x^(1/2)", -1, Fault::PowerDomain, false},   {"exp(x)", 1000, Fault::Overflow, false},
        {"1/exp(x)", 1000, Fault::Overflow, false},   {"x*0+1/0", 1, Fault::DivisionByZero, true},
        {"ln0+x", 1, Fault::LnDomain, true},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text);
        EXPECT_EQ(p.evaluate(c.x).fault, c.fault) << c.text;
        EXPECT_EQ(p.evaluate(1.5).fault == Fault::None, !c.everywhere) << c.text;
        expr::Workspace ws(p);
        std::vector<double> xs(expr::Program::batchSize, 1.5), out(xs.size());
        EXPECT_EQ(p.evaluateBatch(xs.data(), out.data(), xs.size(), ws), !c.everywhere) << c.text;
        xs[77] = c.x;
        EXPECT_FALSE(p.evaluateBatch(xs.data(), out.data(), xs.size(), ws)) << c.text;
    }
}

TEST(Language, BatchAgreesWithOneValueAcrossARange) {
    const char* texts[] = {"sin(x)*exp(x)", "ln(x)+cos(x)/x", "tan(x)-log(x)", "x^x-2^x",
                           "mod(cos(3x))"};
    for (const char* text : texts) {
        expr::Program p = compiled(text);
        expr::Workspace ws(p);
        std::vector<double> xs(200), out(200);
        for (std::size_t i = 0; i < xs.size(); ++i)
            xs[i] = 0.1 + 0.013 * static_cast<double>(i);
        ASSERT_TRUE(p.evaluateBatch(xs.data(), out.data(), xs.size(), ws)) << text;
        for (std::size_t i = 0; i < xs.size(); ++i)
            expectNear(out[i], p.evaluate(xs[i]).value, text);
        // In place: the output may overwrite the input.
        std::vector<double> copy = xs;
        ASSERT_TRUE(p.evaluateBatch(copy.data(), copy.data(), copy.size(), ws));
        EXPECT_EQ(copy, out) << text;
    }
}

} // namespace
