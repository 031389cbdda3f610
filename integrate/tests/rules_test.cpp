#include "common/numrules.h"
#include "expr/exchange.h"
#include "integrate/answer.h"
#include "integrate/rules.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>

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

// Each rule is exact up to its degree and not one degree beyond: wrong weights fail one side.
TEST(Rules, ExactForPolynomialsUpToTheirDegree) {
    struct Case {
        Rule rule;
        const char* text;
        double a, b;
        long long n;
        double exact;
        bool exact_expected;
    } cases[] = {
        {Rule::Trapezoid, "3*x+2", -1, 4, 1, 32.5, true},
        {Rule::Trapezoid, "3*x+2", 4, -1, 7, -32.5, true},
        {Rule::Trapezoid, "x^2", 0, 1, 6, 1.0 / 3, false},
        {Rule::Simpson13, "x^3-2*x+1", -1, 3, 2, 16, true},
        {Rule::Simpson13, "x^3", 0, 1, 6, 0.25, true},
        {Rule::Simpson13, "x^4", 0, 1, 6, 0.2, false},
        {Rule::Simpson38, "x^3-2*x+1", -1, 3, 3, 16, true},
        {Rule::Simpson38, "x^2", 0, 1, 6, 1.0 / 3, true},
        {Rule::Simpson38, "x^3", 2, 0, 9, -4, true},
        {Rule::Simpson38, "x^4", 0, 1, 6, 0.2, false},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.text, {}, c.a, c.b, c.n, c.rule);
        ASSERT_EQ(o.kind, Outcome::Value) << c.text;
        const double error = std::fabs(o.integral - c.exact);
        if (c.exact_expected) {
            EXPECT_LE(error, 4e-16 * std::fabs(c.exact)) << c.text << " n=" << c.n;
            // Exact samples: what is left is rounding, and the estimate says so.
            if (!std::isnan(o.estimate)) {
                EXPECT_LT(o.estimate, 1e-14 * std::fabs(c.exact)) << c.text << " n=" << c.n;
            }
        } else {
            EXPECT_GT(error, 1e-6) << c.text << " n=" << c.n;
        }
        if (!std::isnan(o.estimate)) {
            EXPECT_GE(o.estimate, error) << c.text << " n=" << c.n;
        }
    }
}

TEST(Rules, OscillatingAndExponentialOverSeveralPeriods) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b;
        double exact;
    } cases[] = {
        {"sin(x)", {}, 0, 7, 1 - std::cos(7.0)},
        {"sin(a*x)", {3}, 0, 4 * pi + 1, (1 - std::cos(3 * (4 * pi + 1))) / 3},
        {"cos(x)", {}, -3 * pi, 3 * pi + 0.5, std::sin(3 * pi + 0.5) - std::sin(-3 * pi)},
        {"exp(x)", {}, -2, 3, std::exp(3.0) - std::exp(-2.0)},
        {"exp(-x)*sin(x)", {}, 0, 4 * pi, (1 - std::exp(-4 * pi)) / 2},
    };
    for (Rule rule : integrate::kRules)
        for (const Case& c : cases) {
            Outcome o = run(c.text, c.k, c.a, c.b, 30000, rule);
            ASSERT_EQ(o.kind, Outcome::Value) << c.text;
            const double tol = rule == Rule::Trapezoid ? 1e-6 : 1e-13;
            EXPECT_NEAR(o.integral, c.exact, tol * std::max(1.0, std::fabs(c.exact)))
                << c.text << " by " << integrate::ruleName(rule);
            EXPECT_GE(o.estimate, std::fabs(o.integral - c.exact)) << c.text;
        }
}

