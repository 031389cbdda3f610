#pragma once
// On-screen tests of windows: a program's first window shown by the real Qt backend (under the
// offscreen platform unless a display is set), with the recording fake platform and recording
// dialogs, so a test can click, type, read pixels and read the transcript.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/qt/run.h"
#include "platform/services.h"

namespace platform {
class FakeServices;
}

namespace forms::qt {

class QtBackend;
class QtMeasure;

class ScreenTest {
  public:
    // Creates the QApplication (offscreen when no platform is chosen) on first use.
    ScreenTest();
    ~ScreenTest();

    // Starts the program as its main() would, and lets the window show.
    App& open(const char* program, StartFn start);
    App& app() const { return *app_; }

    QWidget* widget(const Form& f) const;
    QWidget* widget(const Control& c) const;
    Control& control(const std::string& form, const std::string& fullName) const;

    // The window's client area as pixels.
    QImage grab(const Form& f) const;
    // Processes pending events (paint, timers) for a while.
    void settle(int ms = 50) const;

    void click(const Control& c) const;
    void typeInto(const Control& c, const std::string& text) const;
    void pressTab(const Form& f) const;

    // The date the fake platform reports to the next program opened.
    platform::Date today{2026, 12, 24, 5};
    // The answers the next input boxes get.
    std::vector<std::string> answers;
    // The paths the next file dialogs give (an empty text cancels; none queued cancels).
    std::vector<std::string> files;
    // What the user would have noticed: dialogs, starts, sounds, files.
    std::vector<std::string> transcript;

    // The temporary folder that is the current directory while the test runs.
    const std::string& folder() const { return folder_; }

  private:
    class Dialogs;
    std::string folder_, previous_;
    std::unique_ptr<platform::FakeServices> services_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<QtMeasure> measure_;
    std::unique_ptr<QtBackend> backend_;
    std::unique_ptr<App> app_;
};

// A tool of the test machine (poppler's pdftotext, a built engine) by its absolute path, without a
// shell, in `folder` when one is given: its standard output, or "" when it fails.
std::string runTool(const QString& program, const QStringList& args, const QString& folder = {});

} // namespace forms::qt
