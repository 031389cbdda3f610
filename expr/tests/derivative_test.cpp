#include "expr/program.h"
#include "expr/tests/random_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using expr::Fault;

expr::Dialect later(std::string variables = "xyz") {
    expr::Dialect d;
    d.numbers = true;
    d.variables = std::move(variables);
    d.constantPerLetter = true;
    return d;
}

expr::Program compiled(const std::string& text, std::vector<double> constants = {},
                       const expr::Dialect& d = later()) {
    expr::CompileResult r = expr::compile(text, d, constants);
    EXPECT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
    return std::move(r.program);
}

// Forward-mode derivatives are exact up to the rounding of the few operations of each rule.
void expectClose(double actual, double expected, const std::string& label) {
    double tolerance =
        16 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(expected));
    EXPECT_NEAR(actual, expected, tolerance) << label;
}

TEST(Derivative, EveryFunctionAgainstItsExactDerivative) {
    struct Case {
        const char* text;
        std::function<double(double)> exact;
        std::vector<double> at;
    } cases[] = {
        {"x", [](double) { return 1.0; }, {-2, 0, 3}},
        {"7", [](double) { return 0.0; }, {1}},
        {"-x", [](double) { return -1.0; }, {2}},
        {"3x+2", [](double) { return 3.0; }, {0.5}},
        {"2-x", [](double) { return -1.0; }, {0.5}},
        {"x/4", [](double) { return 0.25; }, {0.5}},
        {"4/x", [](double x) { return -4 / (x * x); }, {0.5, -3}},
        {"x^2", [](double x) { return 2 * x; }, {-1.5, 0, 2}},
        {"x^3", [](double x) { return 3 * x * x; }, {-1.5, 0, 2}},
        {"x^5", [](double x) { return 5 * std::pow(x, 4); }, {-1.5, 0, 2}},
        {"x^-2", [](double x) { return -2 / (x * x * x); }, {-1.5, 2}},
        {"x^0.5", [](double x) { return 0.5 / std::sqrt(x); }, {0.25, 4}},
        {"2^x", [](double x) { return std::pow(2, x) * std::log(2.0); }, {-1, 0, 3}},
        {"x^x", [](double x) { return std::pow(x, x) * (std::log(x) + 1); }, {0.5, 2}},
        {"sinx", [](double x) { return std::cos(x); }, {-1, 0, 2}},
        {"cosx", [](double x) { return -std::sin(x); }, {-1, 0, 2}},
        {"tanx", [](double x) { return 1 / (std::cos(x) * std::cos(x)); }, {-1, 0, 1.2}},
        {"logx", [](double x) { return 1 / (x * std::log(10.0)); }, {0.1, 5}},
        {"lnx", [](double x) { return 1 / x; }, {0.1, 5}},
        {"expx", [](double x) { return std::exp(x); }, {-3, 0, 2}},
        {"modx", [](double x) { return x > 0 ? 1.0 : -1.0; }, {-2, 3}},
        {"mod(x^2-4)", [](double x) { return (x * x > 4 ? 2 : -2) * x; }, {-3, 1, 3}},
        {"x*sinx", [](double x) { return std::sin(x) + x * std::cos(x); }, {0.7}},
        {"sinx/x", [](double x) { return (x * std::cos(x) - std::sin(x)) / (x * x); }, {0.7}},
        {"sin(x)*exp(x)",
         [](double x) { return std::exp(x) * (std::sin(x) + std::cos(x)); },
         {1, 1.5}},
        {"ln(cos(x))", [](double x) { return -std::tan(x); }, {0.3}},
        {"exp(x^2)", [](double x) { return 2 * x * std::exp(x * x); }, {0.3}},
        {"(x+1)^(x-1)",
         [](double x) { return std::pow(x + 1, x - 1) * (std::log(x + 1) + (x - 1) / (x + 1)); },
         {0.5, 2}},
        {"sin(sin(x))", [](double x) { return std::cos(std::sin(x)) * std::cos(x); }, {0.4}},
        {"1.5e-3*x^2", [](double x) { return 3e-3 * x; }, {10}},
        // The power rule's guard: 0 * 0^-1 would be NaN at 0.
        {"x^0", [](double) { return 0.0; }, {0, 2}},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text);
        for (double x : c.at) {
            std::string label = std::string(c.text) + " at " + std::to_string(x);
            expr::Slope s = p.derivative(x);
            ASSERT_EQ(s.fault, Fault::None) << label;
            EXPECT_EQ(s.value, p.evaluate(x).value) << label; // the same arithmetic for the value
            expectClose(s.slope, c.exact(x), label);
            EXPECT_FALSE(s.kink) << label;
        }
    }
}

