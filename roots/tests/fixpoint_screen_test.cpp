// FIXPOINT on screen: its two choices are drop-down lists. The keyboard and the opened list pick
// their items, nothing typed lands in them, and Enter on them still runs Find.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "forms/qt/testing.h"
#include "roots/frmfixpoint.h"

using forms::qt::ScreenTest;

namespace {

class FixpointScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        t.open("FIXPOINT", &roots::startFIXPOINT);
        t.settle(50);
    }
    forms::Control& ctl(const std::string& n) { return t.control("frmFIXPOINT", n); }
    QComboBox* combo(const std::string& n) { return qobject_cast<QComboBox*>(t.widget(ctl(n))); }
    bool shown(const std::string& n) { return t.widget(ctl(n))->isVisible(); }
    ScreenTest t;
};

TEST_F(FixpointScreen, TheChoicesAreListsThatOnlyPickTheirItems) {
    for (const char* name : {"ComboUNKNOWNS", "ComboUPDATE"}) {
        QComboBox* box = combo(name);
        ASSERT_TRUE(box) << name;
        EXPECT_FALSE(box->isEditable()) << name;
        EXPECT_EQ(box->findChild<QLineEdit*>(), nullptr) << name;
    }
    QComboBox* unknowns = combo("ComboUNKNOWNS");
    EXPECT_FALSE(shown("Textg3"));

    // Down picks the next item, which brings up the third equation and its start.
    unknowns->setFocus();
    QTest::keyClick(unknowns, Qt::Key_Down);
    t.settle(20);
    EXPECT_EQ(ctl("ComboUNKNOWNS").listIndex(), 1);
    EXPECT_EQ(ctl("ComboUNKNOWNS").text(), "3 (x, y, z)");
    EXPECT_TRUE(shown("Textg3"));
    EXPECT_TRUE(shown("Textz0"));
    EXPECT_EQ(ctl("LabelSTART").text(), "Starting point (x, y, z) :");

    // A typed character picks the item it begins and adds nothing to the text.
    QTest::keyClicks(unknowns, "2");
    t.settle(20);
    EXPECT_EQ(ctl("ComboUNKNOWNS").listIndex(), 0);
    EXPECT_EQ(ctl("ComboUNKNOWNS").text(), "2 (x, y)");
    EXPECT_FALSE(shown("Textg3"));

    // The opened list picks too: the Seidel updates are chosen with the mouse.
    QComboBox* update = combo("ComboUPDATE");
    update->showPopup();
    t.settle(20);
    QAbstractItemView* list = update->view();
    ASSERT_TRUE(list && list->isVisible());
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    t.settle(20);
    EXPECT_EQ(ctl("ComboUPDATE").listIndex(), 1);
    EXPECT_EQ(ctl("ComboUPDATE").text(), "Seidel (each new value used at once)");
}

TEST_F(FixpointScreen, EnterOnAListRunsFind) {
    t.typeInto(ctl("Textg1"), "cos(y)/2");
    t.typeInto(ctl("Textg2"), "sin(x)/2");
    QComboBox* update = combo("ComboUPDATE");
    update->setFocus();
    QTest::keyClick(update, Qt::Key_Return);
    t.settle(20);
    EXPECT_NE(ctl("LabelRESULT").text().find("0.486405154666567"), std::string::npos)
        << ctl("LabelRESULT").text();
}

} // namespace
