#include "common/numrules.h"
#include "expr/tests/engine_runner.h"
#include "integrate/simpson.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <regex>

namespace {

using enginetest::crlf;
using enginetest::field;
using enginetest::Folder;

const std::string engine = AREACORE_PATH;

std::string answerFor(const std::string& file) {
    Folder folder;
    folder.write("AREATHIRD.txt", file);
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(folder.entries(), 2u) << "only the exchange file and the result stay";
    return field(folder.read("AREATHIRDres.txt"));
}

expr::Program program(const std::string& text, std::vector<double> constants = {}) {
    expr::CompileResult c = expr::compile(text, expr::RemovalOrder::Simpson, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

TEST(Simpson, IntegralsAgainstExactValues) {
    struct Case {
        const char* text;
        std::vector<double> constants;
        double lower, upper;
        long long n;
        double exact;
        double tolerance; // relative
    } cases[] = {
        {"a*x^2", {3}, 0, 1, 4, 1, 0},
        {"a*x^2", {3}, 1, 0, 2, -1, 0},
        {"x^3", {}, -1, 3, 2, 20, 1e-15},
        {"sinx", {}, 0, 1, 1000, 1 - std::cos(1.0), 1e-13},
        {"exp(x)", {}, 0, 1, 1000, std::exp(1.0) - 1, 1e-13},
        {"1/x", {}, 1, 2, 1000, std::log(2.0), 1e-13},
        {"1/x", {}, 1, 2, 1000000, std::log(2.0), 2.3e-16},
        {"x", {}, 5, 5, 2, 0, 0},
    };
    for (const Case& c : cases) {
        simpson::Outcome o =
            simpson::integrate(program(c.text, c.constants), c.lower, c.upper, c.n);
        ASSERT_EQ(o.kind, simpson::Outcome::Value) << c.text;
        EXPECT_NEAR(o.integral, c.exact, c.tolerance * std::fabs(c.exact)) << c.text;
        // The estimate from the half or double count follows the true error.
        double error = std::fabs(o.integral - c.exact);
        EXPECT_LE(error, 2 * o.estimate + 4e-16 * std::fabs(c.exact)) << c.text;
    }
}

// A battery of integrals with known values from the literature's standard test sets: smooth,
// peaked, oscillatory, with end-point behaviour (sqrt(x), sqrt(1-x^2), a kink) and with ends where
// f is undefined but has a limit. At n = 10, 100, 1000 and 10^6 the estimate must be at least the
// true error in at least 90 % of the runs and never more than 100 times it, the true error
// counted as at least half an ulp of the value (the rounding no Double answer avoids).
TEST(Simpson, ErrorEstimateIsHonestOnABattery) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<double> constants;
        double lower, upper;
        long double exact;
    } cases[] = {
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
        {"2/(2+sin(10 pi x))",
         "2/(2+sin(a*x))",
         {31.41592653589793},
         0.0,
         1.0,
         1.15470053837925153504879L},
        {"1/(1+x)", "1/(1+x)", {}, 0.0, 1.0, 0.6931471805599453094172321L},
        {"1/(1+e^x)", "1/(1+exp(x))", {}, 0.0, 1.0, 0.3798854930417224753682366L},
        {"x/(e^x-1), limit at 0", "x/(exp(x)-1)", {}, 0.0, 1.0, 0.7775046341122482764175865L},
        {"sin(50 pi x)/(pi x)",
         "sin(a*x)/(b*x)",
         {157.07963267948966, 3.141592653589793},
         0.1,
         1.0,
         -0.0221334236882266917071985L},
        {"sqrt(50) e^(-50 pi x^2)",
         "a*exp(-b*x^2)",
         {7.0710678118654755, 157.07963267948966},
         0.0,
         10.0,
         0.5000000000000000169149094L},
        {"25 e^(-25x)", "a*exp(-a*x)", {25, 25}, 0.0, 10.0, 1.0L},
        {"50/(pi(2500x^2+1))",
         "a/(p*(b*x^2+1))",
         {50, 3.141592653589793, 2500},
         0.0,
         10.0,
         0.4993633810764567641022912L},
        {"cos(cos x + 3 sin x + ...)",
         "cos(cos(x)+3sin(x)+2cos(2x)+3sin(2x)+3cos(3x))",
         {},
         0.0,
         3.141592653589793,
         0.8386763426944296655058438L},
        {"1/(x^2+1.005)", "1/(x^2+a)", {1.005}, -1.0, 1.0, 1.564396444069049908937862L},
        {"sqrt(x) ln x, limit at 0", "x^a*ln(x)", {0.5}, 0.0, 1.0, -0.4444444444444444444444444L},
        {"x ln(1+x)", "x*ln(1+x)", {}, 0.0, 1.0, 0.25L},
        {"e^x cos x", "exp(x)*cos(x)", {}, 0.0, 1.5707963267948966, 1.905238690482675827736518L},
        {"sqrt(1-x^2)", "(1-x^2)^a", {0.5}, 0.0, 1.0, 0.7853981633974483096156608L},
        {"sin(x)/x, limit at 0", "sin(x)/x", {}, 0.0, 1.0, 0.9460830703671830149413533L},
        {"|x - 1/pi|, a kink",
         "mod(x-a)",
         {0.3183098861837907},
         0.0,
         1.0,
         0.2830112974585470927552699L},
        {"e^(-x^2)", "exp(-x^2)", {}, -2.0, 2.0, 1.764162781524843359934962L},
    };
    const long long counts[] = {10, 100, 1000, 1000000};
    int runs = 0, honest = 0;
    double worst = 0;
    for (const Case& c : cases) {
        expr::Program p = program(c.text, c.constants);
        for (long long n : counts) {
            simpson::Outcome o = simpson::integrate(p, c.lower, c.upper, n);
            ASSERT_EQ(o.kind, simpson::Outcome::Value) << c.label << " n = " << n;
            const double exact = static_cast<double>(c.exact);
            const double halfUlp =
                (std::nextafter(std::fabs(exact), INFINITY) - std::fabs(exact)) / 2;
            const double error =
                static_cast<double>(std::fabs(static_cast<long double>(o.integral) - c.exact));
            const double ratio = o.estimate / std::max(error, halfUlp);
            ++runs;
            if (o.estimate >= error) ++honest;
            worst = std::max(worst, ratio);
            std::printf("%-28s n = %-7lld error %-9.2g estimate %-9.2g ratio %-9.3g%s\n", c.label,
                        n, error, o.estimate, ratio,
                        o.estimate >= error ? "" : "  below the error");
            EXPECT_LE(ratio, 100) << c.label << " n = " << n;
        }
    }
    std::printf("estimate at least the error in %d of %d runs (%.0f %%); largest ratio %.3g\n",
                honest, runs, 100.0 * honest / runs, worst);
    EXPECT_GE(honest * 10, runs * 9);
}

TEST(Simpson, CompensatedSumKeepsTwoUlpsOverManyPoints) {
    // The rule's own error is about 1e-26 here, so what remains is rounding.
    const double exact = (std::exp(2.0) * (std::sin(2.0) - std::cos(2.0)) -
                          std::exp(1.0) * (std::sin(1.0) - std::cos(1.0))) /
                         2;
    simpson::Outcome o = simpson::integrate(program("sin(x)*exp(x)"), 1, 2, 1000000);
    ASSERT_EQ(o.kind, simpson::Outcome::Value);
    double ulp = std::nextafter(exact, INFINITY) - exact;
    EXPECT_LE(std::fabs(o.integral - exact), 2 * ulp) << o.integral << " vs " << exact;
}

// The points and the sums run four lanes to a register where the processor has AVX2, two
// otherwise; both do the same operations on each lane, so every figure is the same to the bit.
TEST(Simpson, WiderRegistersGiveTheSameBits) {
    struct Case {
        const char* text;
        double lower, upper;
        long long n;
    } cases[] = {{"sin(x)*exp(x)", 1, 2, 1000000},
                 {"1/x", 1, 2, 1002},
                 {"x^(1/2)", 0, 1, 5000},
                 {"x^3-2*x", -3, 1, 14},
                 {"sinx/x", 0, 7, 99998}};
    for (const Case& c : cases) {
        const expr::Program f = program(c.text);
        simpson::setPlainBlocks(true);
        const simpson::Outcome plain = simpson::integrate(f, c.lower, c.upper, c.n);
        simpson::setPlainBlocks(false);
        const simpson::Outcome best = simpson::integrate(f, c.lower, c.upper, c.n);
        ASSERT_EQ(plain.kind, simpson::Outcome::Value) << c.text;
        EXPECT_EQ(best.kind, plain.kind) << c.text;
        for (auto [a, b] :
             {std::pair{plain.integral, best.integral}, std::pair{plain.estimate, best.estimate},
              std::pair{plain.truncation, best.truncation},
              std::pair{plain.rounding, best.rounding}})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
                << c.text << ": " << a << " against " << b;
    }
}

TEST(Simpson, ErrorEstimateFromTheRulesOwnSamples) {
    // Simpson's error on x^4 is exactly proportional to h^4, so every count's estimate is a
    // steady multiple of the error: the safety factor (with the share of the left-out intervals
    // where n/2 is odd); for two intervals the trapezoid pair, far above.
    struct Case {
        long long n;
        double low, high; // estimate / error
    } cases[] = {{2, 1, 100}, {4, 3, 4},  {6, 1, 10}, {8, 3, 4},
                 {10, 1, 10}, {12, 3, 4}, {16, 3, 4}};
    for (const Case& c : cases) {
        simpson::Outcome o = simpson::integrate(program("x^4"), 0, 1, c.n);
        ASSERT_EQ(o.kind, simpson::Outcome::Value);
        const double ratio = o.estimate / (o.integral - 0.2);
        EXPECT_GE(ratio, c.low) << "n = " << c.n;
        EXPECT_LE(ratio, c.high) << "n = " << c.n;
    }
    // The rule's samples only: a removable singularity at 0.25, between the samples of n = 2, is
    // no longer met by the estimate (which once sampled the midpoints of a 2n rule).
    simpson::Outcome o = simpson::integrate(program("sin(x-a)/(x-b)", {0.25, 0.25}), 0, 1, 2);
    EXPECT_EQ(o.kind, simpson::Outcome::Value);
    // The rounding bound of the sums: x^2 with 1000 intervals is exact to the rule, not to the
    // last digit.
    simpson::Outcome q = simpson::integrate(program("x^2"), 0, 1, 1000);
    EXPECT_GE(q.estimate, 1e-17);
    EXPECT_LE(q.estimate, 1e-15);
}

// A pole between the samples leaves every sample finite; steep functions that stay finite keep
// their values.
TEST(Simpson, PolesBetweenTheSamples) {
    struct Case {
        const char* text;
        std::vector<double> constants;
        double lower, upper;
        double pole; // NaN: a value is expected
    } cases[] = {
        {"tan(x)", {}, 0, 3, std::numbers::pi / 2},
        {"tan(x)", {}, 3, 0, std::numbers::pi / 2},
        {"1/(4x-1)", {}, 0, 1, 0.25},
        {"1/(x-a)^2", {0.35}, 0, 1, 0.35},
        {"exp(a*x)", {10}, 0, 3, NAN},
        {"1/(x+a)", {1e-3}, 0, 1, NAN},
        {"x^a", {0.5}, 0, 1, NAN},
        {"sin(x-a)/(x-b)", {0.35, 0.35}, 0, 1, NAN},
    };
    for (const Case& c : cases)
        for (long long n : {2LL, 6LL, 30LL, 3006LL}) {
            const simpson::Outcome o =
                simpson::integrate(program(c.text, c.constants), c.lower, c.upper, n);
            if (std::isnan(c.pole)) {
                EXPECT_EQ(o.kind, simpson::Outcome::Value) << c.text << ", n = " << n;
                continue;
            }
            EXPECT_EQ(o.kind, simpson::Outcome::Unbounded) << c.text << ", n = " << n;
            EXPECT_NEAR(o.faultX, c.pole, 1e-12) << c.text << ", n = " << n;
        }
}

TEST(Simpson, OneSidedLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* text;
        double end, inside, limit; // NaN: none
    } cases[] = {
        {"sin(x)/x", 0, 1, 1},       {"x/(exp(x)-1)", 0, 1, 1}, {"(1-cos(x))/x^2", 0, -1, 0.5},
        {"x*ln(x)", 0, 1, 0},        {"x^a*ln(x)", 0, 1, 0},    {"1/x", 0, 1, nan},
        {"ln(x)", 0, 1, nan},        {"x^b", 0, 1, nan},        {"sin(1/x)", 0, 1, nan},
        {"sin(x-a)/(x-a)", 2, 3, 1},
    };
    for (const Case& c : cases) {
        expr::Program p =
            program(c.text, c.text == std::string("x^a*ln(x)")        ? std::vector<double>{0.5}
                            : c.text == std::string("x^b")            ? std::vector<double>{-0.5}
                            : c.text == std::string("sin(x-a)/(x-a)") ? std::vector<double>{2, 2}
                                                                      : std::vector<double>{});
        const double got = simpson::oneSidedLimit(p, c.end, c.inside);
        if (std::isnan(c.limit))
            EXPECT_TRUE(std::isnan(got)) << c.text << " gave " << got;
        else
            EXPECT_EQ(got, c.limit) << c.text;
    }
}

