#pragma once
// Plays a scenario against the suite's windows headlessly and writes the transcript: one line
// per thing the user or another program would notice. Does no checking itself; --check compares
// the transcript with the expected lines kept in the scenario file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class App;
class Backend;
class Form;
class TextMeasure;
} // namespace forms

namespace formscript {

// Where a scenario's windows are drawn. Headless (no screen) the player's own backend only
// records them; a screen draws them as well, so a tool can take pictures of the windows a
// scenario fills in (tools/windowshot).
class Screen {
  public:
    virtual ~Screen() = default;
    // The backend of a program being opened. It passes every notice on to `script` too, which
    // prints it and keeps the scenario's idea of the active window.
    virtual std::unique_ptr<forms::Backend> backendFor(forms::Backend& script) = 0;
    virtual forms::TextMeasure& measure() = 0;
    // The program's App is made and `start` builds its first window.
    virtual void opened(forms::App& app, forms::Backend& backend,
                        const std::function<void()>& start) = 0;
    // A message box the window showed (recorded by the player, never waited for).
    virtual void messageBox(const std::string& text, int style, const std::string& title) = 0;
    // After each command, so the screen catches up (painting, layout).
    virtual void settle() = 0;
    // `picture FORM... [msgbox]`: the windows named (and the last message box) as they are
    // drawn now, for the program that is open.
    virtual void picture(const std::string& program, const std::vector<forms::Form*>& forms,
                         bool withMessageBox) = 0;
};

struct Step {
    std::string command;             // the scenario line as written (comments and blanks too)
    std::vector<std::string> output; // what playing it printed
};

// Plays the scenario's lines (expected lines, those starting with '>', are skipped) and returns
// each line with its output. Runs in the current directory.
// With a screen, the windows are drawn there as well.
std::vector<Step> play(const std::vector<std::string>& lines, Screen* screen = nullptr);

// The folder that `file NAME < PATH` takes a relative PATH from: the scenario file's own.
void setSourceFolder(const std::string& folder);

// The scenario text with each command followed by its output as "> " lines.
std::string render(const std::vector<Step>& steps);

// A line diff of two texts for a failing check ("-" expected, "+" actual).
std::string diff(const std::string& expected, const std::string& actual);

} // namespace formscript
