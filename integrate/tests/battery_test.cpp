// The integration family's battery: every integral of the table run over the three rules, at
// counts from coarse to fine, against its known value.
#include "common/numrules.h"
#include "expr/exchange.h"
#include "expr/tests/engine_runner.h"
#include "integrate/answer.h"
#include "integrate/estimate.h"
#include "integrate/rules.h"
#include "integrate/sampler.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <regex>

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using integrate::Outcome;
using integrate::Rule;

expr::Program program(const std::string& text, std::vector<double> constants = {}) {
    expr::CompileResult c = expr::compile(text, expr::RemovalOrder::Simpson, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

Outcome run(const std::string& text, std::vector<double> k, double a, double b, long long n,
            Rule rule) {
    return integrate::integrate(program(text, std::move(k)), a, b, n, rule);
}

std::string name(Rule rule) {
    return std::string(integrate::ruleName(rule));
}

constexpr double pi = std::numbers::pi;

// Integrals with known values from the standard test sets and the suite's own reports: smooth,
// peaked, oscillatory, with end-point behaviour (sqrt(x), sqrt(1-x^2), a kink) and with ends where
// f is undefined but has a limit.
struct Integral {
    const char* label;
    const char* text;
    std::vector<double> constants;
    double lower, upper;
    long double exact;
};
const std::vector<Integral>& battery() {
    static const std::vector<Integral> cases{
        {"e^x", "exp(x)", {}, 0.0, 1.0, 1.718281828459045235360287L},
        {"sqrt(x)", "x^a", {0.5}, 0.0, 1.0, 0.6666666666666666666666667L},
        {"0.92 cosh x - cos x",
         "a*(exp(x)+exp(-x))/2-cos(x)",
         {0.92},
         -1.0,
         1.0,
         0.4794282266888017612995285L},
        {"1/(x^4+x^2+0.9)", "1/(x^4+x^2+a)", {0.9}, -1.0, 1.0, 1.582232963729672902544229L},
        {"x^1.5", "x^a", {1.5}, 0.0, 1.0, 0.4L},
        {"1/(1+x^4)", "1/(1+x^4)", {}, 0.0, 1.0, 0.8669729873399110375739952L},
        {"2/(2+sin(10 pi x))", "2/(2+sin(a*x))", {10 * pi}, 0.0, 1.0, 1.15470053837925153504879L},
        {"1/(1+x)", "1/(1+x)", {}, 0.0, 1.0, 0.6931471805599453094172321L},
        {"1/(1+e^x)", "1/(1+exp(x))", {}, 0.0, 1.0, 0.3798854930417224753682366L},
        {"x/(e^x-1), limit at 0", "x/(exp(x)-1)", {}, 0.0, 1.0, 0.7775046341122482764175865L},
        {"sin(50 pi x)/(pi x)",
         "sin(a*x)/(b*x)",
         {50 * pi, pi},
         0.1,
         1.0,
         -0.0221334236882266917071985L},
        {"sqrt(50) e^(-50 pi x^2)",
         "a*exp(-b*x^2)",
         {7.0710678118654755, 50 * pi},
         0.0,
         10.0,
         0.5000000000000000169149094L},
        {"sqrt(5) e^(-10 pi x^2)",
         "p*exp(-q*x^2)",
         {2.23606797749979, 10 * pi},
         0.0,
         10.0,
         0.3535533905932737622004222L},
        {"25 e^(-25x)", "a*exp(-a*x)", {25, 25}, 0.0, 10.0, 1.0L},
        {"50/(pi(2500x^2+1))",
         "a/(p*(b*x^2+1))",
         {50, pi, 2500},
         0.0,
         10.0,
         0.4993633810764567641022912L},
        {"1/(1+(230x-30)^2)",
         "1/(1+(p*x-q)^2)",
         {230, 30},
         0.0,
         1.0,
         0.01349248564946777269188548L},
        {"50 (sin(50 pi x)/(50 pi x))^2, limit at 0",
         "a*(sin(q*x)/(q*x))^2",
         {50, 50 * pi, 50 * pi},
         0.0,
         1.0,
         0.4989868086930455024989853L},
        {"cos(cos x + 3 sin x + ...)",
         "cos(cos(x)+3sin(x)+2cos(2x)+3sin(2x)+3cos(3x))",
         {},
         0.0,
         pi,
         0.8386763426944296655058438L},
        {"1/(x^2+1.005)", "1/(x^2+a)", {1.005}, -1.0, 1.0, 1.564396444069049908937862L},
        {"sqrt(x) ln x, limit at 0", "x^a*ln(x)", {0.5}, 0.0, 1.0, -0.4444444444444444444444444L},
        {"x ln(1+x)", "x*ln(1+x)", {}, 0.0, 1.0, 0.25L},
        {"e^x cos x", "exp(x)*cos(x)", {}, 0.0, pi / 2, 1.905238690482675827736518L},
        {"sqrt(1-x^2)", "(1-x^2)^a", {0.5}, 0.0, 1.0, 0.7853981633974483096156608L},
        {"sin(x)/x on [0, 1], limit at 0", "sin(x)/x", {}, 0.0, 1.0, 0.9460830703671830149413533L},
        {"sin(x)/x on [0, 30], limit at 0", "sin(x)/x", {}, 0.0, 30.0, 1.566756540030351110983731L},
        {"|x - 1/pi|, a kink", "mod(x-a)", {1 / pi}, 0.0, 1.0, 0.2830112974585470927552699L},
        {"|x - 1/3|, a kink", "mod(x-a)", {1.0 / 3}, 0.0, 1.0, 0.2777777777777777777777778L},
        {"e^(-x^2) on [-2, 2]", "exp(-x^2)", {}, -2.0, 2.0, 1.764162781524843359934962L},
        {"e^(-x^2) on [0, 2]", "exp(-x^2)", {}, 0.0, 2.0, 0.8820813907624216799674810L},
        {"x e^x", "x*exp(x)", {}, 0.0, 1.0, 1.0L},
        {"1/(1+x^2)", "1/(1+x^2)", {}, 0.0, 4.0, 1.325817663668032465059239L},
        {"sin x over [0, pi]", "sin(x)", {}, 0.0, pi, 2.0L},
        {"cos 10x", "cos(a*x)", {10}, 0.0, 1.0, -0.05440211108893698134047477L},
        {"sin^2 x over [0, 3 pi + 1]",
         "sin(x)^2",
         {},
         0.0,
         3 * pi + 1,
         4.985064623678269433844960L},
        {"ln x", "ln(x)", {}, 1.0, 2.0, 0.3862943611198906188344642L},
        {"1/(0.01+x)", "1/(a+x)", {1e-2}, 0.0, 1.0, 4.615120516841259450884198L},
        {"e^(-5x)", "exp(a*x)", {-5}, 0.0, 3.0, 0.1999999388195358996348423L},
    };
    return cases;
}

// At every count either the answer warns that its estimate cannot be trusted, or the estimate
// is at least the true error (the exact value itself counted to half an ulp) and not more than
// 100 times it, the error counted as at least half a unit in the last digit shown.
TEST(Battery, ErrorEstimateIsHonestOrSaysItCannotBe) {
    const long long counts[] = {6, 60, 600, 6000, 600000};
    int runs = 0, warned = 0, modest = 0;
    for (Rule rule : integrate::kRules)
        for (const Integral& c : battery()) {
            const expr::Program p = program(c.text, c.constants);
            for (long long n : counts) {
                if (!integrate::allows(rule, n)) continue;
                const Outcome o = integrate::integrate(p, c.lower, c.upper, n, rule);
                const std::string row =
                    std::string(c.label) + " by " + name(rule) + ", n = " + std::to_string(n);
                ASSERT_EQ(o.kind, Outcome::Value) << row;
                const double exact = static_cast<double>(c.exact);
                const double ulp = std::nextafter(std::fabs(exact), INFINITY) - std::fabs(exact);
                const double error =
                    static_cast<double>(std::fabs(static_cast<long double>(o.integral) - c.exact));
                const double shown = std::max(error, integrate::halfShownUnit(o.integral));
                ++runs;
                std::printf("%-44s %-20s n = %-7lld error %-9.2g estimate %-9.2g ratio %-9.3g%s\n",
                            c.label, name(rule).c_str(), n, error, o.estimate, o.estimate / shown,
                            o.trusted ? (o.estimate + ulp / 2 >= error ? "" : "  SHORT")
                                      : "  warned");
                if (!o.trusted) {
                    ++warned;
                    continue;
                }
                EXPECT_GE(o.estimate + ulp / 2, error) << row;
                if (o.estimate <= 100 * shown) ++modest;
            }
        }
    std::printf("%d runs, %d warned, %d of the others within 100 times the error\n", runs, warned,
                modest);
    // Honest but useless is rare: the nested values agreeing to rounding give the rounding bound.
    EXPECT_GE(modest * 20, (runs - warned) * 19);
}

// Each rule is exact up to its degree and not one degree beyond (wrong weights fail one side),
// and converges to the exact value on smooth, oscillating and exponential integrands.
TEST(Battery, ExactValues) {
    struct Case {
        Rule rule;
        const char* text;
        std::vector<double> k;
        double a, b;
        long long n;
        double exact;
        double tolerance; // relative; negative: the rule must miss by more than 1E-6
    } cases[] = {
        {Rule::Trapezoid, "3*x+2", {}, -1, 4, 1, 32.5, 4e-16},
        {Rule::Trapezoid, "3*x+2", {}, 4, -1, 7, -32.5, 4e-16},
        {Rule::Trapezoid, "x^2", {}, 0, 1, 6, 1.0 / 3, -1},
        {Rule::Simpson13, "a*x^2", {3}, 0, 1, 4, 1, 0},
        {Rule::Simpson13, "a*x^2", {3}, 1, 0, 2, -1, 0},
        {Rule::Simpson13, "x^3", {}, -1, 3, 2, 20, 1e-15},
        {Rule::Simpson13, "x^3-2*x+1", {}, -1, 3, 2, 16, 4e-16},
        {Rule::Simpson13, "x^3", {}, 0, 1, 6, 0.25, 4e-16},
        {Rule::Simpson13, "x^4", {}, 0, 1, 6, 0.2, -1},
        {Rule::Simpson13, "sinx", {}, 0, 1, 1000, 1 - std::cos(1.0), 1e-13},
        {Rule::Simpson13, "exp(x)", {}, 0, 1, 1000, std::exp(1.0) - 1, 1e-13},
        {Rule::Simpson13, "1/x", {}, 1, 2, 1000, std::log(2.0), 1e-13},
        {Rule::Simpson13, "1/x", {}, 1, 2, 1000000, std::log(2.0), 2.3e-16},
        {Rule::Simpson13, "x", {}, 5, 5, 2, 0, 0},
        {Rule::Simpson38, "x^3-2*x+1", {}, -1, 3, 3, 16, 4e-16},
        {Rule::Simpson38, "x^2", {}, 0, 1, 6, 1.0 / 3, 4e-16},
        {Rule::Simpson38, "x^3", {}, 2, 0, 9, -4, 4e-16},
        {Rule::Simpson38, "x^4", {}, 0, 1, 6, 0.2, -1},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.text, c.k, c.a, c.b, c.n, c.rule);
        const std::string row =
            std::string(c.text) + " by " + name(c.rule) + ", n = " + std::to_string(c.n);
        ASSERT_EQ(o.kind, Outcome::Value) << row;
        const double error = std::fabs(o.integral - c.exact);
        if (c.tolerance >= 0) {
            EXPECT_LE(error, c.tolerance * std::fabs(c.exact)) << row;
            // Exact samples: what is left is rounding, and the estimate says so.
            if (c.tolerance < 1e-15 && o.trusted && !std::isnan(o.estimate)) {
                EXPECT_LT(o.estimate, 1e-14 * std::fabs(c.exact) + 1e-300) << row;
            }
        } else {
            EXPECT_GT(error, 1e-6) << row;
        }
        if (!std::isnan(o.estimate)) {
            EXPECT_GE(o.estimate, error) << row;
        }
    }
    struct Smooth {
        const char* text;
        std::vector<double> k;
        double a, b;
        double exact;
    } smooth[] = {
        {"sin(x)", {}, 0, 7, 1 - std::cos(7.0)},
        {"sin(a*x)", {3}, 0, 4 * pi + 1, (1 - std::cos(3 * (4 * pi + 1))) / 3},
        {"cos(x)", {}, -3 * pi, 3 * pi + 0.5, std::sin(3 * pi + 0.5) - std::sin(-3 * pi)},
        {"exp(x)", {}, -2, 3, std::exp(3.0) - std::exp(-2.0)},
        {"exp(-x)*sin(x)", {}, 0, 4 * pi, (1 - std::exp(-4 * pi)) / 2},
    };
    for (Rule rule : integrate::kRules)
        for (const Smooth& c : smooth) {
            const Outcome o = run(c.text, c.k, c.a, c.b, 30000, rule);
            ASSERT_EQ(o.kind, Outcome::Value) << c.text;
            const double tol = rule == Rule::Trapezoid ? 1e-6 : 1e-13;
            EXPECT_NEAR(o.integral, c.exact, tol * std::max(1.0, std::fabs(c.exact)))
                << c.text << " by " << name(rule);
            EXPECT_GE(o.estimate, std::fabs(o.integral - c.exact)) << c.text;
            EXPECT_TRUE(o.trusted) << c.text << " by " << name(rule);
        }
}

// The error falls by 2^p when n doubles: p = 2 for the trapezoid, 4 for both Simpson rules.
TEST(Battery, ConvergenceOrdersFromNAndTwoN) {
    const double exact = std::exp(2.0) - 1;
    for (Rule rule : integrate::kRules) {
        const long long n = 24;
        const double e1 = std::fabs(run("exp(x)", {}, 0, 2, n, rule).integral - exact);
        const double e2 = std::fabs(run("exp(x)", {}, 0, 2, 2 * n, rule).integral - exact);
        EXPECT_NEAR(std::log2(e1 / e2), integrate::ruleOrder(rule), 0.05) << name(rule);
    }
}

TEST(Battery, CompensatedSumKeepsTwoUlpsOverManyPoints) {
    // The rules' own error is about 1e-26 here (1e-14 for the trapezoid), so what remains of
    // the 1/3 and 3/8 rules is rounding.
    const double exact = (std::exp(2.0) * (std::sin(2.0) - std::cos(2.0)) -
                          std::exp(1.0) * (std::sin(1.0) - std::cos(1.0))) /
                         2;
    const double ulp = std::nextafter(exact, INFINITY) - exact;
    for (Rule rule : {Rule::Simpson13, Rule::Simpson38}) {
        const Outcome o = run("sin(x)*exp(x)", {}, 1, 2, 999999 + (rule == Rule::Simpson13), rule);
        ASSERT_EQ(o.kind, Outcome::Value);
        EXPECT_LE(std::fabs(o.integral - exact), 2 * ulp) << name(rule) << ": " << o.integral;
    }
}

// The points and the sums run four lanes to a register where the processor has AVX2, two
// otherwise; both do the same operations on each lane, so every figure is the same to the bit.
TEST(Battery, WiderRegistersGiveTheSameBits) {
    struct Case {
        const char* text;
        double lower, upper;
        long long n;
    } cases[] = {{"sin(x)*exp(x)", 1, 2, 1000002},
                 {"1/x", 1, 2, 1002},
                 {"x^(1/2)", 0, 1, 5004},
                 {"x^3-2*x", -3, 1, 18},
                 {"sinx/x", 0, 7, 99996}};
    for (Rule rule : integrate::kRules)
        for (const Case& c : cases) {
            const expr::Program f = program(c.text);
            integrate::setPlainBlocks(true);
            const Outcome plain = integrate::integrate(f, c.lower, c.upper, c.n, rule);
            integrate::setPlainBlocks(false);
            const Outcome best = integrate::integrate(f, c.lower, c.upper, c.n, rule);
            ASSERT_EQ(plain.kind, Outcome::Value) << c.text;
            EXPECT_EQ(best.kind, plain.kind) << c.text;
            EXPECT_EQ(best.trusted, plain.trusted) << c.text;
            for (auto [a, b] : {std::pair{plain.integral, best.integral},
                                std::pair{plain.estimate, best.estimate},
                                std::pair{plain.byRule[0], best.byRule[0]},
                                std::pair{plain.byRule[1], best.byRule[1]},
                                std::pair{plain.byRule[2], best.byRule[2]}})
                EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
                    << c.text << " by " << name(rule) << ": " << a << " against " << b;
        }
}

// One pass of samples gives every rule: what AREATRAP and AREA38 show as "Compare: Simpson's 1/3
// rule" is the Simpson engine's answer to the bit, and likewise between the other two.
TEST(Battery, EveryRuleGivesTheSameValueWhicheverIsAsked) {
    struct Case {
        const char* text;
        double lower, upper;
        long long n;
    } cases[] = {{"sin(x)*exp(x)", 1, 2, 600},
                 {"sinx/x", 0, 30, 6},
                 {"x^a", 0, 1, 6000},
                 {"1/(1+x)", 0, 1, 1200006}};
    for (const Case& c : cases) {
        const expr::Program f =
            program(c.text, c.text == std::string("x^a") ? std::vector<double>{0.5}
                                                         : std::vector<double>{});
        for (std::size_t r = 0; r < integrate::kRules.size(); ++r) {
            const Rule asked = integrate::kRules[r];
            const Outcome own = integrate::integrate(f, c.lower, c.upper, c.n, asked);
            for (Rule other : integrate::kRules) {
                const Outcome o = integrate::integrate(f, c.lower, c.upper, c.n, other);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(o.byRule[r]),
                          std::bit_cast<std::uint64_t>(own.integral))
                    << c.text << ": " << name(asked) << " as compared by " << name(other);
            }
        }
    }
}