// The error falls by 2^p when n doubles: p = 2 for the trapezoid, 4 for both Simpson rules.
TEST(Rules, ConvergenceOrdersFromNAndTwoN) {
    struct Case {
        Rule rule;
        double order;
    } cases[] = {{Rule::Trapezoid, 2}, {Rule::Simpson13, 4}, {Rule::Simpson38, 4}};
    const double exact = std::exp(2.0) - 1;
    for (const Case& c : cases) {
        const long long n = 24;
        const double e1 = std::fabs(run("exp(x)", {}, 0, 2, n, c.rule).integral - exact);
        const double e2 = std::fabs(run("exp(x)", {}, 0, 2, 2 * n, c.rule).integral - exact);
        EXPECT_NEAR(std::log2(e1 / e2), c.order, 0.05) << integrate::ruleName(c.rule);
    }
}

// Samples near the top of the Double range whose sum passes it while the integral does not.
TEST(Rules, LargeSamplesSumPastTheRangeButNotTheIntegral) {
    for (Rule rule : integrate::kRules) {
        Outcome o = run("a*x", {1.6e308}, 0, 1, 3000, rule);
        ASSERT_EQ(o.kind, Outcome::Value) << integrate::ruleName(rule);
        EXPECT_NEAR(o.integral, 0.8e308, 1e-14 * 0.8e308) << integrate::ruleName(rule);
        EXPECT_TRUE(std::isfinite(o.estimate));
    }
    EXPECT_EQ(run("a+x", {1.6e308}, 0, 2, 6, Rule::Simpson38).kind, Outcome::Overflow);
}

TEST(Rules, ReversedLimitsNegate) {
    for (Rule rule : integrate::kRules) {
        Outcome forward = run("exp(x)*cos(x)", {}, -1, 2, 60, rule);
        Outcome backward = run("exp(x)*cos(x)", {}, 2, -1, 60, rule);
        EXPECT_DOUBLE_EQ(backward.integral, -forward.integral);
        EXPECT_NEAR(backward.estimate, forward.estimate, 1e-9 * forward.estimate);
    }
    Outcome none = run("x", {}, 5, 5, 3, Rule::Simpson38);
    EXPECT_EQ(none.integral, 0);
}

// An end where f is 0/0 is taken as its finite limit; values that grow or wander are refused.
TEST(Rules, EndsWhereFIsUndefined) {
    const double si1 = 0.946083070367183; // the sine integral at 1
    struct Case {
        const char* text;
        double a, b;
        Rule rule;
        long long n;
        Outcome::Kind kind;
        double exact;
        double lowerLimit, upperLimit; // NaN: the end was defined
    } cases[] = {
        {"sin(x)/x", 0, 1, Rule::Simpson38, 3000, Outcome::Value, si1, 1, NAN},
        {"sin(x)/x", 0, 1, Rule::Simpson13, 2000, Outcome::Value, si1, 1, NAN},
        {"sin(x)/x", 1, 0, Rule::Trapezoid, 100000, Outcome::Value, -si1, NAN, 1},
        {"sin(x)/x", -1, 0, Rule::Simpson38, 300, Outcome::Value, si1, NAN, 1},
        {"(x-1)/ln(x)", 1, 2, Rule::Simpson13, 1000, Outcome::Value, NAN, 1, NAN},
        {"x*ln(x)", 0, 1, Rule::Trapezoid, 100000, Outcome::Value, -0.25, 0, NAN},
        {"(1-cos(x))/x^2", 0, 2, Rule::Simpson13, 200, Outcome::Value, NAN, 0.5, NAN},
        {"1/x", 0, 1, Rule::Trapezoid, 10, Outcome::NoLimit, 0, NAN, NAN},
        {"1/x", -1, 0, Rule::Simpson38, 9, Outcome::NoLimit, 0, NAN, NAN},
        {"ln(x)", 0, 1, Rule::Simpson13, 10, Outcome::NoLimit, 0, NAN, NAN},
        {"sin(1/x)", 0, 1, Rule::Simpson13, 10, Outcome::NoLimit, 0, NAN, NAN},
        {"1/(x-1)", 0, 2, Rule::Simpson13, 10, Outcome::Undefined, 0, NAN, NAN},
        {"ln(x)", -1, 1, Rule::Trapezoid, 7, Outcome::Undefined, 0, NAN, NAN},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.text, {}, c.a, c.b, c.n, c.rule);
        ASSERT_EQ(o.kind, c.kind) << c.text << " on [" << c.a << ", " << c.b << "]";
        if (c.kind != Outcome::Value) continue;
        if (!std::isnan(c.exact)) {
            EXPECT_NEAR(o.integral, c.exact, 2e-7) << c.text;
            EXPECT_GE(o.estimate, std::fabs(o.integral - c.exact)) << c.text;
        }
        EXPECT_EQ(o.lower.taken, !std::isnan(c.lowerLimit)) << c.text;
        EXPECT_EQ(o.upper.taken, !std::isnan(c.upperLimit)) << c.text;
        if (o.lower.taken) {
            EXPECT_NEAR(o.lower.value, c.lowerLimit, 1e-9) << c.text;
        }
        if (o.upper.taken) {
            EXPECT_NEAR(o.upper.value, c.upperLimit, 1e-9) << c.text;
        }
    }
    // To the digits shown: the finite limit costs the rule nothing.
    Outcome si = run("sin(x)/x", {}, 0, 1, 3000, Rule::Simpson38);
    EXPECT_EQ(num::doubleText(si.integral), "0.946083070367183");
}

