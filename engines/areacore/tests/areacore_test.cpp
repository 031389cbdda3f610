#include "common/numrules.h"
#include "engines/areacore/simpson.h"
#include "expr/tests/engine_runner.h"

#include <cmath>
#include <gtest/gtest.h>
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

TEST(Simpson, ErrorEstimateForACountWhoseHalfIsOdd) {
    // Simpson's error on x^4 is exactly proportional to h^4, so the estimate is the error.
    simpson::Outcome o = simpson::integrate(program("x^4"), 0, 1, 2);
    EXPECT_NEAR(o.integral - 0.2, o.estimate, 1e-15);
    simpson::Outcome q = simpson::integrate(program("x^4"), 0, 1, 4);
    EXPECT_NEAR(q.integral - 0.2, q.estimate, 1e-15);
}

TEST(AreacoreEngine, Answers) {
    struct Case {
        const char* label;
        std::string file;
        std::string answer;
    } cases[] = {
        {"the example", crlf({"a*x^2", "3", "0", "1", "4"}),
         "Integral = 1 (n = 4, estimated error 0)"},
        {"a third", crlf({"x^2", "0", "1", "4"}),
         "Integral = 0.333333333333333 (n = 4, estimated error 0)"},
        {"half count odd", crlf({"x^4", "0", "1", "2"}),
         "Integral = 0.208333333333333 (n = 2, estimated error 0.0083)"},
        {"whole count written with a point", crlf({"x^2", "0", "1", "4.0"}),
         "Integral = 0.333333333333333 (n = 4, estimated error 0)"},
        {"LF line ends", "x^2\n0\n1\n4\n",
         "Integral = 0.333333333333333 (n = 4, estimated error 0)"},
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
         "Integral = 6 (n = 2, estimated error 0)"},
        {"undefined inside", crlf({"1/x", "-1", "1", "4"}),
         "f(x) is undefined at x = 0 between the limits: division by zero"},
        {"undefined at a midpoint of the estimate", crlf({"1/(4x-1)", "0", "1", "2"}),
         "f(x) is undefined at x = 0.25 between the limits: division by zero"},
        {"ln of a negative", crlf({"ln(x)", "-1", "1", "2"}),
         "f(x) is undefined at x = -1 between the limits: ln of a number that is not positive"},
        {"parse error", crlf({"sin", "0", "1", "2"}),
         "Error in f(x) = sin at position 4: expected x, a digit, a constant, a function or '(' "
         "after 'sin', found the end"},
        {"beyond the Double range", crlf({"a", "1E308", "0", "1E308", "2"}),
         "The integral is beyond the Double range"},
        // The sums of the samples pass the Double range; the integrals do not.
        {"large constant over a unit width", crlf({"a", "1E307", "0", "1", "100"}),
         "Integral = 1E+307 (n = 100, estimated error 0)"},
        {"large constant, two intervals", crlf({"a", "1E308", "0", "1", "2"}),
         "Integral = 1E+308 (n = 2, estimated error 0)"},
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