// Simpson's error on x^4 is exactly proportional to h^4, so every count's estimate is a steady
// multiple of the error: the safety factor where n is a multiple of 8 (with the share of the
// left-out intervals where it is not), and for counts too small to show the rate the raw
// difference, well above and untrusted.
TEST(Battery, ErrorEstimateFromTheRulesOwnSamples) {
    struct Case {
        long long n;
        double low, high; // estimate / error
        bool trusted;
    } cases[] = {{2, 1, 100, false}, {4, 10, 20, false}, {6, 1, 100, false},  {8, 1.9, 2.1, true},
                 {10, 1, 4, true},   {12, 1, 4, true},   {16, 1.9, 2.1, true}};
    for (const Case& c : cases) {
        const Outcome o = run("x^4", {}, 0, 1, c.n, Rule::Simpson13);
        ASSERT_EQ(o.kind, Outcome::Value);
        const double ratio = o.estimate / (o.integral - 0.2);
        EXPECT_GE(ratio, c.low) << "n = " << c.n;
        EXPECT_LE(ratio, c.high) << "n = " << c.n;
        EXPECT_EQ(o.trusted, c.trusted) << "n = " << c.n;
    }
    // The rule's samples only: a removable singularity at 0.25, between the samples of n = 2, is
    // not met by the estimate.
    EXPECT_EQ(run("sin(x-a)/(x-b)", {0.25, 0.25}, 0, 1, 2, Rule::Simpson13).kind, Outcome::Value);
    // x^2 with 1000 intervals is exact to the rule, not to the last digit: the estimate is the
    // rounding bound, at least half a unit of the last digit shown.
    const Outcome q = run("x^2", {}, 0, 1, 1000, Rule::Simpson13);
    EXPECT_TRUE(q.trusted);
    EXPECT_GE(q.estimate, 5e-16);
    EXPECT_LE(q.estimate, 1e-15);
}

