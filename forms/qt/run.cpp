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
    // need the display: a second core does it while the main thread connects.
    std::jthread fonts([] { FcInit(); });
    // The suite's programs take no arguments; only Qt's own platform options pass through.
    int qtArgc = 1;
    QApplication qapp(qtArgc, argv);
    (void)argc;
    // The first font is asked for right after this. Fontconfig does not wait for a load in
    // progress elsewhere: it would load a second configuration of its own, for the whole time
    // again, and drop one. Waiting here costs at most what the thread has left.
    fonts.join();
    QApplication::setApplicationName(program);
    QApplication::setQuitOnLastWindowClosed(false);

    platform::HostServices services;
    QtDialogs dialogs;
    QtMeasure measure;
    QtBackend backend(style);
    App app(program, services, dialogs, measure, &backend);
    backend.setApp(&app);
    // The audio client (its modules, the sound file, the device) starts after the first frame,
    // which it would otherwise compete with for the processor.
    services.holdSounds();
    backend.afterFirstFrame(nullptr, [&services] { services.releaseSounds(); });

    buildWithSuiteFont([&] { app.dispatch([&] { start(app); }); });
    if (app.ended()) return 0;
    bool anyVisible = false;
    for (Form* f : app.forms())
        anyVisible = anyVisible || f->visible();
    if (!anyVisible) return 0; // a program that shows nothing has done its work
    return QApplication::exec();
}

} // namespace forms::qt