TEST(Derivative, PartialsWithRespectToEachVariable) {
    struct Case {
        const char* text;
        double at[3];
        double partials[3];
    } cases[] = {
        {"x*y+z", {2, 3, 5}, {3, 2, 1}},
        {"cos(y)/2", {0.3, 0.4, 0}, {0, -std::sin(0.4) / 2, 0}},
        {"sin(x)/2+0.5", {0.3, 0.4, 0}, {std::cos(0.3) / 2, 0, 0}},
        {"x^y", {2, 3, 0}, {12, 8 * std::log(2.0), 0}},
        {"x/y", {3, 2, 0}, {0.5, -0.75, 0}},
        // y^(1/2) has an infinite slope at 0, yet plays no part in the slope in x.
        {"x+y^0.5", {1, 0, 0}, {1, INFINITY, 0}},
        {"x*0+z^3", {1, 2, 2}, {0, 0, 12}},
        // The chain rule's guard: 1/y's factor -1/y^2 overflows at y = 1E-200, yet 1/y does not
        // move with x (0 times an infinite factor would be NaN).
        {"x+1/y", {1, 1e-200, 0}, {1, -INFINITY, 0}},
        {"x*y^0", {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text);
        for (std::size_t v = 0; v < 3; ++v) {
            std::string label = std::string(c.text) + " d/d" + "xyz"[v];
            expr::Slope s = p.derivative(c.at, v);
            ASSERT_EQ(s.fault, Fault::None) << label;
            if (std::isinf(c.partials[v]))
                EXPECT_EQ(s.slope, c.partials[v]) << label;
            else
                expectClose(s.slope, c.partials[v], label);
        }
    }
}

TEST(Derivative, CornersAndPlacesWithoutASlope) {
    // mod at a zero argument: the mean of the one-sided slopes, flagged as a corner.
    expr::Slope corner = compiled("mod(x-1)").derivative(1);
    EXPECT_EQ(corner.fault, Fault::None);
    EXPECT_TRUE(corner.kink);
    EXPECT_EQ(corner.slope, 0);
    // A zero argument that does not move is no corner: mod(y) at y = 0 in x.
    double at[] = {1, 0};
    expr::Slope flat = compiled("x+mod(y)").derivative(at, 0);
    EXPECT_FALSE(flat.kink);
    EXPECT_EQ(flat.slope, 1);
    // The square root's slope at 0 is infinite; a power of a negative base in its exponent is
    // not real.
    EXPECT_TRUE(std::isinf(compiled("x^0.5").derivative(0).slope));
    EXPECT_EQ(compiled("x^2").derivative(0).slope, 0);
    EXPECT_TRUE(std::isnan(compiled("(0-2)^x").derivative(2).slope));
    EXPECT_EQ(compiled("0^x").derivative(2).slope, 0);
}

TEST(Derivative, FaultsAreTheValuesFaults) {
    struct Case {
        const char* text;
        double x;
        Fault fault;
    } cases[] = {
        {"ln(x)", 0, Fault::LnDomain},      {"log(x)", -1, Fault::LogDomain},
        {"1/x", 0, Fault::DivisionByZero},  {"x/0", 1, Fault::DivisionByZero},
        {"x^-1", 0, Fault::DivisionByZero}, {"x^0.5", -1, Fault::PowerDomain},
        {"exp(x)", 1000, Fault::Overflow},  {"x^x", -0.5, Fault::PowerDomain},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text);
        EXPECT_EQ(p.derivative(c.x).fault, c.fault) << c.text;
        EXPECT_EQ(p.evaluate(c.x).fault, c.fault) << c.text;
    }
}