// The rows of the reports: an estimate below the error with no warning, or below the rounding of
// the value shown, or a thousand times the error where the nested values agree to rounding.
TEST(Battery, ReportedEstimates) {
    const double sqrt5 = std::sqrt(5.0);
    struct Case {
        const char* label;
        const char* text;
        std::vector<double> k;
        double a, b;
        long long n;
        Rule rule;
        long double exact;
        double atMost; // estimate / error, where the estimate is trusted
    } cases[] = {
        {"AREA38 sqrt(5) e^(-10 pi x^2), n = 60",
         "p*exp(-q*x^2)",
         {sqrt5, 10 * pi},
         0,
         10,
         60,
         Rule::Simpson38,
         0.3535533905932737622004222L,
         100},
        {"AREATRAP 1/(1+(230x-30)^2), n = 6",
         "1/(1+(p*x-q)^2)",
         {230, 30},
         0,
         1,
         6,
         Rule::Trapezoid,
         0.01349248564946777269188548L,
         100},
        {"AREA38 e^x, n = 6000",
         "exp(x)",
         {},
         0,
         1,
         6000,
         Rule::Simpson38,
         1.718281828459045235360287L,
         100},
        {"AREATRAP sqrt(5) e^(-10 pi x^2), n = 600",
         "p*exp(-q*x^2)",
         {sqrt5, 10 * pi},
         0,
         10,
         600,
         Rule::Trapezoid,
         0.3535533905932737622004222L,
         100},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.text, c.k, c.a, c.b, c.n, c.rule);
        ASSERT_EQ(o.kind, Outcome::Value) << c.label;
        const double error =
            static_cast<double>(std::fabs(static_cast<long double>(o.integral) - c.exact));
        const double shown = integrate::halfShownUnit(o.integral);
        EXPECT_GE(o.estimate, shown) << c.label;
        if (!o.trusted) continue;
        EXPECT_GE(o.estimate, error) << c.label;
        EXPECT_LE(o.estimate, c.atMost * std::max(error, shown)) << c.label;
    }
    // The value shown and its floor: e - 1 to fifteen digits is 4.8E-15 from e - 1.
    const Outcome e = run("exp(x)", {}, 0, 1, 6000, Rule::Simpson38);
    EXPECT_EQ(num::doubleText(e.integral), "1.71828182845905");
    EXPECT_EQ(expr::roughText(e.estimate), "5E-15");
}

