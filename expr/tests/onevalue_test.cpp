// The one-value path checks only where a fault could be lost and runs the point again on the
// plain interpreter when a check fails; both must give the same value and fault, to the bit.
#include "expr/program.h"
#include "expr/tests/random_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using expr::Fault;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

expr::Dialect dialect(const std::string& variables) {
    expr::Dialect d;
    d.numbers = true;
    d.variables = variables;
    d.constantPerLetter = true;
    return d;
}

// Same fault, and the same bits of the value (a faulty value too: both come from one run).
void expectSame(const expr::Program& p, const std::vector<double>& vars, const std::string& label) {
    const expr::Checked fast = p.evaluate(vars);
    const expr::Checked plain = p.evaluateReference(vars);
    EXPECT_EQ(fast.fault, plain.fault) << label;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.value), std::bit_cast<std::uint64_t>(plain.value))
        << label << " = " << fast.value << " against " << plain.value;
    if (vars.size() == 1) {
        const expr::Checked one = p.evaluate(vars[0]);
        EXPECT_EQ(one.fault, plain.fault) << label;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(one.value),
                  std::bit_cast<std::uint64_t>(plain.value))
            << label;
    }
}

std::string describe(const std::string& text, const std::vector<double>& vars) {
    std::string s = text + " at";
    for (double v : vars)
        s += " " + std::to_string(v);
    return s;
}

TEST(OneValue, FaultsAValueCouldHideAreStillNamed) {
    struct Case {
        const char* text;
        double x;
        Fault fault;
        double value; // when there is no fault
    } cases[] = {
        {"(1/x)^0", 0, Fault::DivisionByZero, 0}, // inf^0 is 1
        {"exp(-1/x^2)", 0, Fault::DivisionByZero, 0},
        {"exp(-exp(x))", 1000, Fault::Overflow, 0},
        {"2^(-1/x^2)", 0, Fault::DivisionByZero, 0},
        {"1/(1/x)", 0, Fault::DivisionByZero, 0},
        {"3/(ln(x)*0+exp(x))", 1000, Fault::Overflow, 0},
        {"1^(ln(x))", -1, Fault::LnDomain, 0}, // 1^nan is 1
        {"(x-x)^(1/x)", 0, Fault::DivisionByZero, 0},
        {"2/x+1", 0, Fault::DivisionByZero, 0},
        // A non-finite input is not itself a fault: inf^0 is 1 as the plain interpreter says.
        {"x^0", kInf, Fault::None, 1},
        {"exp(x)", -kInf, Fault::None, 0},
        {"sin(x)", kInf, Fault::Overflow, 0},
        {"x*2", kNan, Fault::Overflow, 0},
    };
    for (const Case& c : cases) {
        expr::CompileResult r = expr::compile(c.text, dialect("x"), {});
        ASSERT_TRUE(r.ok) << c.text << ": " << expr::describe(r.error);
        const expr::Checked v = r.program.evaluate(c.x);
        EXPECT_EQ(v.fault, c.fault) << c.text;
        if (c.fault == Fault::None) {
            EXPECT_EQ(v.value, c.value) << c.text;
        }
        expectSame(r.program, {c.x}, describe(c.text, {c.x}));
    }
}

TEST(OneValue, RandomProgramsMatchThePlainInterpreter) {
    const std::vector<double> points = {-2, -1,  -0.5,   -0.0,  0,      0.5,  1,     2,
                                        3,  710, 1e-300, 1e308, -1e308, kInf, -kInf, kNan};
    exprtest::Generator generator(20261224);
    std::mt19937 random(7);
    int compiled = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = generator.sum(3);
        const std::string variables = i % 3 == 0 ? "xyz" : "x";
        expr::CompileResult r = expr::compile(text, dialect(variables), {});
        if (!r.ok) continue; // y and z are constants needing values in the dialect of x alone
        ++compiled;
        for (double x : points) {
            std::vector<double> vars = {x};
            if (variables.size() > 1) {
                vars.push_back(points[random() % points.size()]);
                if (random() % 2) vars.push_back(points[random() % points.size()]);
            }
            expectSame(r.program, vars, describe(text, vars));
        }
        if (HasFailure()) break;
    }
    // The dialect of x alone refuses texts with y or z; enough others must remain.
    EXPECT_GT(compiled, 500);
}

