// MATINV on screen: the order-15 grids scroll inside a window that stays on the screen, a block
// pasted with Ctrl+V fills the grid, the result takes no typing and copies whole with Ctrl+C.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>

#include "forms/qt/testing.h"
#include "linear/double/gridwindow.h"

using forms::qt::ScreenTest;

namespace {

class MatinvScreen : public ::testing::Test {
  protected:
    void build(int order) {
        t.open("MATINV", &matrix::startMATINV);
        t.typeInto(ctl("ComboROWS"), std::to_string(order));
        t.click(ctl("cmdINPUT"));
        t.settle(50);
    }
    forms::Form& form() { return *t.app().findForm("frmMATINV"); }
    forms::Control& ctl(const std::string& n) { return t.control("frmMATINV", n); }
    QWidget* w(const std::string& n) { return t.widget(ctl(n)); }
    std::string boxText(const std::string& n) {
        return qobject_cast<QLineEdit*>(w(n))->text().toStdString();
    }
    void press(const std::string& n, QKeySequence::StandardKey key) {
        QWidget* box = w(n);
        box->setFocus();
        const QKeySequence seq(key);
        QTest::keyClick(box, seq[0].key(), seq[0].keyboardModifiers());
        t.settle(20);
    }
    ScreenTest t;
};

TEST_F(MatinvScreen, OrderFifteenScrollsInsideAWindowOnTheScreen) {
    build(15);
    QWidget* win = t.widget(form());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = win->frameGeometry();
    EXPECT_TRUE(screen.contains(QRect(win->mapToGlobal(QPoint(0, 0)), win->size())))
        << "window outside the screen";
    EXPECT_LE(frame.width(), screen.width());
    auto* area = qobject_cast<QScrollArea*>(w("picGRID"));
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // The last result box lies beyond the visible part until it takes the focus.
    QWidget* last = w("Text3(225)");
    const QRect view = area->viewport()->rect();
    auto shown = [&] {
        return view.contains(QRect(last->mapTo(area->viewport(), QPoint(0, 0)), last->size()));
    };
    EXPECT_FALSE(shown());
    forms::Control& box = ctl("Text3(225)");
    t.app().dispatch([&box] { box.setFocus(); });
    t.settle(20);
    EXPECT_TRUE(shown());
    // The determinant's line stands below the picture, inside the window.
    EXPECT_GE(w("LabelDET")->geometry().top(), area->geometry().bottom());
    EXPECT_LE(w("LabelCHECK")->geometry().bottom(), win->rect().bottom());
}

TEST_F(MatinvScreen, PasteFillsTheGridAndTheResultCopiesWhole) {
    build(2);
    QApplication::clipboard()->setText("4\t7\r\n2\t6\r\n");
    press("Text1(1)", QKeySequence::Paste);
    EXPECT_EQ(boxText("Text1(1)"), "4");
    EXPECT_EQ(boxText("Text1(2)"), "7");
    EXPECT_EQ(boxText("Text1(3)"), "2");
    EXPECT_EQ(boxText("Text1(4)"), "6");
    EXPECT_EQ(ctl("Text1(4)").text(), "6"); // the model has it too, as if typed

    t.click(ctl("cmdFIND"));
    EXPECT_EQ(boxText("Text3(1)"), "0.6");
    EXPECT_EQ(boxText("Text3(4)"), "0.4");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(w("Text3(1)"))->isReadOnly());
    EXPECT_EQ(w("Text1(3)")->accessibleName().toStdString(), "matrix A, row 2, column 1");
    EXPECT_EQ(w("Text3(2)")->accessibleName().toStdString(), "result, row 1, column 2");
    t.typeInto(ctl("Text3(1)"), "9");
    EXPECT_EQ(boxText("Text3(1)"), "0.6");

    press("Text3(2)", QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0.6\t-0.7\n-0.2\t0.4\n");
    EXPECT_TRUE(t.transcript.empty());
}

// The determinant and Check lines are results too: selected with the mouse, Ctrl+C copies the
// selection; with nothing selected and the focus on Check, Ctrl+C copies the inverse and them.
TEST_F(MatinvScreen, TheLinesUnderTheInverseCopy) {
    build(2);
    QApplication::clipboard()->setText("4\t7\r\n2\t6\r\n");
    press("Text1(1)", QKeySequence::Paste);
    t.click(ctl("cmdFIND"));
    t.click(ctl("cmdCHECK"));
    t.settle(20);
    for (const char* name : {"LabelDET", "LabelCHECK"}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<QLabel*>(w(name));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        // A drag across the whole line, as the user selects it, then Ctrl+C.
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() - 1, y));
        t.settle(20);
        ASSERT_TRUE(label->hasSelectedText());
        QApplication::clipboard()->clear();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        t.settle(20);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ctl(name).text());
    }
    w("cmdCHECK")->setFocus();
    QTest::keyClick(w("cmdCHECK"), Qt::Key_C, Qt::ControlModifier);
    t.settle(20);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "0.6\t-0.7\n-0.2\t0.4\nThe determinant is = 10\n" + ctl("LabelCHECK").text() + "\n");
}

TEST_F(MatinvScreen, BlockTooLargeIsRefusedWithItsSize) {
    build(2);
    QApplication::clipboard()->setText("1 2 3\n4 5 6\n");
    press("Text1(1)", QKeySequence::Paste);
    ASSERT_EQ(t.transcript.size(), 1u);
    EXPECT_EQ(t.transcript[0],
              "msgbox 48 \"Paste\" \"The pasted block is 2 rows by 3 columns; from this box the "
              "grid has room for 2 rows by 2 columns. Nothing was changed.\"");
    EXPECT_EQ(boxText("Text1(1)"), "");
}

// A combo box's list is made when it is first opened, and then shows the box's own font, also
// one the box was given before (and after) that.
TEST_F(MatinvScreen, AnOpenedListShowsTheBoxsFont) {
    t.open("MATINV", &matrix::startMATINV);
    auto* box = qobject_cast<QComboBox*>(w("ComboROWS"));
    ASSERT_NE(box, nullptr);
    auto popupOf = [box] { return box->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly); };
    EXPECT_EQ(popupOf(), nullptr) << "the list was made before it was opened";
    ctl("ComboROWS").setFont({"Times New Roman", 12, false, false});
    EXPECT_EQ(popupOf(), nullptr);
    box->showPopup();
    t.settle(50);
    ASSERT_NE(popupOf(), nullptr);
    EXPECT_TRUE(popupOf()->isVisible());
    EXPECT_EQ(box->view()->font().family(), "Liberation Serif");
    EXPECT_DOUBLE_EQ(box->view()->font().pointSizeF(), 12);
    box->hidePopup();
    ctl("ComboROWS").setFont({"Arial", 9.75, true, false});
    box->showPopup();
    t.settle(50);
    EXPECT_EQ(box->view()->font().family(), "Liberation Sans");
    EXPECT_TRUE(box->view()->font().bold());
    box->hidePopup();
}

} // namespace