// Samples near the top of the Double range whose sum passes it while the integral does not.
TEST(Battery, LargeSamplesSumPastTheRangeButNotTheIntegral) {
    for (Rule rule : integrate::kRules) {
        const Outcome o = run("a*x", {1.6e308}, 0, 1, 3000, rule);
        ASSERT_EQ(o.kind, Outcome::Value) << name(rule);
        EXPECT_NEAR(o.integral, 0.8e308, 1e-14 * 0.8e308) << name(rule);
        EXPECT_TRUE(std::isfinite(o.estimate));
    }
    EXPECT_EQ(run("a+x", {1.6e308}, 0, 2, 6, Rule::Simpson38).kind, Outcome::Overflow);
}

TEST(Battery, ReversedLimitsNegate) {
    for (Rule rule : integrate::kRules) {
        const Outcome forward = run("exp(x)*cos(x)", {}, -1, 2, 60, rule);
        const Outcome backward = run("exp(x)*cos(x)", {}, 2, -1, 60, rule);
        EXPECT_DOUBLE_EQ(backward.integral, -forward.integral);
        EXPECT_NEAR(backward.estimate, forward.estimate, 1e-9 * forward.estimate);
    }
    EXPECT_EQ(run("x", {}, 5, 5, 3, Rule::Simpson38).integral, 0);
}

