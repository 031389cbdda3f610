#pragma once
// The Player: one scenario's session with a program of the suite, and its commands. Each group of
// commands lives in a file of its own: player.cpp (the session and its setting: open, answer,
// today, missing, drive, folder, engine and the exchange road's faults), keys.cpp (typing and
// keys), mouse.cpp (the mouse, timers and windows), inspect.cpp (files and showing properties).
// The named steps, their arguments and included files of steps are script.cpp's.
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "forms/app.h"
#include "platform/fake.h"
#include "tools/formscript/script.h"

namespace formscript {

using platform::FakeServices;

// The folder that relative paths of `file NAME < PATH` are taken from.
std::string& sourceFolder();

inline std::string q(const std::string& s) {
    return FakeServices::quote(s);
}
inline std::string num(double v) {
    return num::doubleText(v);
}
inline std::string hex(common::ColorRef c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X&", c);
    return buf;
}
std::string trim(const std::string& s);
// Splits "word rest of line" at the first blank.
std::pair<std::string, std::string> head(const std::string& s);
std::vector<std::string> words(const std::string& s);
bool isDirectory(const std::string& p);

class Out {
  public:
    std::vector<std::string>* lines = nullptr;
    void operator()(const std::string& l) {
        if (lines) lines->push_back(l);
    }
};

// Message and input boxes print their line; input boxes and file dialogs take the queued
// answers.
class ScriptDialogs : public forms::Dialogs {
  public:
    explicit ScriptDialogs(Out& out) : out_(out) {}
    std::deque<std::string> answers;
    Screen* screen = nullptr;
    bool boxShown = false; // since the program was opened

    void messageBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void failureBox(const std::string&, const common::RuntimeFailure& f) override;
    std::string chooseFile(const forms::FileRequest& r) override;
    // Headless, a PDF is its text: the lines are printed, and the file written holds them.
    bool renderPdf(const forms::PdfDocument& doc, std::string& bytes) override;

  private:
    Out& out_;
};

class ScriptBackend : public forms::Backend {
  public:
    explicit ScriptBackend(Out& out) : out_(out) {}
    forms::App* app = nullptr;
    void formLoaded(forms::Form&) override {}
    void formShown(forms::Form& f) override;
    void formHidden(forms::Form& f) override;
    void quit() override { out_("end"); }
    double screenWidth() override { return 1024 * 15; }
    double screenHeight() override { return 768 * 15; }

  private:
    Out& out_;
};

// The exchange road's unlucky cases, made in the folder: another window's pending request (it
// holds the lock of the exchange file), a started program that has ended, and a link or a FIFO
// where a file should be. True when `cmd` is one of these commands.
class RoadFaults {
  public:
    RoadFaults() = default;
    RoadFaults(const RoadFaults&) = delete;
    RoadFaults& operator=(const RoadFaults&) = delete;
    ~RoadFaults();
    bool exec(const std::string& cmd, const std::string& rest, FakeServices* services);

  private:
    std::map<std::string, int> locks_;
};

class Player {
  public:
    explicit Player(Screen* screen = nullptr) : dialogs_(out_), backend_(out_), screen_(screen) {
        dialogs_.screen = screen;
    }

    // Plays one command line; what it prints goes to `output`.
    void run(const std::string& line, std::vector<std::string>& output);

  private:
    [[noreturn]] void error(const std::string& what) { throw std::runtime_error(what); }

    forms::App& app();
    // "Text1(3)", "cmdFIND", or "frmINFORM.Label1": the active window first, then the others.
    forms::Control& control(const std::string& name);
    forms::Form* formNamed(const std::string& name);
    forms::Form& currentForm();
    void open(const std::string& name);

    using Command = void (Player::*)(const std::string& rest);
    void exec(const std::string& raw);

    // The session and its setting (player.cpp).
    void cmdOpen(const std::string& rest);
    void cmdSay(const std::string& rest);
    void cmdAnswer(const std::string& rest);
    void cmdToday(const std::string& rest);
    void cmdMissing(const std::string& rest);
    void cmdDrive(const std::string& rest);
    void cmdFolder(const std::string& rest);
    void cmdEngine(const std::string& rest);
    void cmdRoadFault(const std::string& rest);

    // Typing and keys (keys.cpp).
    void cmdType(const std::string& rest);
    void cmdKey(const std::string& rest);
    void cmdPaste(const std::string& rest);
    void cmdPress(const std::string& rest);
    void cmdSelect(const std::string& rest);
    void cmdFocus(const std::string& rest);
    void cmdTab(const std::string& rest);

    // The mouse, timers and windows (mouse.cpp).
    void cmdClick(const std::string& rest);
    void cmdMove(const std::string& rest);
    void cmdTick(const std::string& rest);
    void cmdActivate(const std::string& rest);
    void cmdDeactivate(const std::string& rest);
    void cmdClose(const std::string& rest);
    void cmdHelp(const std::string& rest);
    void cmdLink(const std::string& rest);
    void cmdPicture(const std::string& rest);

    // Files and inspection (inspect.cpp).
    void cmdMkdir(const std::string& rest);
    void cmdFile(const std::string& rest);
    void cmdRm(const std::string& rest);
    void cmdChmod(const std::string& rest);
    void cmdCat(const std::string& rest);
    void cmdLs(const std::string& rest);
    void cmdShow(const std::string& rest);
    void cmdControls(const std::string& rest);
    void cmdSteps(const std::string& rest);

    // What a user types comes from the widget on a screen; the player types into the model,
    // so the widget is told.
    void shownOnScreen(forms::Control& c);

    std::string cmd_; // the command being played, for those that share a handler
    Out out_;
    ScriptDialogs dialogs_;
    ScriptBackend backend_;
    forms::FixedMeasure measure_;
    Screen* screen_ = nullptr;
    std::string program_; // the program open
    std::unique_ptr<FakeServices> services_;
    // Declared before the App, so the App (and its windows) goes first.
    std::unique_ptr<forms::Backend> screenBackend_;
    std::unique_ptr<forms::App> app_;
    platform::Date today_{2026, 12, 24, 5};
    std::vector<std::string> missing_;
    std::map<char, std::string> drives_;
    std::string folder_ = ".";
    RoadFaults faults_;
};

} // namespace formscript
