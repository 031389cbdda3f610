// PIVOTSOL on screen: the order-9 grid fits the widened window, and the focused box is drawn
// enlarged, lowered into the gap below its row and light blue.
#include <algorithm>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "forms/qt/testing.h"
#include "linear/single/frmpivotsol.h"

using forms::qt::ScreenTest;

namespace {

class PivotsolScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        t.open("PIVOTSOL", &linsys::startPIVOTSOL);
        t.typeInto(ctl("Text1(0)"), "9");
        t.click(ctl("cmdINPUT"));
        t.settle(50);
    }
    forms::Form& form() { return *t.app().findForm("frmPIVOTSOL"); }
    forms::Control& ctl(const std::string& n) { return t.control("frmPIVOTSOL", n); }
    QRect rectOf(const std::string& n) { return t.widget(ctl(n))->geometry(); }
    QColor centreColour(const std::string& n) {
        QImage img = t.grab(form());
        return img.pixelColor(rectOf(n).center());
    }
    ScreenTest t;
};

std::vector<std::string> gridNames(int n) {
    std::vector<std::string> v;
    for (int k = 1; k <= n * n; ++k) {
        v.push_back("Text1(" + std::to_string(k) + ")");
        v.push_back("Text2(" + std::to_string(k) + ")");
        v.push_back("Labelx(" + std::to_string(k) + ")");
    }
    for (int r = 1; r <= n; ++r) {
        v.push_back("Text3(" + std::to_string(r) + ")");
        v.push_back("Text4(" + std::to_string(r) + ")");
    }
    for (int i = 0; i <= n; ++i)
        v.push_back("Label2(" + std::to_string(i) + ")");
    return v;
}

const QColor LightBlue(0xC0, 0xC0, 0xFF);

} // namespace

TEST_F(PivotsolScreen, OrderNineGridFitsTheWidenedWindow) {
    QWidget* win = t.widget(form());
    ASSERT_NE(win, nullptr);
    EXPECT_GT(form().width(), 5085);
    EXPECT_EQ(form().height(), 7815);
    const QRect client = win->rect();
    // The window on screen is the model's client area at 15 twips a pixel.
    EXPECT_NEAR(client.width(), form().clientWidth() / 15, 1);
    EXPECT_NEAR(client.height(), form().clientHeight() / 15, 1);
    for (const auto& name : gridNames(9)) {
        QWidget* w = t.widget(ctl(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        EXPECT_TRUE(client.contains(w->geometry())) << name << " outside the window";
    }
    // Find stands where Take Input stood, and is the button shown there.
    EXPECT_TRUE(t.widget(ctl("cmdFIND"))->isVisible());
    EXPECT_FALSE(t.widget(ctl("cmdINPUT"))->isVisible());
    EXPECT_EQ(rectOf("cmdFIND").topLeft(), QPoint(248, 8)); // (3720, 120) twips
}

TEST_F(PivotsolScreen, FocusedBoxIsEnlargedLoweredAndLightBlue) {
    const QRect before = rectOf("Text1(41)");
    const QColor normal = centreColour("Text1(41)");
    EXPECT_NE(normal, LightBlue);

    t.click(ctl("Text1(41)"));
    t.settle(50);
    ASSERT_EQ(form().focused(), &ctl("Text1(41)"));
    const QRect focused = rectOf("Text1(41)");
    // 500 twips wider, 250 to the left, below its row by its height and 20 twips.
    EXPECT_NEAR(focused.width(), before.width() + 500 / 15.0, 1);
    EXPECT_NEAR(focused.left(), before.left() - 250 / 15.0, 1);
    EXPECT_NEAR(focused.top(), before.top() + (285 + 20) / 15.0, 1);
    EXPECT_EQ(centreColour("Text1(41)"), LightBlue);
    // It lies in the gap: clear of its own row and of the row below.
    EXPECT_FALSE(focused.intersects(rectOf("Text1(50)")));
    EXPECT_FALSE(focused.intersects(rectOf("Text2(41)")));
    EXPECT_TRUE(t.widget(form())->rect().contains(focused));

    // Tab moves the look along; the box left behind is back in place, normal again.
    t.pressTab(form());
    t.settle(50);
    ASSERT_EQ(form().focused(), &ctl("Text2(41)"));
    EXPECT_EQ(rectOf("Text1(41)"), before);
    EXPECT_EQ(centreColour("Text1(41)"), normal);
    EXPECT_EQ(centreColour("Text2(41)"), LightBlue);
}

TEST_F(PivotsolScreen, FocusedBoxOfTheLastRowStaysInsideTheWindow) {
    t.click(ctl("Text4(9)"));
    t.settle(50);
    const QRect focused = rectOf("Text4(9)");
    EXPECT_TRUE(t.widget(form())->rect().contains(focused));
    EXPECT_EQ(centreColour("Text4(9)"), LightBlue);
}

// The order label and box no longer react, and look it: their text is drawn greyed, lighter
// than the text of the grid's labels.
TEST_F(PivotsolScreen, DisabledOrderControlsAreDrawnGreyed) {
    const QImage img = t.grab(form());
    auto darkest = [&img](const QRect& r) {
        int v = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                v = std::min(v, qGray(img.pixel(x, y)));
        return v;
    };
    ASSERT_FALSE(ctl("Label1").enabled());
    const int enabledText = darkest(rectOf("Labelx(1)"));
    EXPECT_LT(enabledText, 80);
    EXPECT_GT(darkest(rectOf("Label1")), enabledText + 60);
    EXPECT_GT(darkest(rectOf("Text1(0)").adjusted(3, 3, -3, -3)), enabledText + 60);
}

// A click where Take Input stood reaches Find: every empty box is painted red, one message.
TEST_F(PivotsolScreen, FindReceivesTheClickAndPaintsEmptyBoxesRed) {
    t.click(ctl("Text1(1)"));
    t.click(ctl("cmdFIND"));
    t.settle(50);
    int messages = 0;
    for (const auto& line : t.transcript)
        if (line.find("msgbox 0 \"Type Mismatch Error\"") == 0) ++messages;
    EXPECT_EQ(messages, 1);
    const QColor red(0xFF, 0x00, 0x00);
    for (const char* name : {"Text1(1)", "Text2(81)", "Text3(5)", "Text4(9)"})
        EXPECT_EQ(centreColour(name), red) << name;
    // The box that had the focus went back to its place before it was painted.
    EXPECT_EQ(ctl("Text1(1)").width(), 255);
}

// Take Input disables itself while it has the focus: the screen moves the focus to the first box
// of the grid, which the window shows enlarged and light blue; the model says the same.
TEST_F(PivotsolScreen, TakeInputHandsTheFocusToTheFirstBox) {
    QWidget* win = t.widget(form());
    ASSERT_NE(form().focused(), nullptr);
    EXPECT_EQ(form().focused()->fullName(), "Text1(1)");
    EXPECT_EQ(win->focusWidget(), t.widget(ctl("Text1(1)")));
    EXPECT_EQ(centreColour("Text1(1)"), LightBlue);
}