// An end where f is 0/0 is taken as its finite limit, however coarse the rule's grid; values
// that grow, creep or wander are refused, and so is f undefined at the first sample inside.
TEST(Battery, EndsWhereFIsUndefined) {
    const double si1 = 0.946083070367183; // the sine integral at 1
    const double si30 = 1.56675654003035; // at 30
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b;
        Rule rule;
        long long n;
        Outcome::Kind kind;
        double exact;                  // NaN: not checked
        double lowerLimit, upperLimit; // NaN: the end was defined; for a fault, faultX
    } cases[] = {
        {"sin(x)/x", {}, 0, 1, Rule::Simpson38, 3000, Outcome::Value, si1, 1, NAN},
        {"sin(x)/x", {}, 0, 1, Rule::Simpson13, 2000, Outcome::Value, si1, 1, NAN},
        {"sin(x)/x", {}, 1, 0, Rule::Trapezoid, 100000, Outcome::Value, -si1, NAN, 1},
        {"sin(x)/x", {}, -1, 0, Rule::Simpson38, 300, Outcome::Value, si1, NAN, 1},
        {"(x-1)/ln(x)", {}, 1, 2, Rule::Simpson13, 1000, Outcome::Value, NAN, 1, NAN},
        {"x*ln(x)", {}, 0, 1, Rule::Trapezoid, 100000, Outcome::Value, -0.25, 0, NAN},
        {"(1-cos(x))/x^2", {}, 0, 2, Rule::Simpson13, 200, Outcome::Value, NAN, 0.5, NAN},
        // The limit does not depend on how coarse the grid is.
        {"sin(x)/x", {}, 0, 30, Rule::Trapezoid, 6, Outcome::Value, NAN, 1, NAN},
        {"sin(x)/x", {}, 0, 30, Rule::Simpson38, 6, Outcome::Value, NAN, 1, NAN},
        {"sin(x)/x", {}, 0, 30, Rule::Trapezoid, 60000, Outcome::Value, si30, 1, NAN},
        {"a*(sin(q*x)/(q*x))^2",
         {50, 50 * pi, 50 * pi},
         0,
         1,
         Rule::Trapezoid,
         6,
         Outcome::Value,
         NAN,
         50,
         NAN},
        {"a*(sin(q*x)/(q*x))^2",
         {50, 50 * pi, 50 * pi},
         0,
         1,
         Rule::Trapezoid,
         36,
         Outcome::Value,
         NAN,
         50,
         NAN},
        {"a*(sin(q*x)/(q*x))^2",
         {50, 50 * pi, 50 * pi},
         0,
         1,
         Rule::Simpson38,
         18,
         Outcome::Value,
         NAN,
         50,
         NAN},
        {"1/x", {}, 0, 1, Rule::Trapezoid, 10, Outcome::NoLimit, NAN, 0, NAN},
        {"1/x", {}, -1, 0, Rule::Simpson38, 9, Outcome::NoLimit, NAN, 0, NAN},
        {"ln(x)", {}, 0, 1, Rule::Simpson13, 10, Outcome::NoLimit, NAN, 0, NAN},
        {"sin(1/x)", {}, 0, 1, Rule::Simpson13, 10, Outcome::NoLimit, NAN, 0, NAN},
        // Values that wander slowly: a looser acceptance takes a "limit" of -1.05 here.
        {"cos(ln(x)/a)", {3}, 0, 1, Rule::Trapezoid, 10, Outcome::NoLimit, NAN, 0, NAN},
        {"cos(ln(x)/a)", {3}, 0, 1, Rule::Simpson13, 1000, Outcome::NoLimit, NAN, 0, NAN},
        // Undefined on [0, 0.05]: the first sample inside, 0.1, is defined, so the end is what
        // has no limit.
        {"ln(x-a)", {0.05}, 0, 1, Rule::Trapezoid, 10, Outcome::NoLimit, NAN, 0, NAN},
        // Undefined at the first sample inside as well: that point is the fault.
        {"ln(x-a)", {0.05}, 0, 1, Rule::Trapezoid, 30, Outcome::Undefined, NAN, 1.0 / 30, NAN},
        {"ln(x)", {}, -1, 1, Rule::Trapezoid, 7, Outcome::Undefined, NAN, -1 + 2.0 / 7, NAN},
        {"1/(x-1)", {}, 0, 2, Rule::Simpson13, 10, Outcome::Undefined, NAN, 1, NAN},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.text, c.k, c.a, c.b, c.n, c.rule);
        const std::string row = std::string(c.text) + " on [" + num::doubleText(c.a) + ", " +
                                num::doubleText(c.b) + "] by " + name(c.rule) +
                                ", n = " + std::to_string(c.n);
        ASSERT_EQ(o.kind, c.kind) << row << ": " << integrate::resultText(o, c.rule, c.n);
        if (c.kind != Outcome::Value) {
            EXPECT_NEAR(o.faultX, c.lowerLimit, 1e-15) << row;
            continue;
        }
        if (!std::isnan(c.exact)) {
            EXPECT_NEAR(o.integral, c.exact, 2e-7) << row;
            EXPECT_GE(o.estimate, std::fabs(o.integral - c.exact)) << row;
        }
        EXPECT_EQ(o.lower.taken, !std::isnan(c.lowerLimit)) << row;
        EXPECT_EQ(o.upper.taken, !std::isnan(c.upperLimit)) << row;
        if (o.lower.taken) {
            EXPECT_NEAR(o.lower.value, c.lowerLimit, 1e-9) << row;
        }
        if (o.upper.taken) {
            EXPECT_NEAR(o.upper.value, c.upperLimit, 1e-9) << row;
        }
    }
    // To the digits shown: the finite limit costs the rule nothing.
    EXPECT_EQ(num::doubleText(run("sin(x)/x", {}, 0, 1, 3000, Rule::Simpson38).integral),
              "0.946083070367183");
}

TEST(EndLimit, OneSidedLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* text;
        std::vector<double> k;
        double end, inside, limit; // NaN: none
    } cases[] = {
        {"sin(x)/x", {}, 0, 1, 1},
        {"sin(x)/x", {}, 0, 30, 1},
        {"x/(exp(x)-1)", {}, 0, 1, 1},
        {"(1-cos(x))/x^2", {}, 0, -1, 0.5},
        {"x*ln(x)", {}, 0, 1, 0},
        {"x^a*ln(x)", {0.5}, 0, 1, 0},
        {"sin(x-a)/(x-a)", {2, 2}, 2, 3, 1},
        {"1/x", {}, 0, 1, nan},
        {"ln(x)", {}, 0, 1, nan},
        {"x^b", {-0.5}, 0, 1, nan},
        {"sin(1/x)", {}, 0, 1, nan},
        {"cos(ln(x)/a)", {3}, 0, 1, nan},
        {"ln(x-a)", {0.05}, 0, 1, nan},
    };
    for (const Case& c : cases) {
        const integrate::Limit got =
            integrate::oneSidedLimit(program(c.text, c.k), c.end, c.inside);
        if (std::isnan(c.limit)) {
            EXPECT_FALSE(got.ok) << c.text << " gave " << got.value;
        } else {
            EXPECT_TRUE(got.ok) << c.text;
            EXPECT_EQ(got.value, c.limit) << c.text;
            EXPECT_LE(got.error, 1e-6) << c.text;
        }
    }
}

// A pole between the samples leaves every sample finite; the sums would give a number with no
// meaning. Steep functions that stay finite keep their values.
TEST(Battery, PolesBetweenTheSamples) {
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b;
        Outcome::Kind kind;
        double pole;
    } cases[] = {
        {"tan(x)", {}, 0, 3, Outcome::Unbounded, std::numbers::pi / 2},
        {"tan(x)", {}, 3, 0, Outcome::Unbounded, std::numbers::pi / 2},
        {"1/(4x-1)", {}, 0, 1, Outcome::Unbounded, 0.25},
        {"1/(x-a)^2", {0.35}, 0, 1, Outcome::Unbounded, 0.35},
        {"mod(x-a)^b", {0.35, -0.5}, 0, 1, Outcome::Unbounded, 0.35},
        // Beyond the Double range just right of 0, where the samples of n = 3 do not fall (the
        // others meet 0 itself).
        {"exp(1/x)", {}, -1, 1, Outcome::Undefined, 0},
        {"exp(a*x)", {10}, 0, 3, Outcome::Value, 0},
        {"1/(x+a)", {1e-3}, 0, 1, Outcome::Value, 0},
        {"x^a", {0.5}, 0, 1, Outcome::Value, 0},
        {"sin(x-a)/(x-b)", {0.35, 0.35}, 0, 1, Outcome::Value, 0},
    };
    for (Rule rule : integrate::kRules)
        for (const Case& c : cases)
            for (long long n : {2LL, 3LL, 6LL, 30LL, 3006LL}) {
                if (!integrate::allows(rule, n)) continue;
                const Outcome o = run(c.text, c.k, c.a, c.b, n, rule);
                EXPECT_EQ(o.kind, c.kind) << c.text << " by " << name(rule) << ", n = " << n;
                if (c.kind == Outcome::Unbounded) {
                    EXPECT_NEAR(o.faultX, c.pole, 1e-12) << c.text;
                }
            }
}

