#pragma once
// Runs a program of the suite on screen: Qt application, host services, Qt dialogs and the
// backend that shows the forms model; `start` shows the program's first window.
namespace forms {
class App;
namespace qt {

using StartFn = void (*)(App&);

int runProgram(int argc, char** argv, const char* program, StartFn start);

} // namespace qt
} // namespace forms
