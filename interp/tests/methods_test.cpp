// Every interpolation method against labelled data sets: the displayed text, or the refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/failure.h"
#include "interp/divided.h"
#include "interp/lagrange.h"
#include "interp/stepdiff.h"
#include "interp/taildiff.h"

namespace {

using namespace interp;

struct Case {
    const char* label;
    std::vector<double> x, y;
    double at;
    std::string expected; // the shown value, or the refusal's text
};

// What the window would show: the refusal's text (always a "Range Error" information box)
// or the interpolated value.
std::string play(const Method& m, const Case& c) {
    const Outcome out = run(m, DataSet{c.x, c.y}, c.at);
    if (out.refusal) {
        EXPECT_EQ(out.refusal->title, "Range Error") << c.label;
        EXPECT_EQ(out.refusal->style, 64) << c.label;
        return out.refusal->text;
    }
    return out.shown;
}

void runTable(const Method& m, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(play(m, c), c.expected) << c.label;
}

std::vector<double> range(int from, int to) {
    std::vector<double> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}
std::vector<double> cubes(const std::vector<double>& x) {
    std::vector<double> v;
    for (double t : x)
        v.push_back(t * t * t);
    return v;
}

const std::vector<double> X4{1, 2, 3, 4}, Y4{1, 8, 27, 64};
const std::vector<double> XU{1, 2, 4, 7}, YU{1, 8, 64, 343};

TEST(Factorial, HoldsUpTo20Factorial) {
    const struct {
        int k;
        long long expected;
    } cases[] = {{0, 1},
                 {1, 1},
                 {5, 120},
                 {12, 479001600},
                 {13, 6227020800},
                 {14, 87178291200},
                 {20, 2432902008176640000}};
    for (auto c : cases)
        EXPECT_EQ(Factorial(static_cast<std::int16_t>(c.k)), c.expected) << c.k;
    for (int k : {21, -1})
        try {
            Factorial(static_cast<std::int16_t>(k));
            ADD_FAILURE() << k << " gave no failure";
        } catch (const common::RuntimeFailure& f) {
            EXPECT_EQ(f.code(), common::FailureCode::Overflow) << k;
        }
}

enum class Spacing { Passes, Refused, Overflow };

// The spacing test as the window meets it: a refusal, a failure, or on to the x box.
Spacing spacing(std::optional<Refusal> (*check)(const DataSet&), const std::vector<double>& x) {
    try {
        const auto r = check(DataSet{x, std::vector<double>(x.size(), 0.0)});
        if (!r) return Spacing::Passes;
        EXPECT_EQ(r->text, kNotEquidistantMessage);
        EXPECT_EQ(r->title, "Range Error");
        EXPECT_EQ(r->style, 64);
        return Spacing::Refused;
    } catch (const common::RuntimeFailure& f) {
        EXPECT_EQ(f.code(), common::FailureCode::Overflow);
        return Spacing::Overflow;
    }
}

TEST(Equidistance, StepsEqualWithinTheirMagnitude) {
    using enum Spacing;
    const struct {
        const char* label;
        std::vector<double> x;
        Spacing expected;
    } cases[] = {
        {"whole steps", {1, 2, 3}, Passes},
        {"halves", {0, 0.5, 1}, Passes},
        {"tenths, which a Single cannot hold", {0, 0.1, 0.2}, Passes},
        {"tenths over many points", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, Passes},
        {"a step off by 1E-10 of itself", {0, 1, 2.0000000001}, Passes},
        {"a step off by 1E-5 of itself", {0, 1, 2.00001}, Refused},
        {"uneven", {1, 2, 4, 7}, Refused},
        {"descending", {4, 3, 2, 1}, Passes},
        // The second step equals the first one's Single rounding: accepted as it always was.
        {"second step the Single of the first", {-0.1, 0, 0.100000001490116119384765625}, Passes},
        // The step is stored as a Single before anything else is looked at.
        {"steps beyond the Single range", {0, 1e39, 2e39}, Overflow},
        {"two points a step beyond the Single range", {0, 1e39}, Overflow},
        // Steps the Single holds as 0 or as a subnormal divide by nothing or by a remnant.
        {"steps that a Single holds as 0", {1e-46, 2e-46, 3e-46}, Refused},
        {"subnormal Single steps", {1e-40, 2e-40, 3e-40}, Refused},
        {"two points a subnormal step apart", {0, 1e-40}, Refused},
        {"the smallest normal Single step", {0, 1.1754943508222875e-38}, Passes},
        {"two points", {1, 5}, Passes},
        {"one point", {3}, Passes},
        {"two equal points", {2, 2}, Refused},
        {"all equal", {1, 1, 1}, Refused},
        {"equal later", {1, 2, 2}, Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(spacing(&checkEquidistant, c.x), c.expected) << "forward";
        EXPECT_EQ(spacing(&checkEquidistantFromEnd, c.x), c.expected) << "backward";
    }
}

TEST(Stepdiff, ForwardSeries) {
    const auto x15 = range(1, 15);
    const auto x12 = range(1, 12);
    const auto x14 = range(1, 14);
    runTable(
        STEPDIFF,
        {
            {"cubes, row 0", X4, Y4, 1.4, "2.744"},
            {"cubes, halfway starts at row 1", X4, Y4, 1.5, "5.25"},
            {"cubes, at x(m)", X4, Y4, 3, "27"},
            {"cubes, above x(m)", X4, Y4, 3.1, kStartNeighbourhoodMessage},
            {"cubes, below one step under x(0)", X4, Y4, -0.5, kOutOfRangeMessage},
            {"cubes, one step under x(0)", X4, Y4, 0, "0"},
            {"cubes, at x(0)", X4, Y4, 1, "1"},
            {"five points, at x(m)", range(1, 5), cubes(range(1, 5)), 3, "27"},
            {"five points, above x(m)", range(1, 5), cubes(range(1, 5)), 3.01,
             kStartNeighbourhoodMessage},
            {"five points, one step under", range(1, 5), cubes(range(1, 5)), 0, "0"},
            {"five points, under one step under", range(1, 5), cubes(range(1, 5)), -0.01,
             kOutOfRangeMessage},
            {"six points, m is 2", range(1, 6), cubes(range(1, 6)), 3, "27"},
            {"six points, above x(2)", range(1, 6), cubes(range(1, 6)), 3.5,
             kStartNeighbourhoodMessage},
            {"two points, one step under", {1, 2}, {3, 5}, 0, "1"},
            {"two points, at x(0)", {1, 2}, {3, 5}, 1, "3"},
            {"two points, above x(0)", {1, 2}, {3, 5}, 1.5, kStartNeighbourhoodMessage},
            {"two points, below", {1, 2}, {3, 5}, -0.01, kOutOfRangeMessage},
            // The step is a Single: a tenth is 0.100000001490116, and double text shows it.
            {"tenths, a line", {0, 0.1, 0.2}, {0, 1, 2}, 0.05, "0.50000000745058"},
            {"tenths, a parabola", {0, 0.1, 0.2}, {0, 0.01, 0.04}, 0.04, "0.00159999995231629"},
            {"tenths, halfway starts at row 1",
             {0, 0.1, 0.2},
             {0, 0.01, 0.04},
             0.05,
             "-0.00499999977648258"},
            {"two points, a tenth step", {0, 0.1}, {0, 1}, -0.05, "-0.49999999254942"},
            // x(0) + h is -0.100000001490116: this x, below one Double step, still passes.
            {"two points, just under a Double tenth",
             {0, 0.1},
             {0, 1},
             -0.1000000001,
             "-0.999999986098839"},
            {"two points, under the Single tenth",
             {0, 0.1},
             {0, 1},
             -0.1000000015,
             kOutOfRangeMessage},
            {"tenths, uneven", {0, 0.1, 0.25}, {0, 1, 2}, 0.05, kNotEquidistantMessage},
            {"uneven", XU, YU, 1.4, kNotEquidistantMessage},
            {"zero step", {1, 1, 1}, {1, 2, 3}, 1, kNotEquidistantMessage},
            {"descending, below x(0) plus step", {4, 3, 2, 1}, Y4, 2.5, kOutOfRangeMessage},
            {"descending, above", {4, 3, 2, 1}, Y4, 6, kStartNeighbourhoodMessage},
            // One point: only its own x is answered, whatever its sign.
            {"one point, at it", {2}, {7}, 2, "7"},
            {"one point, below it", {2}, {7}, 1.9, kOutOfRangeMessage},
            {"one point, above it", {2}, {7}, 2.1, kStartNeighbourhoodMessage},
            {"one point at 5, at it", {5}, {7}, 5, "7"},
            {"one point at -2, below it", {-2}, {7}, -3, kOutOfRangeMessage},
            {"steps a Single holds as 0",
             {1e-46, 2e-46, 3e-46},
             {1, 2, 3},
             1e-46,
             kNotEquidistantMessage},
            {"subnormal Single steps",
             {1e-40, 2e-40, 3e-40},
             {1, 2, 3},
             1.5e-40,
             kNotEquidistantMessage},
            // Twelve or more points compute: the series ends with the last difference.
            {"12 points, row 0", x12, cubes(x12), 1.2, "1.728"},
            {"14 points, row 0 needs 13!", x14, cubes(x14), 1.2, "1.728"},
            {"15 points, row 0 needs 14!", x15, cubes(x15), 1.2, "1.728"},
            {"15 points, row 1", x15, cubes(x15), 1.5, "3.375"},
            {"15 points, at x(7)", x15, cubes(x15), 8, "512"},
            {"15 points, above x(7)", x15, cubes(x15), 8.5, kStartNeighbourhoodMessage},
            {"11 points, row 1", range(0, 10), cubes(range(0, 10)), 0.5, "0.125"},
            {"11 points, row 0", range(1, 11), cubes(range(1, 11)), 1.2, "1.728"},
        });
}

TEST(Stepdiff, OverflowIsAFailure) {
    const struct {
        const char* label;
        std::vector<double> x, y;
        double at;
    } cases[] = {
        {"a difference beyond the Double range", {1, 2}, {-1.7e308, 1.7e308}, 0.5},
        // Equidistant in Double, but the step does not fit the Single that holds it.
        {"a step beyond the Single range", {0, 1e39, 2e39}, {0, 1, 2}, 0},
    };
    for (const auto& c : cases)
        try {
            run(STEPDIFF, DataSet{c.x, c.y}, c.at);
            ADD_FAILURE() << c.label << " gave no failure";
        } catch (const common::RuntimeFailure& f) {
            EXPECT_EQ(f.code(), common::FailureCode::Overflow) << c.label;
        }
}

TEST(Taildiff, BackwardSeries) {
    const auto x15 = range(1, 15);
    runTable(TAILDIFF,
             {
                 {"cubes, near the end", X4, Y4, 3.6, "46.656"},
                 {"cubes, at the end", X4, Y4, 4, "64"},
                 {"cubes, one step over the end", X4, Y4, 5, "125"},
                 {"cubes, beyond one step over", X4, Y4, 5.01, kOutOfRangeMessage},
                 {"cubes, halfway before the end starts at row 2", X4, Y4, 3.5, "41"},
                 {"cubes, at x(n - 1 - m)", X4, Y4, 2, "8"},
                 {"cubes, below x(n - 1 - m)", X4, Y4, 1.99, kEndNeighbourhoodMessage},
                 {"five points, at x(2)", range(1, 5), cubes(range(1, 5)), 3, "27"},
                 {"five points, below x(2)", range(1, 5), cubes(range(1, 5)), 2.99,
                  kEndNeighbourhoodMessage},
                 {"two points, one step over", {1, 2}, {3, 5}, 3, "7"},
                 {"two points, below x(1)", {1, 2}, {3, 5}, 1.5, kEndNeighbourhoodMessage},
                 {"tenths, a line (the step a Single)",
                  {0, 0.1, 0.2},
                  {0, 1, 2},
                  0.15,
                  "1.49999999254942"},
                 // x(n - 1) + a is 0.200000001490116: above a Double step, passes.
                 {"two points, just over a Double tenth",
                  {0, 0.1},
                  {0, 1},
                  0.2000000001,
                  "1.99999998609884"},
                 {"uneven", XU, YU, 6, kNotEquidistantMessage},
                 {"zero step", {1, 2, 2}, {1, 2, 3}, 2, kNotEquidistantMessage},
                 {"descending, above", {4, 3, 2, 1}, Y4, 2, kOutOfRangeMessage},
                 {"descending, below", {4, 3, 2, 1}, Y4, -5, kEndNeighbourhoodMessage},
                 {"one point, at it", {2}, {7}, 2, "7"},
                 {"one point, above it", {2}, {7}, 2.1, kOutOfRangeMessage},
                 {"one point, below it", {2}, {7}, 1.9, kEndNeighbourhoodMessage},
                 {"one point at -2, at it", {-2}, {7}, -2, "7"},
                 {"subnormal Single steps",
                  {1e-40, 2e-40, 3e-40},
                  {1, 2, 3},
                  2.5e-40,
                  kNotEquidistantMessage},
                 {"15 points, last row needs 14!", x15, cubes(x15), 14.8, "3241.792"},
                 {"15 points, halfway", x15, cubes(x15), 14.5, "3048.625"},
                 {"15 points, at x(7)", x15, cubes(x15), 8, "512"},
                 {"15 points, below x(7)", x15, cubes(x15), 7.5, kEndNeighbourhoodMessage},
             });
}

TEST(Divided, DividedDifferenceSeries) {
    runTable(DIVIDED,
             {
                 {"uneven cubes, row 0", XU, YU, 1.4, "2.744"},
                 {"uneven cubes, halfway starts at row 2", XU, YU, 3, "-29"},
                 {"uneven cubes, row 2", XU, YU, 5, "157"},
                 {"uneven cubes, below the first x", XU, YU, 0, "0"},
                 {"even cubes", X4, Y4, 2.5, "8.5"},
                 // The search stops at row n - 2: the last two points still make a line.
                 {"beyond the last midpoint", XU, YU, 6, "250"},
                 {"far beyond the data", XU, YU, 100, "8992"},
                 {"at the last x", XU, YU, 7, "343"},
                 // Out of order: no search, the polynomial through every point.
                 // Larger terms of the series show the Single sums in the seventh digit.
                 {"descending, row 0", {7, 4, 2, 1}, {343, 64, 8, 1}, 1.4, "2.744011"},
                 {"descending, inside", {7, 4, 2, 1}, {343, 64, 8, 1}, 3, "27"},
                 {"shuffled", {7, 1, 4, 2}, {343, 1, 64, 8}, 5, "125"},
                 {"one point", {2}, {7}, 100, "7"},
                 {"two points, beyond", {1, 2}, {3, 5}, 10, "21"},
                 {"y stored as a Single", {0, 1}, {0.1, 0.1}, 0.5, "0.1"},
                 {"one third in seven digits", {0, 3}, {0, 1}, 1, "0.3333333"},
                 // The spans are differences of the stored Singles; Double spans give 0.03999999.
                 {"spans of the Single x values", {0.1, 0.2, 0.3}, {0, 1, 4}, 0.12, "0.04000001"},
                 {"two equal x", {1, 2, 1}, {1, 2, 3}, 1.5, kEqualXMessage},
                 {"equal once stored as Singles", {1, 1.00000001}, {1, 2}, 1, kEqualXMessage},
             });
}

TEST(Divided, SingleOverflowIsAFailure) {
    const struct {
        const char* label;
        std::vector<double> x, y;
    } cases[] = {
        {"a divided difference", {0, 1e-10}, {-3e38, 3e38}},
        {"a y value stored", {0, 1}, {1, 1e39}},
        {"an x value stored", {-1e39, 1}, {1, 2}},
    };
    for (const auto& c : cases)
        try {
            run(DIVIDED, DataSet{c.x, c.y}, 0);
            ADD_FAILURE() << c.label << " gave no failure";
        } catch (const common::RuntimeFailure& f) {
            EXPECT_EQ(f.code(), common::FailureCode::Overflow) << c.label;
        }
    // The other tables hold Doubles: the same values compute.
    EXPECT_EQ(run(LAGRANGE, DataSet{{0, 1}, {1, 1e39}}, 0).shown, "1");
}

TEST(Lagrange, BasisSum) {
    runTable(LAGRANGE, {
                           {"uneven cubes", XU, YU, 1.4, "2.744"},
                           {"uneven cubes, inside", XU, YU, 3, "27"},
                           {"uneven cubes, 5", XU, YU, 5, "125"},
                           {"extrapolation", XU, YU, 10, "1000"},
                           {"at a data x", XU, YU, 2, "8"},
                           {"shuffled", {7, 1, 4, 2}, {343, 1, 64, 8}, 1.4, "2.744"},
                           {"shuffled, extrapolation", {7, 1, 4, 2}, {343, 1, 64, 8}, 10, "1000"},
                           {"two points", {1, 2}, {3, 5}, 10, "21"},
                           {"one point", {2}, {7}, -3, "7"},
                           {"15 points, at a data x", range(1, 15), range(1, 15), 8, "8"},
                           {"one third in seven digits", {0, 3}, {0, 1}, 1, "0.3333333"},
                           {"two equal x", {1, 2, 1}, {1, 2, 3}, 1.5, kEqualXMessage},
                           {"two equal x, at them", {1, 1}, {1, 2}, 1, kEqualXMessage},
                       });
}

// The same points through every method that takes them: a fault in any one method shows as a
// disagreement with the others. Values agree within the Single rounding of the shown result.
TEST(AllMethods, AgreeOnTheSamePoints) {
    enum : unsigned { F = 1, B = 2, D = 4, L = 8 }; // STEPDIFF, TAILDIFF, DIVIDED, LAGRANGE
    const std::vector<double> X5 = range(0, 4), tenths{0, 0.1, 0.2, 0.3, 0.4};
    auto squares = [](const std::vector<double>& x) {
        std::vector<double> v;
        for (double t : x)
            v.push_back(t * t);
        return v;
    };
    const struct {
        const char* label;
        std::vector<double> x, y;
        double at;
        double value;
        unsigned methods;
    } cases[] = {
        {"cubes near the start", X4, Y4, 1.4, 2.744, F | D | L},
        {"cubes near the end", X4, Y4, 3.6, 46.656, B | L},
        {"a line at the middle point", X5, {1, 3, 5, 7, 9}, 2, 5, F | B | D | L},
        {"a line between points", X5, {1, 3, 5, 7, 9}, 1.7, 4.4, F | D | L},
        {"a line before the end", X5, {1, 3, 5, 7, 9}, 2.3, 5.6, B | D | L},
        {"squares from a later row", X5, squares(X5), 1.5, 2.25, F | D | L},
        {"squares near the end", X5, squares(X5), 3.5, 12.25, B | L},
        {"squares of tenths", tenths, squares(tenths), 0.15, 0.0225, F | D | L},
        {"squares of tenths near the end", tenths, squares(tenths), 0.35, 0.1225, B | L},
        {"squares of tenths at the middle", tenths, squares(tenths), 0.2, 0.04, F | B | D | L},
        {"one step below the first x", X4, Y4, 0, 0, F | D | L},
        {"one step above the last x", X4, Y4, 5, 125, B | L},
    };
    const struct {
        unsigned bit;
        const char* name;
        const Method* method;
    } methods[] = {{F, "STEPDIFF", &STEPDIFF},
                   {B, "TAILDIFF", &TAILDIFF},
                   {D, "DIVIDED", &DIVIDED},
                   {L, "LAGRANGE", &LAGRANGE}};
    for (const auto& c : cases)
        for (const auto& m : methods) {
            if (!(c.methods & m.bit)) continue;
            SCOPED_TRACE(std::string(c.label) + ", " + m.name);
            const Outcome out = run(*m.method, DataSet{c.x, c.y}, c.at);
            ASSERT_FALSE(out.refusal) << out.refusal->text;
            EXPECT_NEAR(std::stod(out.shown), c.value, 1e-6 * std::max(1.0, std::fabs(c.value)))
                << out.shown;
        }
}

TEST(Lagrange, SingleOverflowIsAFailure) {
    try {
        LAGRANGE.find(DataSet{{0, 1}, {3e38, 3e38}}, 10);
        ADD_FAILURE() << "no failure";
    } catch (const common::RuntimeFailure& f) {
        EXPECT_EQ(f.code(), common::FailureCode::Overflow);
    }
}

} // namespace

// The working comes with the value, from the same tables: the difference tables with the row
// the series starts on marked, and Lagrange's terms, whose last sum is the value shown.
TEST(Working, EachMethodShowsTheTableItUsed) {
    const DataSet cubes{X4, Y4};
    struct Case {
        const char* label;
        Outcome (*find)(const DataSet&, double);
        double x;
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"forward",
         &stepdiffFind,
         1.5,
         {"i", "x", "y", "\xCE\x94y", "\xCE\x94\xC2\xB2y", "\xCE\x94\xC2\xB3y", "used"},
         {{"1", "1", "1", "7", "12", "6", ""},
          {"2", "2", "8", "19", "18", "", "yes"},
          {"3", "3", "27", "37", "", "", ""},
          {"4", "4", "64", "", "", "", ""}}},
        {"backward",
         &taildiffFind,
         3.9,
         {"i", "x", "y", "\xE2\x88\x87y", "\xE2\x88\x87\xC2\xB2y", "\xE2\x88\x87\xC2\xB3y", "used"},
         {{"1", "1", "1", "", "", "", ""},
          {"2", "2", "8", "7", "", "", ""},
          {"3", "3", "27", "19", "12", "", ""},
          {"4", "4", "64", "37", "18", "6", "yes"}}},
        {"divided",
         &dividedFind,
         2.6,
         {"i", "x", "y", "order 1", "order 2", "order 3", "used"},
         {{"1", "1", "1", "7", "6", "1", ""},
          {"2", "2", "8", "19", "9", "", ""},
          {"3", "3", "27", "37", "", "", "yes"},
          {"4", "4", "64", "", "", "", "yes"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome plain = c.find(cubes, c.x);
        ASSERT_FALSE(plain.refusal);
        EXPECT_EQ(plain.steps.columns, c.columns);
        EXPECT_EQ(plain.steps.rows, c.rows);
        EXPECT_FALSE(plain.steps.note.empty());
    }
    const Outcome l = lagrangeFind(cubes, 2.5);
    ASSERT_EQ(l.steps.rows.size(), 4u);
    EXPECT_EQ(l.steps.columns,
              (std::vector<std::string>{"i", "x", "y", "L(x)", "y\xC2\xB7L(x)", "sum"}));
    EXPECT_EQ(l.steps.rows[0],
              (std::vector<std::string>{"1", "1", "1", "-0.0625", "-0.0625", "-0.0625"}));
    EXPECT_EQ(l.steps.rows.back().back(), l.shown);
    // A refusal has no working.
    EXPECT_TRUE(stepdiffFind(cubes, 100).steps.empty());
    EXPECT_TRUE(lagrangeFind({{1, 1}, {2, 3}}, 0).steps.empty());
}

// The picture's polynomial is the one the value came from: through the points the outcome names,
// it passes through the value shown at the asked x (to the Single digits of the Single methods).
TEST(Working, ThePolynomialOfThePictureGivesTheValueShown) {
    const DataSet squares{{0, 0.5, 1, 1.5, 2}, {1, 0.2, -0.3, 4, 2}};
    struct Case {
        const char* label;
        Outcome (*find)(const DataSet&, double);
        double x;
        int first, last;
    };
    const Case cases[] = {
        {"forward, near the start", &stepdiffFind, 0.3, 1, 4},
        {"forward, first row", &stepdiffFind, 0.1, 0, 4},
        {"backward, near the end", &taildiffFind, 1.7, 0, 3},
        {"backward, last row", &taildiffFind, 1.9, 0, 4},
        {"divided, middle", &dividedFind, 1.2, 2, 4},
        {"divided, start", &dividedFind, 0.1, 0, 4},
        {"lagrange", &lagrangeFind, 1.3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome out = c.find(squares, c.x);
        ASSERT_FALSE(out.refusal);
        EXPECT_EQ(out.first, c.first);
        EXPECT_EQ(out.last, c.last);
        const std::vector<double> px(squares.x.begin() + out.first,
                                     squares.x.begin() + out.last + 1);
        const std::vector<double> py(squares.y.begin() + out.first,
                                     squares.y.begin() + out.last + 1);
        const double shown = std::stod(out.shown);
        EXPECT_NEAR(polynomialThrough(px, py, {c.x})[0], shown, 1e-5 * (1 + std::fabs(shown)));
    }
    // One point: the constant through it.
    const Outcome one = stepdiffFind({{2}, {7}}, 2);
    EXPECT_EQ(one.first, 0);
    EXPECT_EQ(one.last, 0);
    EXPECT_EQ(polynomialThrough({2}, {7}, {0, 5}), (std::vector<double>{7, 7}));
}
