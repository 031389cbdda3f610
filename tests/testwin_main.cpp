// The forms layer's test window as a real program, for on-screen tests under Xvfb.
#include "forms/qt/run.h"
#include "tools/formscript/testwindow.h"

int main(int argc, char** argv) {
    return forms::qt::runProgram(argc, argv, "TESTWIN", &testwin::startTESTWIN);
}
