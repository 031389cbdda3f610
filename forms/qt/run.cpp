#include "forms/qt/run.h"

#include <QApplication>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string>
#include <thread>

#include "forms/qt/backend.h"
#include "forms/qt/dialogs.h"
#include "forms/qt/style.h"
#include "platform/host.h"

namespace forms::qt {

int runProgram(int argc, char** argv, const char* program, StartFn start) {
    // The starter's window style arrives in the environment; it is ours alone, so it is
    // cleared before this program starts programs of its own.
    int style = 1;
    if (const char* s = std::getenv(platform::kWindowStyleVariable)) {
        style = std::atoi(s);
        ::unsetenv(platform::kWindowStyleVariable);
    }
    // Loading the font configuration (several milliseconds of parsing and cache mapping) does not
    // need the display: a second core does it while the main thread connects, so the first
    // label's font finds it ready (should Qt get there first, it loads its own and this one is
    // dropped). By the time the first window is built the thread has long ended.
    std::jthread fonts([] { FcInit(); });
    // The suite's programs take no arguments; only Qt's own platform options pass through.
    int qtArgc = 1;
    QApplication qapp(qtArgc, argv);
    (void)argc;
    QApplication::setApplicationName(program);
    QApplication::setQuitOnLastWindowClosed(false);

    platform::HostServices services;
    QtDialogs dialogs;
    QtMeasure measure;
    QtBackend backend(style);
    App app(program, services, dialogs, measure, &backend);
    backend.setApp(&app);

    buildWithSuiteFont([&] { app.dispatch([&] { start(app); }); });
    if (app.ended()) return 0;
    bool anyVisible = false;
    for (Form* f : app.forms())
        anyVisible = anyVisible || f->visible();
    if (!anyVisible) return 0; // a program that shows nothing has done its work
    return QApplication::exec();
}

} // namespace forms::qt