TEST(Derivative, TheSeedDialectDifferentiatesToo) {
    expr::CompileResult r =
        expr::compile("a*x^2+3*x-5", expr::RemovalOrder::Bisection, std::vector<double>{2});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.program.derivative(2).slope, 11);
}

// The steps check only the operands an operation could hide and the result, and run the point
// again on the plain interpreter when a check fails: both must agree to the bit on the value
// and the slope (a faulty one too), and on the fault and the corner, in every variable (and one
// the program does not read).
void expectSameAsPlain(const expr::Program& p, const std::vector<double>& vars,
                       const std::string& label) {
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (std::size_t wrt = 0; wrt <= std::max<std::size_t>(p.variableCount(), 1); ++wrt) {
        const expr::Slope fast = p.derivative(vars, wrt);
        const expr::Slope plain = p.derivativeReference(vars, wrt);
        const std::string at = label + " d/d#" + std::to_string(wrt);
        EXPECT_EQ(fast.fault, plain.fault) << at;
        EXPECT_EQ(fast.kink, plain.kink) << at;
        EXPECT_EQ(bits(fast.value), bits(plain.value))
            << at << ": " << fast.value << " against " << plain.value;
        EXPECT_EQ(bits(fast.slope), bits(plain.slope))
            << at << ": " << fast.slope << " against " << plain.slope;
    }
    if (vars.size() == 1) {
        const expr::Slope one = p.derivative(vars[0]), plain = p.derivativeReference(vars, 0);
        EXPECT_EQ(bits(one.slope), bits(plain.slope)) << label;
        EXPECT_EQ(one.fault, plain.fault) << label;
    }
}

std::string describe(const std::string& text, const std::vector<double>& vars) {
    std::string s = text + " at";
    for (double v : vars)
        s += " " + std::to_string(v);
    return s;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(DerivativeSteps, FaultsCornersAndGuardsMatchThePlainInterpreter) {
    struct Case {
        const char* text;
        std::vector<double> at;
    } cases[] = {
        // Faults, some behind an operation that could hide them (1/inf is 0, exp(-inf) is 0).
        {"ln(x)+cos(x)/x", {0}},
        {"ln(x)+cos(x)/x", {-1}},
        {"exp(-1/x^2)", {0}},
        {"(1/x)^0", {0}},
        {"1/(1/x)", {0}},
        {"2^(-1/x^2)", {0}},
        {"exp(x)*sin(x)", {1000}},
        {"x^0.5+1", {-1}},
        {"1^(ln(x))", {-1}},
        // Non-finite inputs are no faults of their own.
        {"x^0", {kInf}},
        {"exp(x)", {-kInf}},
        {"x*2", {kNan}},
        // Corners, alone and where a later fault cuts the run short.
        {"mod(x-1)", {1}},
        {"mod(x)*x+3", {0}},
        {"mod(x-1)+ln(x-1)", {1}},
        {"x+mod(y)", {1, 0}},
        {"mod(x*y)", {0, 0}},
        // The chain rule's and the power rule's guards.
        {"x+1/y", {1, 1e-200}},
        {"x^0", {0}},
        {"x*y^0", {0, 0}},
        {"x+y^0.5", {1, 0}},
        {"(0-2)^x", {2}},
        {"0^x", {2}},
        // Several variables, the result left in a register a later step does not write.
        {"x*y-z/x", {0.5, 2, -3}},
        {"(x+1)*(y+2)*(z+3)", {0.5, 2, -3}},
        {"sin(y)*exp(z)", {}},
    };
    for (const Case& c : cases) {
        expr::Program p = compiled(c.text);
        expectSameAsPlain(p, c.at, describe(c.text, c.at));
    }
}

// Every operation with its operands from registers, u from the step before and w from it, its
// value given as the result, read only by the next step or stored for a later one; with zeros,
// infinities and NaNs among the operands.
TEST(DerivativeSteps, EveryOperationInEveryFormMatchesThePlainInterpreter) {
    const char* forms[] = {"-U",     "U+3",    "U-3",    "3-U",   "U*3",    "U/3",
                           "3/U",    "U^2",    "U^3",    "U^0.5", "2^U",    "sin(U)",
                           "cos(U)", "tan(U)", "log(U)", "ln(U)", "exp(U)", "mod(U)",
                           "U+W",    "U-W",    "U*W",    "U/W",   "U^W"};
    const char* thens[] = {"T", "mod(T)", "(T)*(1/z)"};
    auto replace = [](std::string text, char name, const std::string& with) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + with.size()))
            text.replace(at, 1, with);
        return text;
    };
    // u and w from registers (variables), x as the run starts with it, computed just before.
    const std::pair<std::string, std::string> operands[] = {
        {"y", "z"}, {"x", "y"}, {"y", "x"}, {"mod(z)", "y"}, {"y", "1/z"}};
    const std::vector<double> points = {-1.3, -0.0, 0, 0.7, 1, 3, 1e-300, 1e308, kInf, -kInf, kNan};
    for (const char* form : forms)
        for (const auto& [u, w] : operands)
            for (const char* then : thens) {
                std::string text = replace(replace(form, 'U', "(" + u + ")"), 'W', "(" + w + ")");
                text = replace(then, 'T', "(" + text + ")");
                expr::Program p = compiled(text);
                for (double x :
                     text.find('x') != std::string::npos ? points : std::vector<double>{0.5})
                    for (double y : points)
                        for (double z : {0.7, 0.0, -1.3, kInf})
                            expectSameAsPlain(p, {x, y, z}, describe(text, {x, y, z}));
                if (HasFailure()) return;
            }
}