// Richardson's estimate from the rule and its versions on every second and fourth point,
// whether the three fall at the rule's order, and what rounding alone explains.
TEST(Estimate, JudgesTheNestedValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        int order, levels;
        long double v0, v1, v2, noise;
        double truncation; // NaN: none
        bool trusted, roundingOnly;
    } cases[] = {
        // Errors 1E-6, 4E-6, 16E-6 from 1: the rate 4 of the trapezoid; twice 3E-6 / 3.
        {"h^2 exactly", 2, 3, 1 + 1e-6L, 1 + 4e-6L, 1 + 16e-6L, 1e-16L, 2e-6, true, false},
        {"h^4 exactly", 4, 3, 1 + 1e-8L, 1 + 16e-8L, 1 + 256e-8L, 1e-16L, 2e-8, true, false},
        // A rate of 3.2 for the trapezoid is within the band; the slower rate counts.
        {"h^2, a little slow", 2, 3, 1 + 1e-6L, 1 + 3.2e-6L, 1 + 10.24e-6L, 1e-16L,
         2 * 2.2e-6 / 2.2, true, false},
        // sqrt(x): a rate of 2^1.5 for the 1/3 rule: far from 16, untrusted; the slow rate's
        // figure.
        {"h^1.5 for an h^4 rule", 4, 3, 1 + 1e-6L, 1 + 2.828427e-6L, 1 + 8e-6L, 1e-16L, 1.828427e-6,
         false, false},
        // The fine difference is tiny beside the coarse one: by chance or faster; the coarse one
        // at the rule's rate.
        {"faster than the order", 2, 3, 1 + 1e-9L, 1 + 2e-9L, 1 + 1e-3L, 1e-16L, (1e-3 - 2e-9) / 4,
         false, false},
        {"growing differences", 2, 3, 1 + 4e-3L, 1 + 2e-3L, 1 + 1e-3L, 1e-16L, 2e-3, false, false},
        {"alternating differences", 4, 3, 1 + 1e-3L, 1 - 1e-3L, 1 + 1e-3L, 1e-16L, 2e-3, false,
         false},
        // Within rounding: the difference itself, which is at most a few units of it.
        {"agree to rounding", 4, 3, 1, 1 + 3e-16L, 1 - 1e-3L, 1e-16L, 3e-16, true, true},
        // Two values cannot show a rate, nor tell agreement from chance.
        {"two values", 4, 2, 1 + 1e-6L, 1 + 16e-6L, 0, 1e-16L, 15e-6, false, false},
        {"two values that agree", 4, 2, 1, 1, 0, 1e-16L, 0, false, true},
        {"one value", 2, 1, 1, 0, 0, 1e-16L, nan, false, false},
    };
    for (const Case& c : cases) {
        integrate::Nested nested;
        nested.order = c.order;
        nested.levels = c.levels;
        nested.values[0] = c.v0;
        nested.values[1] = c.v1;
        nested.values[2] = c.v2;
        nested.noise = c.noise;
        const integrate::ErrorEstimate e = integrate::judge(nested);
        if (std::isnan(c.truncation)) {
            EXPECT_TRUE(std::isnan(static_cast<double>(e.truncation))) << c.label;
        } else {
            EXPECT_NEAR(static_cast<double>(e.truncation), c.truncation,
                        1e-6 * c.truncation + 1e-18)
                << c.label;
        }
        EXPECT_EQ(e.trusted, c.trusted) << c.label;
        EXPECT_EQ(e.roundingOnly, c.roundingOnly) << c.label;
    }
}

TEST(Estimate, HalfAUnitOfTheLastShownDigit) {
    struct Case {
        double value, half;
    } cases[] = {{1.718281828459045, 5e-15},
                 {1, 5e-15},
                 {0.333333333333333, 5e-16},
                 {-250, 5e-13},
                 {9.999999999999996, 5e-14},
                 {0, 0},
                 {1e-300, 5e-315}};
    for (const Case& c : cases)
        EXPECT_NEAR(integrate::halfShownUnit(c.value), c.half, 1e-6 * c.half) << c.value;
}

TEST(Answer, ResultBoxTexts) {
    const Outcome o = run("x^2", {}, 0, 1, 6, Rule::Simpson38);
    const std::string text = integrate::resultText(o, Rule::Simpson38, 6);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Integral = 0.333333333333333 (n = 6, estimated error " +
                  expr::roughText(o.estimate) + ")");
    EXPECT_NE(text.find("\nCompare: trapezoidal rule 0.337962962962963; Simpson's 1/3 rule "
                        "0.333333333333333"),
              std::string::npos)
        << text;

    const Outcome odd = run("x", {}, 0, 1, 5, Rule::Trapezoid);
    EXPECT_EQ(integrate::resultText(odd, Rule::Trapezoid, 5),
              "Integral = 0.5 (n = 5, estimated error " + expr::roughText(odd.estimate) +
                  ")\nCompare: Simpson's 1/3 rule needs an even n; Simpson's 3/8 rule needs n a "
                  "multiple of 3");

    const Outcome one = run("x", {}, 0, 1, 1, Rule::Trapezoid);
    EXPECT_EQ(integrate::resultText(one, Rule::Trapezoid, 1).substr(0, 63),
              "Integral = 0.5 (n = 1, too few intervals for an error estimate)");

    const Outcome si = run("sin(x)/x", {}, 0, 1, 300, Rule::Simpson38);
    EXPECT_NE(
        integrate::resultText(si, Rule::Simpson38, 300).find("\n(f at 0 taken as its limit 1)\n"),
        std::string::npos);
    const Outcome both = run("sin(x)/x+sin(x-1)/(x-1)", {}, 0, 1, 30, Rule::Trapezoid);
    EXPECT_NE(integrate::resultText(both, Rule::Trapezoid, 30)
                  .find("\n(f at 0 taken as its limit 1.8414709848079, at 1 as its limit "
                        "1.8414709848079)\n"),
              std::string::npos)
        << integrate::resultText(both, Rule::Trapezoid, 30);

    EXPECT_EQ(integrate::resultText(run("1/x", {}, 0, 1, 3, Rule::Simpson38), Rule::Simpson38, 3),
              "f(x) is undefined at the end x = 0 (division by zero) and its values do not settle "
              "to a finite limit there: the integral may not exist, and this rule cannot compute "
              "it.");
    EXPECT_EQ(
        integrate::resultText(run("tan(x)", {}, 0, 3, 3, Rule::Trapezoid), Rule::Trapezoid, 3),
        "f(x) grows without bound near x = 1.5707963267949, between the limits: the integral "
        "may not exist, and this rule cannot compute it.");
    EXPECT_EQ(
        integrate::resultText(run("1/(x-1)", {}, 0, 2, 4, Rule::Trapezoid), Rule::Trapezoid, 4),
        "f(x) is undefined at x = 1 (division by zero), between the limits: the integral "
        "cannot be taken.");
}

