#pragma once
// On-screen tests of the Working window, shared by every program's Working test.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "forms/qt/testing.h"
#include "forms/working.h"

namespace forms::qt {

// The Working window of the program under test, shown and wholly on the screen (each a failed
// expectation otherwise); null when none is open.
inline frmWORKING* shownWorking(ScreenTest& t) {
    frmWORKING* w = workingWindow(t.app());
    EXPECT_TRUE(w && w->visible());
    if (!w) return nullptr;
    QWidget* win = t.widget(*w);
    EXPECT_TRUE(win->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(win->frameGeometry())) << "the window leaves the screen";
    return w;
}

} // namespace forms::qt