TEST(DerivativeSteps, RandomProgramsMatchThePlainInterpreter) {
    const std::vector<double> points = {-2, -1,  -0.5,   -0.0,  0,      0.5,  1,     2,
                                        3,  710, 1e-300, 1e308, -1e308, kInf, -kInf, kNan};
    exprtest::Generator generator(20260611);
    std::mt19937 random(11);
    for (int i = 0; i < 800; ++i) {
        const std::string text = generator.sum(3);
        const std::string variables = i % 3 == 0 ? "xyz" : "x";
        expr::CompileResult r = expr::compile(text, later(variables), {});
        if (!r.ok) continue; // y and z are constants needing values in the dialect of x alone
        for (double x : points) {
            std::vector<double> vars = {x};
            if (variables.size() > 1) {
                vars.push_back(points[random() % points.size()]);
                if (random() % 2) vars.push_back(points[random() % points.size()]);
            }
            expectSameAsPlain(r.program, vars, describe(text, vars));
        }
        if (HasFailure()) break;
    }
}

TEST(DerivativeSteps, LongProgramsAndManyVariablesRunThePlainInterpreter) {
    std::string deep = "x";
    for (int i = 0; i < 36; ++i)
        deep = "sin(x)*(1+" + deep + ")";
    expr::Program p = compiled(deep);
    EXPECT_GT(p.registerCount(), 32u);
    expectSameAsPlain(p, {0.5}, describe("deep", {0.5}));
    for (const std::string variables : {"xyzu", "xyzuvw"}) {
        const std::string text = variables.size() == 4 ? "x*y-z/u+1/u" : "x*y-z/u+v*w+1/w";
        expr::Program q = compiled(text, {}, later(variables));
        for (const std::vector<double>& vars : std::vector<std::vector<double>>{
                 {}, {0.5, 2, -3}, {0.5, 2, -3, 4}, {0.5, 2, -3, 4, 5, 6}, {1, 2, 3, 0, 5, 0}})
            expectSameAsPlain(q, vars, describe(text, vars));
    }
}

} // namespace
