// AREATHIRD with the AREACORE engine of the build, through the host's own services: the constants
// pair with the right characters in the Simpson program's own removal order.
#include "exprfront/tests/engine_road.h"
#include "integrate/frmareathird.h"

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

} // namespace
} // namespace exprfront
