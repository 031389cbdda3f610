// TANGENT on screen: the tables show the roots and the working, a click on a root's row shows
// its working, and Ctrl+C copies rows as tab-separated text.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "roots/frmtangent.h"

using forms::qt::ScreenTest;

namespace {

class TangentScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        t.open("TANGENT", &roots::startTANGENT);
        t.typeInto(ctl("Textfx"), "x^2-2");
        t.answers = {"-2", "2"};
        t.click(ctl("cmdFIND"));
        t.settle(50);
    }
    forms::Control& ctl(const std::string& n) { return t.control("frmTANGENT", n); }
    QTableWidget* table(const std::string& n) { return forms::qt::tableView(ctl(n)); }
    ScreenTest t;
};

// Every column holds its texts whole, the header's too, and the last one is no wider than they
// need: a stretched last column would squeeze the others.
TEST_F(TangentScreen, ColumnsHoldTheirTextsAndTheLastIsNotStretched) {
    for (const char* name : {"TableROOTS", "TableWORK"}) {
        QTableWidget* view = table(name);
        ASSERT_TRUE(view) << name;
        ASSERT_GT(view->rowCount(), 0) << name;
        const QFontMetrics fm(view->font());
        int widest = 0;
        for (int c = 0; c < view->columnCount(); ++c) {
            widest = fm.horizontalAdvance(view->horizontalHeaderItem(c)->text());
            for (int r = 0; r < view->rowCount(); ++r)
                if (const QTableWidgetItem* item = view->item(r, c))
                    widest = std::max(widest, fm.horizontalAdvance(item->text()));
            EXPECT_GT(view->columnWidth(c), widest) << name << " column " << c;
        }
        // The last column: its widest text and a cell's margins, not the rest of the view.
        const int last = view->columnCount() - 1;
        EXPECT_LE(view->columnWidth(last), widest + 4 * fm.averageCharWidth()) << name;
    }
}

TEST_F(TangentScreen, RootsAndWorkingAreShownAndFollowTheSelectedRow) {
    QTableWidget* roots = table("TableROOTS");
    QTableWidget* work = table("TableWORK");
    ASSERT_TRUE(roots && work);
    ASSERT_EQ(roots->rowCount(), 2);
    EXPECT_EQ(roots->horizontalHeaderItem(0)->text(), "Root");
    EXPECT_EQ(roots->item(0, 0)->text(), "-1.4142135623731");
    EXPECT_EQ(roots->item(1, 0)->text(), "1.4142135623731");
    EXPECT_TRUE(work->item(0, 1)->text().startsWith("-1.41"));

    // The user clicks the second root: its working replaces the first's.
    QRect second = roots->visualItemRect(roots->item(1, 0));
    QTest::mouseClick(roots->viewport(), Qt::LeftButton, {}, second.center());
    t.settle(20);
    EXPECT_EQ(ctl("TableROOTS").listIndex(), 1);
    ASSERT_GT(work->rowCount(), 0);
    EXPECT_TRUE(work->item(0, 1)->text().startsWith("1.41"));

    // Ctrl+C on the roots copies the selected row; on the working, with nothing selected there,
    // the whole table with its header line.
    roots->setFocus();
    QTest::keyClick(roots, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "1.4142135623731\t" + roots->item(1, 1)->text().toStdString() + "\t" +
                  roots->item(1, 2)->text().toStdString() + "\t1\n");
    work->clearSelection();
    work->setFocus();
    QTest::keyClick(work, Qt::Key_C, Qt::ControlModifier);
    QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith("k\tx\tf(x)\tf'(x)\tstep\tmethod\n0\t")) << all.toStdString();
    EXPECT_EQ(all.count('\n'), work->rowCount() + 1);
}

} // namespace

namespace {

// Before any row the tables show only their frames and headers; the item view is made when the
// user reaches a table, and the model hears of the focus.
TEST(TangentScreenAtStart, EmptyTablesDrawTheirHeadersAndMakeTheViewOnFocus) {
    ScreenTest t;
    t.open("TANGENT", &roots::startTANGENT);
    t.settle(50);
    forms::Control& roots = t.control("frmTANGENT", "TableROOTS");
    QWidget* w = t.widget(roots);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QTableWidget*>(), nullptr);
    QImage img = t.grab(*t.app().findForm("frmTANGENT"));
    QRect r = w->geometry();
    // The header strip is drawn (not the table's white base), the body is the base colour.
    QColor header = img.pixelColor(r.left() + 6, r.top() + 4);
    QColor body = img.pixelColor(r.center());
    EXPECT_NE(header, body);
    EXPECT_EQ(body, w->palette().color(QPalette::Base));

    w->setFocus(Qt::TabFocusReason);
    t.settle(20);
    QTableWidget* grid = w->findChild<QTableWidget*>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Multiplicity");
    EXPECT_EQ(t.app().findForm("frmTANGENT")->focused(), &roots);
    // A screen reader names the boxes by what they hold.
    EXPECT_EQ(t.widget(t.control("frmTANGENT", "Textfx"))->accessibleName(), "f(x)");
    EXPECT_EQ(w->accessibleName(), "roots");
    EXPECT_EQ(grid->accessibleName(), "roots");
}

} // namespace