// Two instructions where the second reads only the first's value run as one step in programs
// without library calls: every first instruction (its operands from variables, from the step
// before or both), every second one, and the fused value given as the result, read by the next
// step or stored for a later one; with zeros, infinities and NaNs among the operands.
TEST(OneValue, FusedInstructionsMatchThePlainInterpreter) {
    // Computed operands (the step before gives them), of instructions that are never fused.
    const std::string computed[] = {"1/z", "mod(z)"};
    struct First {
        const char* form; // U and W are the operands
        bool binary;
    } firsts[] = {{"-U", false},  {"U+3", false}, {"U-3", false}, {"3-U", false},
                  {"U*3", false}, {"U/3", false}, {"U^2", false}, {"U^3", false},
                  {"U+W", true},  {"U-W", true},  {"U*W", true},  {"U/W", true}};
    // The second instruction around the first's value V; an operand on V's right is read in
    // place (a variable), one on its left was computed before V.
    const char* seconds[] = {"V+0.5", "V-0.5", "0.5-V", "V*0.5", "V/0.5", "V^2", "V+y",
                             "1/y+V", "V-y",   "1/y-V", "V*y",   "1/y*V", "V/y", "1/y/V"};
    // Given as the result, read by the next step, or read from its register after another step.
    const char* thens[] = {"T", "mod(T)", "(T)*(1/z)"};
    auto replace = [](std::string text, char name, const std::string& with) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + with.size()))
            text.replace(at, 1, with);
        return text;
    };
    const std::vector<double> points = {-1.3, -0.0, 0, 0.7, 1, 3, 1e-300, 1e308, kInf, -kInf, kNan};
    int programs = 0;
    for (const First& first : firsts) {
        // u and w from registers, u from the step before, w from the step before; x is in the
        // machine register when the program starts, as if a step before had given it.
        std::vector<std::pair<std::string, std::string>> operands = {
            {"y", "z"}, {"x", "y"}, {"y", "x"}, {computed[1], "y"}, {"y", computed[0]}};
        if (!first.binary) operands = {{"y", ""}, {"x", ""}, {computed[1], ""}};
        for (const auto& [u, w] : operands)
            for (const char* second : seconds)
                for (const char* then : thens) {
                    std::string text =
                        replace(replace(first.form, 'U', "(" + u + ")"), 'W', "(" + w + ")");
                    text = replace(second, 'V', "(" + text + ")");
                    text = replace(then, 'T', "(" + text + ")");
                    expr::CompileResult r = expr::compile(text, dialect("xyz"), {});
                    ASSERT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
                    ++programs;
                    const bool readsX = text.find('x') != std::string::npos;
                    for (double x : readsX ? points : std::vector<double>{0.5})
                        for (double y : points)
                            for (double z : {0.7, 1.0, 0.0, -1.3, kInf, kNan})
                                expectSame(r.program, {x, y, z}, describe(text, {x, y, z}));
                    if (HasFailure()) return;
                }
    }
    EXPECT_EQ(programs, (8 * 3 + 4 * 5) * 14 * 3);
}

TEST(OneValue, LongProgramsAndSeveralVariables) {
    // More registers than the one-value path keeps on the stack: the plain interpreter runs.
    std::string deep = "x";
    for (int i = 0; i < 36; ++i)
        deep = "sin(x)*(1+" + deep + ")";
    const char* texts[] = {"x-sin(x)", "sin(x)-x", "sin(x)*cos(x)", "x*y-z/x",
                           "y",        "2",        "sin(y)*exp(z)", "(x+1)*(y+2)*(z+3)"};
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(deep);
    for (const std::string& text : all) {
        expr::CompileResult r = expr::compile(text, dialect("xyz"), {});
        ASSERT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
        if (text == deep) {
            EXPECT_GT(r.program.registerCount(), 32u);
        }
        for (const std::vector<double>& vars : std::vector<std::vector<double>>{
                 {}, {0.5}, {0.5, 2}, {0.5, 2, -3}, {0, 0, 0}, {1e308, 1e308, 1e308}})
            expectSame(r.program, vars, describe(text, vars));
    }
    // Four variables run as steps, more on the plain interpreter; missing ones are 0 either way.
    for (const std::string variables : {"xyzu", "xyzuvw"}) {
        const std::string text = variables.size() == 4 ? "x*y-z/u+1/u" : "x*y-z/u+v*w+1/w";
        expr::CompileResult r = expr::compile(text, dialect(variables), {});
        ASSERT_TRUE(r.ok) << text << ": " << expr::describe(r.error);
        for (const std::vector<double>& vars : std::vector<std::vector<double>>{
                 {}, {0.5, 2, -3}, {0.5, 2, -3, 4}, {0.5, 2, -3, 4, 5, 6}, {1, 2, 3, 0, 5, 0}})
            expectSame(r.program, vars, describe(text, vars));
    }
}

} // namespace