// A pole between the samples leaves every sample finite; the sums would give a number with no
// meaning. Steep functions that stay finite keep their values.
TEST(Rules, PolesBetweenTheSamples) {
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b;
        Outcome::Kind kind;
        double pole;
    } cases[] = {
        {"tan(x)", {}, 0, 3, Outcome::Unbounded, std::numbers::pi / 2},
        {"tan(x)", {}, 3, 0, Outcome::Unbounded, std::numbers::pi / 2},
        {"1/(x-a)^2", {0.35}, 0, 1, Outcome::Unbounded, 0.35},
        {"mod(x-a)^b", {0.35, -0.5}, 0, 1, Outcome::Unbounded, 0.35},
        // Beyond the Double range just right of 0, where the samples of n = 3 do not fall (the
        // others meet 0 itself).
        {"exp(1/x)", {}, -1, 1, Outcome::Undefined, 0},
        {"exp(a*x)", {10}, 0, 3, Outcome::Value, 0},
        {"1/(x+a)", {1e-3}, 0, 1, Outcome::Value, 0},
        {"x^a", {0.5}, 0, 1, Outcome::Value, 0},
    };
    for (Rule rule : integrate::kRules)
        for (const Case& c : cases)
            for (long long n : {3LL, 6LL, 30LL, 3006LL}) {
                if (!integrate::allows(rule, n)) continue;
                const Outcome o = run(c.text, c.k, c.a, c.b, n, rule);
                EXPECT_EQ(o.kind, c.kind)
                    << c.text << " by " << integrate::ruleName(rule) << ", n = " << n;
                if (c.kind == Outcome::Unbounded) {
                    EXPECT_NEAR(o.faultX, c.pole, 1e-12) << c.text;
                }
            }
}

