// The front ends with the real host services and the real engines of the build: what Next
// writes is what the engine reads, the constant values pair with the right characters in both
// removal orders, and Show Result shows the engine's whole answer and removes both files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "exprfront/areathird.h"
#include "exprfront/bisection.h"
#include "platform/host.h"

namespace exprfront {
namespace {

namespace fs = std::filesystem;

class ScriptedDialogs : public forms::Dialogs {
  public:
    void messageBox(const std::string& text, int style, const std::string& title) override {
        boxes.push_back(std::to_string(style) + " " + title + ": " + text);
    }
    std::string inputBox(const std::string&, const std::string&) override {
        if (answers.empty()) return "";
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    void failureBox(const std::string&, const common::RuntimeFailure& f) override {
        boxes.push_back("failure " + std::to_string(f.number()));
    }
    std::deque<std::string> answers;
    std::vector<std::string> boxes;
};

// A suite folder of its own: the exchange files land here and Support leads to the engines.
class WithEngines : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        char tmpl[] = "/tmp/exprfront-engines-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder_ = tmpl;
        fs::create_directory_symlink(SUITE_SUPPORT_DIR, folder_ / "Support");
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Next with the answers, then Show Result once the engine has written its file.
    template <class F>
    std::vector<std::string> run(const std::string& expression, std::deque<std::string> answers,
                                 const std::string& resultFile) {
        platform::HostServices services;
        ScriptedDialogs dialogs;
        forms::FixedMeasure measure;
        forms::App app("TEST", services, dialogs, measure);
        F& form = app.form<F>();
        app.dispatch([&] { form.show(); });
        form.Textfx.userTyped(expression);
        dialogs.answers = std::move(answers);
        app.dispatch([&] { form.cmdNEXT.events.Click(); });
        EXPECT_TRUE(form.cmdRES.visible());
        // The engine runs unwatched, as it does for the user; allow it plenty of time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(folder_ / resultFile) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app.dispatch([&] { form.cmdRES.events.Click(); });
        EXPECT_FALSE(fs::exists(folder_ / resultFile));
        EXPECT_TRUE(form.cmdNEXT.visible());
        return dialogs.boxes;
    }

    fs::path previous_, folder_;
};

// The one box shown: the engine's whole answer, plain style, title "Result".
bool showsOnly(const std::vector<std::string>& boxes, const std::string& start) {
    return boxes.size() == 1 && boxes[0].rfind(start, 0) == 0;
}

TEST_F(WithEngines, BisectionPairsTheConstantsInOrder) {
    // a*x-b with a = 2, b = 3: the root is 1.5; the values swapped would give 0.666...
    auto boxes = run<frmBISECTION>("A*x - B", {" 2", "3 ", "0", "2"}, "BISECres.txt");
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Root = 1.5 ")) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(fs::exists(folder_ / "BISEC.txt"));
}

TEST_F(WithEngines, SimpsonPairsTheConstantsInItsOwnOrder) {
    // a*x+b over 0..1 with a = 2, b = 1: the area is 2; swapped it would be 2.5.
    auto boxes = run<frmAREATHIRD>("a*x+b", {"2", "1", "0", "1", "4"}, "AREATHIRDres.txt");
    EXPECT_TRUE(showsOnly(boxes, "0 Result: Integral = 2 ")) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(fs::exists(folder_ / "AREATHIRD.txt"));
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
