// MATHDESK shown by the real Qt backend (offscreen): the unrolled window's pixels match the
// layout, and real mouse events reach the right handler: a hover highlights only the entry, a
// click on an entry or the panel is not a click on the bare window, a double click starts once.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "forms/qt/style.h"
#include "forms/qt/testing.h"
#include "menu/form1.h"

using forms::qt::ScreenTest;

namespace {

int count(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (auto& x : v)
        n += x == s;
    return n;
}

std::string expected(common::ColorRef c) {
    return forms::qt::toQColor(c, QApplication::palette()).name().toStdString();
}
std::string rgb(int r, int g, int b) {
    return QColor(r, g, b).name().toStdString();
}

class MenuScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.open("MATHDESK", &menu::startMATHDESK);
        // The 1 ms timer unrolls the window within a few dozen ticks.
        for (int i = 0; i < 200 && form().height() < 5065; ++i)
            t.settle(10);
        ASSERT_EQ(form().height(), 5065);
        // The tick after the last growth stops the timer; under load it may not have come yet.
        for (int i = 0; i < 200 && ctl("Timer1").enabled(); ++i)
            t.settle(10);
    }
    forms::Form& form() { return *t.app().findForm("Form1"); }
    forms::Control& ctl(const std::string& n) { return t.control("Form1", n); }
    QWidget* win() { return t.widget(form()); }
    // A point of the window's client area, in pixels, from twips of the form.
    static QPoint px(double x, double y) { return QPoint(int(x / 15), int(y / 15)); }
    // Twips of the panel to pixels of the window.
    static QPoint onPanel(double x, double y) { return px(120 + x, 120 + y); }
    std::string pixel(QPoint p) { return t.grab(form()).pixelColor(p).name().toStdString(); }
    void moveTo(QPoint p) {
        QTest::mouseMove(win(), p);
        t.settle(20);
    }
    ScreenTest t;
};

TEST_F(MenuScreenTest, UnrolledWindowShowsTheLayoutColours) {
    EXPECT_EQ(win()->size(), QSize(448, 338)); // 6720 x 5065 twips
    EXPECT_FALSE(ctl("Timer1").enabled());
    struct Row {
        const char* what;
        QPoint at;
        std::string colour;
    } rows[] = {
        // The leading blank of the caption leaves the entry's own colour showing.
        {"entry back colour", onPanel(120 + 20, 4320 + 120), rgb(255, 192, 192)},
        {"date entry", onPanel(5280 + 20, 720 + 120), rgb(192, 255, 255)},
        {"section label", onPanel(600 + 1000, 3240 + 960), rgb(255, 224, 192)},
        {"panel", onPanel(3000, 4700), expected(0x00FAF0E6)},
        {"bare strip, top", px(60, 60), expected(common::sys::AppWorkspace)},
        {"bare strip, bottom", px(3000, 5065 - 60), expected(common::sys::AppWorkspace)},
    };
    for (const auto& r : rows)
        EXPECT_EQ(pixel(r.at), r.colour) << r.what;
}

TEST_F(MenuScreenTest, HoverHighlightsTheEntryAndThePanelRestoresIt) {
    const QPoint entry = onPanel(120 + 20, 4320 + 120), panel = onPanel(3000, 4700);
    moveTo(entry);
    EXPECT_EQ(ctl("LabelSOLNON").backColor(), common::sys::InactiveBorder);
    EXPECT_EQ(pixel(entry), expected(common::sys::InactiveBorder));
    moveTo(panel);
    EXPECT_EQ(ctl("LabelSOLNON").backColor(), 0x00C0C0FFu);
    EXPECT_EQ(pixel(entry), rgb(255, 192, 192));
}

TEST_F(MenuScreenTest, ClicksOnEntriesAndThePanelLeaveTheMenuRunning) {
    t.click(ctl("LabelPIVOTSOL"));
    t.click(ctl("Picture1"));
    t.click(ctl("Label7"));
    EXPECT_FALSE(t.app().ended());
    EXPECT_EQ(count(t.transcript, "start \"Support\\PIVOTSOL.exe\" 1"), 1);
    // A double click starts one instance, not two: the events as the platform delivers them.
    QWidget* lagrange = t.widget(ctl("LabelLAGINT"));
    const QPointF at = lagrange->rect().center();
    const QPointF global = lagrange->mapToGlobal(at);
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(lagrange, &e);
    }
    t.settle(20);
    EXPECT_EQ(count(t.transcript, "start \"Support\\LAGRANGE.exe\" 1"), 1);
    EXPECT_FALSE(t.app().ended());
}

TEST_F(MenuScreenTest, AClickOnTheBareStripEndsTheMenu) {
    QTest::mouseClick(win(), Qt::LeftButton, Qt::NoModifier, px(60, 60));
    t.settle(20);
    EXPECT_TRUE(t.app().ended());
}

} // namespace