// The warning line of an estimate that cannot be trusted, after the first line.
TEST(Answer, EstimatesThatCannotBeTrusted) {
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b;
        long long n;
        Rule rule;
        const char* warning; // empty: none
    } cases[] = {
        {"sin(x)/x",
         {},
         0,
         30,
         6,
         Rule::Trapezoid,
         "The estimate cannot be trusted at this n: the rule's error does not fall as h^2 "
         "between n, n/2 and n/4. Try a larger n."},
        {"sin(x)/x",
         {},
         0,
         30,
         6,
         Rule::Simpson38,
         "The estimate cannot be trusted at this n: too few intervals to check it against n/2 "
         "and n/4. Try a larger n."},
        {"x^a",
         {0.5},
         0,
         1,
         6000,
         Rule::Simpson13,
         "The estimate cannot be trusted at this n: the rule's error does not fall as h^4 "
         "between n, n/2 and n/4. Try a larger n."},
        {"sin(x)/x", {}, 0, 30, 6000, Rule::Simpson38, ""},
        {"exp(x)", {}, 0, 1, 60, Rule::Trapezoid, ""},
        {"x", {}, 0, 1, 1, Rule::Trapezoid, ""},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.text, c.k, c.a, c.b, c.n, c.rule);
        const std::string text = integrate::resultText(o, c.rule, c.n);
        const std::size_t first = text.find('\n');
        const std::string second = text.substr(first + 1, text.find('\n', first + 1) - first - 1);
        if (*c.warning)
            EXPECT_EQ(second, c.warning) << text;
        else
            EXPECT_EQ(text.find("cannot be trusted"), std::string::npos) << text;
    }
}

