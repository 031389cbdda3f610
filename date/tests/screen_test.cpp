// The date window and the greeting windows on screen: the back colour, the black frame with its
// heavier right and bottom lines, the year in red, the festival line drawn over the date line, and
// a click on a label ending the program.
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "date/formdate.h"
#include "forms/qt/testing.h"

using forms::qt::ScreenTest;

namespace {

const QColor kBack(0xC0, 0xC0, 0xFF); // &H00FFC0C0: blue FF, green C0, red C0

bool isBlack(QColor c) {
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

TEST(DateScreen, BackColourAndTheBlackFrame) {
    ScreenTest t;
    t.today = {2026, 3, 5, 5};
    t.open("DAYBOARD", &date::startDAYBOARD);
    forms::Form* f = t.app().findForm("FormDate");
    ASSERT_NE(f, nullptr);
    QImage img = t.grab(*f);
    ASSERT_EQ(img.size(), QSize(410, 177)); // 6150 by 2655 twips, no border
    EXPECT_EQ(img.pixelColor(3, 100), kBack);
    EXPECT_EQ(img.pixelColor(200, 140), kBack);
    // Wide lines are centred on their end points, so of the 5-pixel right and bottom lines the
    // inner half and the middle show: 6130 twips is pixel 408.7 of 410, 2640 is 176 of 177.
    struct Edge {
        const char* name;
        std::vector<QPoint> on; // pixels of the line
        QPoint beside;          // just inside the frame, off the line
    } edges[] = {
        {"top (Line2)", {{205, 0}}, {205, 2}},
        {"left (Line4)", {{0, 100}}, {2, 100}},
        {"right (Line3)", {{407, 100}, {408, 100}, {409, 100}}, {404, 100}},
        {"bottom (Line1)", {{200, 174}, {200, 175}, {200, 176}}, {200, 171}},
    };
    for (const Edge& e : edges) {
        for (QPoint p : e.on)
            EXPECT_TRUE(isBlack(img.pixelColor(p))) << e.name << " at " << p.x() << "," << p.y();
        EXPECT_EQ(img.pixelColor(e.beside), kBack) << e.name;
    }
    EXPECT_EQ(t.app().findForm("frmHNY"), nullptr);
}

TEST(DateScreen, NewYearWindowShowsTheYearInRedOnTheBackColour) {
    ScreenTest t;
    t.today = {2027, 1, 2, 7};
    t.open("DAYBOARD", &date::startDAYBOARD);
    forms::Form* hny = t.app().findForm("frmHNY");
    ASSERT_NE(hny, nullptr);
    ASSERT_TRUE(hny->visible());
    QImage img = t.grab(*hny);
    ASSERT_EQ(img.size(), QSize(534, 74)); // client 8010 by 1110 twips
    EXPECT_EQ(img.pixelColor(5, 5), kBack);
    forms::Control& year = t.control("frmHNY", "LabelYEAR");
    EXPECT_EQ(year.text(), "2027");
    const QRect r(static_cast<int>(year.left() / 15), static_cast<int>(year.top() / 15),
                  static_cast<int>(year.width() / 15), static_cast<int>(year.height() / 15));
    int red = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
    EXPECT_GT(red, 20) << "the year's red text";
}

// In the windows whose festival line starts 120 twips down, the installed fonts make it reach up
// into the date line: it is drawn over the date line, and on one line inside the window.
TEST(DateScreen, FestivalLineOnTopOfTheDateLineAndInsideItsWindow) {
    struct Row {
        platform::Date day;
        const char* window;
    } rows[] = {
        {{2026, 12, 25, 6}, "frmXMAS"},  {{2026, 1, 26, 2}, "FormRepub"},
        {{2026, 1, 23, 6}, "FormJan23"}, {{2026, 5, 1, 6}, "FormMay"},
        {{2026, 8, 15, 7}, "FormInde"},  {{2026, 8, 27, 5}, "FormJanma"},
        {{2026, 10, 2, 6}, "FormOct02"}, {{2026, 11, 15, 1}, "FormGuruday"},
    };
    for (const Row& r : rows) {
        ScreenTest t;
        t.today = r.day;
        t.open("DAYBOARD", &date::startDAYBOARD);
        forms::Form* g = t.app().findForm(r.window);
        ASSERT_NE(g, nullptr) << r.window;
        forms::Control& festival = t.control(r.window, "Label1");
        forms::Control& dateLine = t.control(r.window, "Label2");
        QWidget* parent = t.widget(festival)->parentWidget();
        ASSERT_EQ(parent, t.widget(dateLine)->parentWidget()) << r.window;
        const QObjectList& stack = parent->children(); // bottom to top
        EXPECT_GT(stack.indexOf(t.widget(festival)), stack.indexOf(t.widget(dateLine))) << r.window;
        EXPECT_LE(festival.left() + festival.width(), g->clientWidth())
            << r.window << ": " << festival.text();
        EXPECT_LE(festival.height(), g->clientHeight() - festival.top()) << r.window;
    }
}

// Closing a greeting hands the activation back to the date window, whose activation step
// chooses the greeting again: a closed one must stay closed and play no second sound.
TEST(DateScreen, AClosedGreetingStaysClosedWhenTheDateWindowIsActiveAgain) {
    ScreenTest t;
    t.today = {2027, 1, 1, 5};
    t.open("DAYBOARD", &date::startDAYBOARD);
    forms::Form* date = t.app().findForm("FormDate");
    forms::Form* hny = t.app().findForm("frmHNY");
    ASSERT_NE(date, nullptr);
    ASSERT_NE(hny, nullptr);
    ASSERT_TRUE(hny->visible());
    auto sounds = [&t] {
        return std::count(t.transcript.begin(), t.transcript.end(), "sound \"Support\\HNY.wav\"");
    };
    ASSERT_EQ(sounds(), 1);
    ASSERT_TRUE(t.widget(*hny)->close()); // as the frame's close box does
    t.settle();
    for (int round = 0; round < 2; ++round) {
        t.widget(*hny)->activateWindow(); // nothing to activate: it is closed
        t.widget(*date)->activateWindow();
        t.settle();
    }
    EXPECT_FALSE(hny->visible());
    EXPECT_FALSE(t.widget(*hny)->isVisible());
    EXPECT_EQ(sounds(), 1);
    EXPECT_FALSE(t.app().ended());
    EXPECT_TRUE(date->visible());
}

TEST(DateScreen, AClickOnALabelEndsTheProgram) {
    ScreenTest t;
    t.today = {2026, 12, 25, 6};
    t.open("DAYBOARD", &date::startDAYBOARD);
    ASSERT_NE(t.app().findForm("frmXMAS"), nullptr);
    t.click(t.control("FormDate", "Labelwds"));
    EXPECT_TRUE(t.app().ended());
}

// The frame lines let a click through to the window, which ends the program: the click goes in
// through the window system, so the child under the pointer is found as for a real click.
TEST(DateScreen, AClickOnTheFrameEndsTheProgram) {
    struct Row {
        const char* line;
        QPoint at; // pixels of the client area, on the line
    } rows[] = {
        {"Line2", {205, 0}}, {"Line4", {0, 100}}, {"Line3", {408, 100}}, {"Line1", {200, 175}}};
    for (const Row& r : rows) {
        ScreenTest t;
        t.today = {2026, 3, 5, 5};
        t.open("DAYBOARD", &date::startDAYBOARD);
        forms::Form* f = t.app().findForm("FormDate");
        ASSERT_NE(f, nullptr);
        QWidget* w = t.widget(*f);
        ASSERT_NE(w->windowHandle(), nullptr);
        ASSERT_TRUE(t.widget(t.control("FormDate", r.line))->geometry().contains(r.at)) << r.line;
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, r.at);
        t.settle(10);
        EXPECT_TRUE(t.app().ended()) << r.line;
    }
}

} // namespace