TEST(AreacoreEngine, Answers) {
    struct Case {
        const char* label;
        std::string file;
        std::string answer;
    } cases[] = {
        {"the example", crlf({"a*x^2", "3", "0", "1", "4"}),
         "Integral = 1 (n = 4, estimated error 3.3E-16)"},
        {"a third", crlf({"x^2", "0", "1", "4"}),
         "Integral = 0.333333333333333 (n = 4, estimated error 1.1E-16)"},
        {"half count odd", crlf({"x^4", "0", "1", "2"}),
         "Integral = 0.208333333333333 (n = 2, estimated error 0.073, but the samples vary so "
         "wildly "
         "that the estimate means little)"},
        {"whole count written with a point", crlf({"x^2", "0", "1", "4.0"}),
         "Integral = 0.333333333333333 (n = 4, estimated error 1.1E-16)"},
        {"LF line ends", "x^2\n0\n1\n4\n",
         "Integral = 0.333333333333333 (n = 4, estimated error 1.1E-16)"},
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
        {"constants in Simpson order", crlf({"mexpod", "2", "0", "3", "0", "1", "2"}),
         "Integral = 6 (n = 2, estimated error 2E-15)"},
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
         "Integral = 5343243828797.48 (n = 2, estimated error 2700000000000, but the samples vary "
         "so wildly that the estimate means little)"},
        {"a removable singularity between the samples",
         crlf({"sin(x-a)/(x-b)", "0.25", "0.25", "0", "1", "2"}),
         "Integral = 0.976155144186929 (n = 2, estimated error 0.024)"},
        {"the rounding bound of the sum", crlf({"x^2", "0", "1", "1000"}),
         "Integral = 0.333333333333333 (n = 1000, estimated error 1.1E-16)"},
        {"an end where f has a finite limit", crlf({"sin(x)/x", "0", "1", "4"}),
         "Integral = 0.946086933951794 (n = 4, estimated error 0.000014) (f at 0 taken as its "
         "limit 1)"},
        {"an end where f has a finite limit, upper", crlf({"(1-cos(x))/x^2", "-1", "0", "8"}),
         "Integral = 0.48638541757398 (n = 8, estimated error 1.5E-07) (f at 0 taken as its limit "
         "0.5)"},
        {"an end where f grows without bound", crlf({"1/x", "0", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: division by zero"},
        {"an end where ln grows without bound", crlf({"ln(x)", "0", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: ln of a number that is not positive"},
        {"ln of a negative", crlf({"ln(x)", "-1", "1", "2"}),
         "f(x) is undefined at x = -1 between the limits: ln of a number that is not positive"},
        {"parse error", crlf({"sin", "0", "1", "2"}),
         "Error in f(x) = sin at position 4: expected x, a digit, a constant, a function or '(' "
         "after 'sin', found the end"},
        {"beyond the Double range", crlf({"a", "1E308", "0", "1E308", "2"}),
         "The integral is beyond the Double range"},
        // The sums of the samples pass the Double range; the integrals do not.
        {"large constant over a unit width", crlf({"a", "1E307", "0", "1", "100"}),
         "Integral = 1E+307 (n = 100, estimated error 3.3E+291)"},
        {"large constant, two intervals", crlf({"a", "1E308", "0", "1", "2"}),
         "Integral = 1E+308 (n = 2, estimated error 3.3E+292)"},
        {"equal limits at the top of the range", crlf({"x", "1.7E308", "1.7E308", "2"}),
         "Integral = 0 (n = 2, estimated error 0)"},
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
        {"a*x^2", crlf({"a*x^2", "6", "-1", "2", "10"}), 18},
    };
    for (const Case& c : cases) {
        std::string text = answerFor(c.file);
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