TEST(Answer, CountsEachRuleRefuses) {
    struct Case {
        Rule rule;
        double n;
        const char* refusal;
    } cases[] = {
        {Rule::Trapezoid, 1, ""},
        {Rule::Trapezoid, 7, ""},
        {Rule::Trapezoid, 0, "The number of intervals must be a positive whole number."},
        {Rule::Trapezoid, -3, "The number of intervals must be a positive whole number."},
        {Rule::Trapezoid, 2.5, "The number of intervals must be a positive whole number."},
        {Rule::Trapezoid, 1e8, ""},
        {Rule::Trapezoid, 1e8 + 1, "The number of intervals must be at most 100000000."},
        {Rule::Simpson38, 3, ""},
        {Rule::Simpson38, 4,
         "The number of intervals must be a multiple of 3 for Simpson's 3/8 rule."},
        {Rule::Simpson38, 10,
         "The number of intervals must be a multiple of 3 for Simpson's 3/8 rule."},
        {Rule::Simpson13, 5, "The number of intervals must be even for Simpson's 1/3 rule."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(integrate::countRefusal(c.rule, c.n), c.refusal) << name(c.rule) << " n=" << c.n;
}

// ---- The Simpson engine, AREACORE, as a process on its exchange file ----

using enginetest::crlf;
using enginetest::field;
using enginetest::Folder;

const std::string engine = AREACORE_PATH;

std::string answerFor(const std::string& file) {
    Folder folder;
    folder.write("AREATHIRD.txt", file);
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(folder.entries(), 2u + std::filesystem::exists(folder.path() / "AREATHIRDsteps.txt"))
        << "only the exchange file, the result and its steps stay";
    return field(folder.read("AREATHIRDres.txt"));
}

// The working table is the nested sums the estimate was judged from, coarsest first.
TEST(Answer, TheWorkingIsTheNestedSums) {
    struct Case {
        const char* f;
        long long n;
        Rule rule;
        std::vector<std::string> counts;
        const char* noteHas;
    };
    const Case cases[] = {
        {"x^4", 8, Rule::Simpson13, {"2", "4", "8"}, "near 4."},
        {"x^4", 6, Rule::Simpson13, {"2", "4"}, "Over the first 4 of the 6 intervals."},
        {"x^4", 2, Rule::Simpson13, {"2"}, "Too few intervals"},
        {"x^2", 12, Rule::Trapezoid, {"3", "6", "12"}, "Trapezoidal rule on n"},
        {"x^5", 12, Rule::Simpson38, {"3", "6", "12"}, "near 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " n = " << c.n << " " << name(c.rule));
        const Outcome o = run(c.f, {}, 0, 1, c.n, c.rule);
        const common::StepTable t = integrate::nestedSteps(o, c.rule, c.n);
        EXPECT_EQ(t.columns,
                  (std::vector<std::string>{"n", "value", "difference", "observed rate"}));
        std::vector<std::string> counts;
        for (const auto& r : t.rows)
            counts.push_back(r[0]);
        EXPECT_EQ(counts, c.counts);
        EXPECT_NE(t.note.find(c.noteHas), std::string::npos) << t.note;
        // The finest value of the whole range is the answer itself.
        if (c.counts.back() == std::to_string(c.n)) {
            EXPECT_EQ(t.rows.back()[1], num::doubleText(o.integral));
        }
        if (t.rows.size() == 3) {
            EXPECT_EQ(t.rows[0][2], "");
            EXPECT_NE(t.rows[1][2], "");
            EXPECT_EQ(t.rows[1][3], "");
            EXPECT_NEAR(std::stod(t.rows[2][3]), integrate::ruleOrder(c.rule), 0.3);
        }
    }
    // No value, no table.
    EXPECT_TRUE(
        integrate::nestedSteps(run("1/x", {}, -1, 1, 8, Rule::Simpson13), Rule::Simpson13, 8)
            .empty());
}

TEST(AreacoreEngine, Answers) {
    const std::string untrusted2 = ". The estimate cannot be trusted at this n: too few "
                                   "intervals to check it against n/2 and n/4. Try a larger n.";
    struct Case {
        const char* label;
        std::string file;
        std::string answer;
    } cases[] = {
        {"the example", crlf({"a*x^2", "3", "0", "1", "4"}),
         "Integral = 1 (n = 4, estimated error 5E-15)" + untrusted2},
        {"a third", crlf({"x^2", "0", "1", "8"}),
         "Integral = 0.333333333333333 (n = 8, estimated error 5E-16)"},
        {"half count odd", crlf({"x^4", "0", "1", "2"}),
         "Integral = 0.208333333333333 (n = 2, estimated error 0.073)" + untrusted2},
        {"whole count written with a point", crlf({"x^2", "0", "1", "8.0"}),
         "Integral = 0.333333333333333 (n = 8, estimated error 5E-16)"},
        {"LF line ends", "x^2\n0\n1\n8\n",
         "Integral = 0.333333333333333 (n = 8, estimated error 5E-16)"},
        {"odd count", crlf({"x", "0", "1", "5"}),
         "The number of intervals (line 4) is odd: 5; Simpson's 1/3 rule needs an even number of "
         "intervals"},
        {"negative count", crlf({"x", "0", "1", "-2"}),
         "The number of intervals (line 4) is not a positive whole number: -2"},
        {"zero count", crlf({"x", "0", "1", "0"}),
         "The number of intervals (line 4) is not a positive whole number: 0"},
        {"fractional count", crlf({"x", "0", "1", "2.5"}),
         "The number of intervals (line 4) is not a positive whole number: 2.5"},
        {"count not a number", crlf({"x", "0", "1", "ten"}),
         "The number of intervals (line 4) is not a positive whole number: ten"},
        {"empty count", crlf({"x", "0", "1", ""}), "The number of intervals (line 4) is empty"},
        {"count too large", crlf({"x", "0", "1", "2E9"}),
         "The number of intervals (line 4) is larger than 1000000000"},
        {"count missing", crlf({"x", "0", "1"}),
         "AREATHIRD.txt ends before the number of intervals (line 4)"},
        {"lower limit not a number", crlf({"x", "zero", "1", "4"}),
         "The lower limit (line 2) is not a number: zero"},
        {"upper limit empty", crlf({"x", "0", "", "4"}), "The upper limit (line 3) is empty"},
        {"limits too far apart", crlf({"x", "-1E308", "1E308", "4"}),
         "The limits -1E+308 and 1E+308 are too far apart for Double arithmetic"},
        {"constants in Simpson order", crlf({"mexpod", "2", "0", "3", "0", "1", "8"}),
         "Integral = 6 (n = 8, estimated error 5E-15)"},
        {"undefined inside", crlf({"1/x", "-1", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: division by zero"},
        {"a pole between the samples", crlf({"1/(4x-1)", "0", "1", "2"}),
         "f(x) grows without bound near x = 0.25 between the limits: the integral may not exist"},
        {"tan x past its pole", crlf({"tanx", "0", "3", "4"}),
         "f(x) grows without bound near x = 1.5707963267949 between the limits: the integral may "
         "not exist"},
        {"beyond the Double range between the samples", crlf({"exp(1/x)", "-1", "2", "2"}),
         "f(x) is undefined at x = 0.00139360447570791 between the limits: overflow (a value "
         "beyond the Double range)"},
        {"a steep but finite f", crlf({"exp(a*x)", "10", "0", "3", "2"}),
         "Integral = 5343243828797.48 (n = 2, estimated error 2700000000000)" + untrusted2},
        {"a removable singularity between the samples",
         crlf({"sin(x-a)/(x-b)", "0.25", "0.25", "0", "1", "2"}),
         "Integral = 0.976155144186929 (n = 2, estimated error 0.0067)" + untrusted2},
        {"the rounding bound of the sum", crlf({"x^2", "0", "1", "1000"}),
         "Integral = 0.333333333333333 (n = 1000, estimated error 5E-16)"},
        {"an end where f has a finite limit", crlf({"sin(x)/x", "0", "1", "8"}),
         "Integral = 0.946083310888472 (n = 8, estimated error 4.8E-07) (f at 0 taken as its "
         "limit 1)"},
        {"an end where f has a finite limit, upper", crlf({"(1-cos(x))/x^2", "-1", "0", "8"}),
         "Integral = 0.48638541757398 (n = 8, estimated error 8.3E-08) (f at 0 taken as its limit "
         "0.5)"},
        {"an end where f grows without bound", crlf({"1/x", "0", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: division by zero"},
        {"an end where ln grows without bound", crlf({"ln(x)", "0", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: ln of a number that is not positive"},
        {"ln of a negative, and at the first sample inside", crlf({"ln(x)", "-1", "1", "2"}),
         "f(x) is undefined at x = 0 between the limits: ln of a number that is not positive"},
        {"ln of a negative", crlf({"ln(x)", "-1", "1", "4"}),
         "f(x) is undefined at x = -0.5 between the limits: ln of a number that is not positive"},
        {"parse error", crlf({"sin", "0", "1", "2"}),
         "Error in f(x) = sin at position 4: expected x, a digit, a constant, a function or '(' "
         "after 'sin', found the end"},
        {"beyond the Double range", crlf({"a", "1E308", "0", "1E308", "2"}),
         "The integral is beyond the Double range"},
        // The sums of the samples pass the Double range; the integrals do not.
        {"large constant over a unit width", crlf({"a", "1E307", "0", "1", "100"}),
         "Integral = 1E+307 (n = 100, estimated error 5E+292)"},
        {"large constant, two intervals", crlf({"a", "1E308", "0", "1", "2"}),
         "Integral = 1E+308 (n = 2, estimated error 5E+293)" + untrusted2},
        {"equal limits at the top of the range", crlf({"x", "1.7E308", "1.7E308", "2"}),
         "Integral = 0 (n = 2, estimated error 0)"},
        {"an untrusted rate", crlf({"x^a", "0.5", "0", "1", "6000"}),
         "Integral = 0.666666491985175 (n = 6000, estimated error 3.2E-07). The estimate cannot "
         "be trusted at this n: the rule's error does not fall as h^4 between n, n/2 and n/4. "
         "Try a larger n."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerFor(c.file), c.answer) << c.label;
}

TEST(AreacoreEngine, IntegralTextsAgainstExactValues) {
    struct Case {
        const char* label;
        std::string file;
        double exact;
    } cases[] = {
        {"sinx", crlf({"sinx", "0", "1", "10000"}), 1 - std::cos(1.0)},
        {"exp(x)", crlf({"exp(x)", "0", "1", "10000"}), std::exp(1.0) - 1},
        {"1/x", crlf({"1/x", "1", "2", "10000"}), std::log(2.0)},
        {"a*x^2", crlf({"a*x^2", "6", "-1", "2", "16"}), 18},
    };
    for (const Case& c : cases) {
        const std::string text = answerFor(c.file);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            text, m, std::regex(R"(Integral = (\S+) \(n = \d+, estimated error \S+\))")))
            << c.label << ": " << text;
        EXPECT_EQ(m[1], num::doubleText(c.exact)) << c.label;
    }
}

TEST(AreacoreEngine, WritesAReasonWhenTheFileIsMissing) {
    Folder folder;
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(field(folder.read("AREATHIRDres.txt")),
              "Cannot read AREATHIRD.txt: No such file or directory");
}

} // namespace
