// AREATHIRD with the AREACORE engine of the build, through the host's own services: the constants
// pair with the right characters in the Simpson program's own removal order.
#include "exprfront/tests/engine_road.h"
#include "integrate/frmareathird.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

namespace exprfront {
namespace {

using road::ScriptedDialogs;
using road::showsOnly;
using road::WithEngines;
namespace fs = std::filesystem;

TEST_F(WithEngines, SimpsonPairsTheConstantsInItsOwnOrder) {
    // a*x+b over 0..1 with a = 2, b = 1: the area is 2; swapped it would be 2.5.
    auto boxes = run<frmAREATHIRD>("a*x+b", {"2", "1", "0", "1", "4"}, "AREATHIRDres.txt");
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Integral = 2 ")) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(fs::exists(folder_ / "AREATHIRD.txt"));
}

// The nested sums behind the engine's estimate reach the window at Show Result.
TEST_F(WithEngines, SimpsonKeepsTheNestedSums) {
    common::StepTable t;
    auto boxes = run<frmAREATHIRD>("x^4", {"0", "1", "8"}, "AREATHIRDres.txt",
                                   [&](frmAREATHIRD& form) { t = form.steps(); });
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Integral = ")) << ::testing::PrintToString(boxes);
    EXPECT_EQ(t.columns, (std::vector<std::string>{"n", "value", "difference", "observed rate"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0], "2");
    EXPECT_EQ(t.rows[2][0], "8");
    EXPECT_NEAR(std::stod(t.rows[2][3]), 4, 1e-6); // Simpson on x^4: the error is exactly C h^4
    EXPECT_FALSE(fs::exists(folder_ / "AREATHIRDsteps.txt"));
}

// The Working window's picture: f as the window compiled it from the text and constants sent
// (a*x+b = 2x + 1), each of the 4 intervals shaded under the parabola through its pair's three
// samples (exact for a line), and the samples.
TEST_F(WithEngines, SimpsonsWorkingShadesThePanelsOfTheFunctionIntegrated) {
    forms::WorkingPage page;
    auto boxes = run<frmAREATHIRD>("a*x+b", {"2", "1", "0", "1", "4"}, "AREATHIRDres.txt",
                                   [&](frmAREATHIRD& form) { page = form.working(); });
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Integral = 2 ")) << ::testing::PrintToString(boxes);
    using Fact = std::pair<std::string, std::string>;
    EXPECT_EQ(page.problem, (std::vector<Fact>{{"f(x)", "a*x+b"},
                                               {"Constants", "a = 2, b = 1"},
                                               {"Lower Limit", "0"},
                                               {"Upper Limit", "1"},
                                               {"Number Of Interval", "4"}}));
    ASSERT_TRUE(page.picture);
    const auto& series = page.picture->series;
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0].name, "panels");
    EXPECT_EQ(series[0].style, forms::PlotSeries::Style::Area);
    EXPECT_EQ(forms::lineSegments(series[0]).size(), 4u);
    EXPECT_EQ(series[2].name, "samples");
    EXPECT_EQ(series[2].xs, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(series[2].ys, (std::vector<double>{1, 1.5, 2, 2.5, 3}));
    // Each point along a panel's top (its corners on the axis left out) is on the line.
    for (std::size_t i = 0; i < series[0].xs.size(); ++i) {
        if (std::isfinite(series[0].ys[i]) && series[0].ys[i] != 0) {
            EXPECT_NEAR(series[0].ys[i], 2 * series[0].xs[i] + 1, 1e-12);
        }
    }
}

} // namespace
} // namespace exprfront
