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

// The engine's halvings reach the window at Show Result, and their file goes with the others.
TEST_F(WithEngines, BisectionKeepsTheEnginesSteps) {
    std::size_t rows = 0;
    auto boxes = run<frmBISECTION>("x^2-2", {"1", "2"}, "BISECres.txt", [&](frmBISECTION& form) {
        const common::StepTable& t = form.steps();
        EXPECT_EQ(t.columns, (std::vector<std::string>{"k", "a", "b", "midpoint", "f(midpoint)",
                                                       "bracket width"}));
        rows = t.rows.size();
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(t.rows.front(), (std::vector<std::string>{"1", "1", "2", "1.5", "0.25", "1"}));
        EXPECT_EQ(t.rows.back()[0], "52"); // [1, 2] holds 2^52 Doubles
        EXPECT_EQ(t.rows.back()[3].substr(0, 12), "1.4142135623");
    });
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Root = 1.4142135623731 "))
        << ::testing::PrintToString(boxes);
    EXPECT_EQ(rows, 52u);
    EXPECT_FALSE(fs::exists(folder_ / "BISECsteps.txt"));
}

// The Working window's page: the problem as given, the answer as shown, the engine's halvings,
// and a picture of f that the window compiled itself from the text and constants it sent, so
// a*x-b is 2x - 3 there too (the values swapped would put f(0) at -2).
TEST_F(WithEngines, BisectionsWorkingDrawsTheFunctionTheEngineSolved) {
    forms::WorkingPage page;
    auto boxes = run<frmBISECTION>("A*x - B", {" 2", "3 ", "0", "2"}, "BISECres.txt",
                                   [&](frmBISECTION& form) { page = form.working(); });
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Root = 1.5 ")) << ::testing::PrintToString(boxes);
    using Fact = std::pair<std::string, std::string>;
    EXPECT_EQ(page.problem, (std::vector<Fact>{{"f(x)", "A*x - B"},
                                               {"Constants", "a = 2, b = 3"},
                                               {"Left Bracket", "0"},
                                               {"Right Bracket", "2"}}));
    EXPECT_EQ(page.answer.substr(0, 11), "Root = 1.5 ");
    ASSERT_FALSE(page.steps.empty());
    ASSERT_TRUE(page.picture);
    const auto& series = page.picture->series;
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].name, "f(x)");
    EXPECT_EQ(series[0].xs.front(), 0);
    EXPECT_EQ(series[0].ys.front(), -3);
    EXPECT_EQ(series[0].xs.back(), 2);
    EXPECT_EQ(series[0].ys.back(), 1);
    // The first bracket at the top of the ladder, each next one half as wide; the midpoints on f.
    EXPECT_EQ(series[1].name, "brackets");
    EXPECT_EQ(series[1].xs[3], 0);
    EXPECT_EQ(series[1].xs[4], 2);
    EXPECT_EQ(series[2].name, "midpoints");
    EXPECT_EQ(series[2].xs.size(), page.steps.rows.size());
    EXPECT_EQ(series[2].xs.back(), 1.5);
    EXPECT_EQ(series[2].ys.back(), 0);
}

// The steps only show the working: a steps file that is garbled, a folder or a link leaves the
// table empty and the answer is shown as ever.
TEST_F(WithEngines, AnUnreadableStepsFileLeavesTheTableEmpty) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"garbled", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "no table"; }},
        {"too large",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::trunc)
                 << "#\r\nk\r\n"
                 << std::string(common::exchange::kMaxStepsBytes, '1');
         }},
        {"removed", [](const fs::path& p) { fs::remove(p); }},
        {"a link", [](const fs::path& p) {
             fs::remove(p);
             fs::create_symlink("/etc/passwd", p);
         }}};
    for (const auto& [label, spoil] : cases) {
        SCOPED_TRACE(label);
        bool empty = false;
        auto boxes = run<frmBISECTION>(
            "x-1", {"0", "3"}, "BISECres.txt",
            [&](frmBISECTION& form) { empty = form.steps().empty(); },
            [&] { spoil(folder_ / "BISECsteps.txt"); });
        EXPECT_TRUE(showsOnly(boxes, "0 Result: Root = 1 ")) << ::testing::PrintToString(boxes);
        EXPECT_TRUE(empty);
        fs::remove(folder_ / "BISECsteps.txt");
    }
}

} // namespace
} // namespace exprfront