// The estimate against the true error over a battery of smooth, oscillatory, kinked and
// end-singular integrands and counts from coarse to fine: at least the error (honest) and not
// wildly above it, in nine runs of ten or better.
TEST(Rules, ErrorEstimateIsHonest) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* text;
        std::vector<double> k;
        double a, b, exact;
    } cases[] = {
        {"exp(x)", {}, 0, 1, std::numbers::e - 1},
        {"x*exp(x)", {}, 0, 1, 1},
        {"1/(1+x^2)", {}, 0, 4, std::atan(4.0)},
        {"sin(x)", {}, 0, pi, 2},
        {"cos(a*x)", {10}, 0, 1, std::sin(10.0) / 10},
        {"sin(x)^2", {}, 0, 3 * pi + 1, (3 * pi + 1) / 2 - std::sin(2 * (3 * pi + 1)) / 4},
        {"ln(x)", {}, 1, 2, 2 * std::log(2.0) - 1},
        {"exp(-x^2)", {}, 0, 2, std::sqrt(pi) / 2 * std::erf(2.0)},
        {"x^a", {0.5}, 0, 1, 2.0 / 3},
        {"x^a", {1.5}, 0, 1, 0.4},
        {"mod(x-a)", {1.0 / 3}, 0, 1, 5.0 / 18},
        {"1/(a+x)", {1e-2}, 0, 1, std::log(101.0)},
        {"exp(a*x)", {-5}, 0, 3, (1 - std::exp(-15.0)) / 5},
    };
    int runs = 0, honest = 0, modest = 0;
    for (Rule rule : integrate::kRules)
        for (const Case& c : cases) {
            for (long long n : {10LL, 12LL, 99LL, 120LL, 1200LL, 1000000LL}) {
                if (!integrate::allows(rule, n)) continue;
                Outcome o = run(c.text, c.k, c.a, c.b, n, rule);
                ASSERT_EQ(o.kind, Outcome::Value) << c.text;
                ASSERT_FALSE(std::isnan(o.estimate));
                const double error = std::fabs(o.integral - c.exact);
                // The exact value itself is only known to the last unit.
                const double floor = 2.3e-16 * std::fabs(c.exact);
                ++runs;
                if (o.estimate + floor >= error) ++honest;
                if (o.estimate <= 100 * (error + floor))
                    ++modest;
                else
                    std::printf("  wide: %s by %s, n = %lld: error %.2g, estimate %.2g\n", c.text,
                                std::string(integrate::ruleName(rule)).c_str(), n, error,
                                o.estimate);
                if (o.estimate + floor < error)
                    std::printf("  short: %s by %s, n = %lld: error %.2g, estimate %.2g\n", c.text,
                                std::string(integrate::ruleName(rule)).c_str(), n, error,
                                o.estimate);
            }
        }
    std::printf("estimate at least the error in %d of %d runs, within 100 times in %d\n", honest,
                runs, modest);
    EXPECT_GE(honest, runs * 9 / 10);
    EXPECT_GE(modest, runs * 9 / 10);
}

TEST(Answer, ResultBoxTexts) {
    Outcome o = run("x^2", {}, 0, 1, 6, Rule::Simpson38);
    const std::string text = integrate::resultText(o, Rule::Simpson38, 6);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Integral = 0.333333333333333 (n = 6, estimated error " +
                  expr::roughText(o.estimate) + ")");
    EXPECT_NE(text.find("\nCompare: trapezoidal rule 0.337962962962963; Simpson's 1/3 rule "
                        "0.333333333333333"),
              std::string::npos)
        << text;

    Outcome odd = run("x", {}, 0, 1, 5, Rule::Trapezoid);
    EXPECT_EQ(integrate::resultText(odd, Rule::Trapezoid, 5),
              "Integral = 0.5 (n = 5, estimated error " + expr::roughText(odd.estimate) +
                  ")\nCompare: Simpson's 1/3 rule needs an even n; Simpson's 3/8 rule needs n a "
                  "multiple of 3");

    Outcome one = run("x", {}, 0, 1, 1, Rule::Trapezoid);
    EXPECT_EQ(integrate::resultText(one, Rule::Trapezoid, 1).substr(0, 63),
              "Integral = 0.5 (n = 1, too few intervals for an error estimate)");

    Outcome si = run("sin(x)/x", {}, 0, 1, 300, Rule::Simpson38);
    EXPECT_NE(
        integrate::resultText(si, Rule::Simpson38, 300).find("\n(f at 0 taken as its limit 1)\n"),
        std::string::npos);
    Outcome both = run("sin(x)/x+sin(x-1)/(x-1)", {}, 0, 1, 30, Rule::Trapezoid);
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
        EXPECT_EQ(integrate::countRefusal(c.rule, c.n), c.refusal)
            << integrate::ruleName(c.rule) << " n=" << c.n;
}

} // namespace
