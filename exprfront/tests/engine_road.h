#pragma once
// A front end with the real host services and the real engine of the build, in a suite folder of
// its own: what Next writes is what the engine reads, and Show Result shows the engine's answer
// and removes both files. The family that owns each road has its tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "forms/app.h"
#include "platform/host.h"

namespace exprfront::road {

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

    // Next with the answers, then Show Result once the engine has written its file; `after`
    // looks at the window before it goes.
    template <class F>
    std::vector<std::string> run(const std::string& expression, std::deque<std::string> answers,
                                 const std::string& resultFile, std::function<void(F&)> after = {},
                                 std::function<void()> beforeResult = {}) {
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
        if (beforeResult) beforeResult();
        app.dispatch([&] { form.cmdRES.events.Click(); });
        EXPECT_FALSE(fs::exists(folder_ / resultFile));
        EXPECT_TRUE(form.cmdNEXT.visible());
        if (after) after(form);
        return dialogs.boxes;
    }

    fs::path previous_, folder_;
};

// The one box shown: the engine's whole answer, plain style, title "Result".
inline bool showsOnly(const std::vector<std::string>& boxes, const std::string& start) {
    return boxes.size() == 1 && boxes[0].rfind(start, 0) == 0;
}

} // namespace exprfront::road
