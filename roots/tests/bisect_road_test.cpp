// BISECTION with the BISECT engine of the build, through the host's own services: the constants
// pair with the right characters, and the answer shown is the engine's, cut when it is huge.
#include "exprfront/tests/engine_road.h"
#include "roots/frmbisection.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace exprfront {
namespace {

using road::ScriptedDialogs;
using road::showsOnly;
using road::WithEngines;
namespace fs = std::filesystem;

TEST_F(WithEngines, BisectionPairsTheConstantsInOrder) {
    // a*x-b with a = 2, b = 3: the root is 1.5; the values swapped would give 0.666...
    auto boxes = run<frmBISECTION>("A*x - B", {" 2", "3 ", "0", "2"}, "BISECres.txt");
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Root = 1.5 ")) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(fs::exists(folder_ / "BISEC.txt"));
}

// A result file of many megabytes: only its start is read, and the answer shown is cut to what
// the box can show, with a mark, so the window answers at once instead of freezing.
TEST_F(WithEngines, AHugeResultIsCutNotReadWhole) {
    platform::HostServices services;
    ScriptedDialogs dialogs;
    forms::FixedMeasure measure;
    forms::App app("TEST", services, dialogs, measure);
    auto& form = app.form<frmBISECTION>();
    app.dispatch([&] { form.show(); });
    form.Textfx.userTyped("x-1");
    dialogs.answers = {"0", "2"};
    app.dispatch([&] { form.cmdNEXT.events.Click(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(folder_ / "BISECres.txt") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::ofstream out(folder_ / "BISECres.txt", std::ios::binary | std::ios::trunc);
        out << std::string(10u << 20, 'x');
    }
    app.dispatch([&] { form.cmdRES.events.Click(); });
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0], "0 Result: " + std::string(2000, 'x') + "\xE2\x80\xA6");
    EXPECT_TRUE(form.cmdNEXT.visible());
}

} // namespace
} // namespace exprfront
