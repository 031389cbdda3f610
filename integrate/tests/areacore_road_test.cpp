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

} // namespace
} // namespace exprfront
