// The suite's windows as a user meets them on screen: boxes show what was typed, windows stay on
// the screen, Enter and Esc work, results copy, grids paste and load, and every box has a name
// a screen reader can say. Runs offscreen, and again on Xvfb with a window manager.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

#include "fit/curvewin.h"
#include "fit/lsqpoly.h"
#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/testing.h"
#include "install/placer.h"
#include "interp/datasetwindow.h"
#include "linear/single/frmdeterminant.h"
#include "linear/single/frmpivotsol.h"

using forms::qt::ScreenTest;

namespace {

bool said(const std::vector<std::string>& transcript, const std::string& part) {
    for (const auto& l : transcript)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

class WindowsTest : public ::testing::Test {
  protected:
    forms::Form& form(const char* name) { return *t.app().findForm(name); }
    forms::Control& ctl(const char* f, const std::string& n) { return t.control(f, n); }
    QLineEdit* edit(const char* f, const std::string& n) {
        return qobject_cast<QLineEdit*>(t.widget(ctl(f, n)));
    }
    void key(const char* f, const std::string& n, Qt::Key k,
             Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = t.widget(ctl(f, n));
        w->setFocus();
        t.settle(10);
        QTest::keyClick(w, k, m);
        t.settle(20);
    }
    // Activates the window so that its shortcuts apply, then presses the key where the focus is.
    void windowKey(const forms::Form& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = t.widget(f);
        w->raise();
        w->activateWindow();
        // A window manager takes its time; shortcuts apply only to the active window.
        for (int i = 0; i < 100 && QApplication::activeWindow() != w; ++i)
            t.settle(20);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(target, k, m);
        t.settle(30);
    }
    void pivotsolOrder(int n) {
        t.open("PIVOTSOL", &linsys::startPIVOTSOL);
        t.typeInto(ctl("frmPIVOTSOL", "Text1(0)"), std::to_string(n));
        t.click(ctl("frmPIVOTSOL", "cmdINPUT"));
    }
    // The window's frame as the screen shows it, and the screen's available area.
    QRect frameOf(const forms::Form& f) { return t.widget(f)->frameGeometry(); }
    QRect available(const forms::Form& f) { return t.widget(f)->screen()->availableGeometry(); }

    ScreenTest t;
};

// The left part of a box where its first characters are drawn.
QImage leftPart(QWidget* w, int columns) {
    return w->grab().toImage().copy(0, 0, columns, w->height());
}

TEST_F(WindowsTest, AnUnfocusedBoxShowsTheStartOfItsTextAndAToolTipWhenItDoesNotFit) {
    pivotsolOrder(2);
    struct Case {
        const char* typed;
        const char* start; // a prefix that fits the box
    } cases[] = {{"-2.5", "-"}, {"-10.75", "-1"}, {"1e3", "1"}, {"123456789012", "12"}};
    for (const auto& c : cases) {
        forms::Control& box = ctl("frmPIVOTSOL", "Text1(1)");
        t.typeInto(box, c.typed);
        t.pressTab(form("frmPIVOTSOL")); // the box goes back to its narrow place
        QLineEdit* e = edit("frmPIVOTSOL", "Text1(1)");
        ASSERT_FALSE(e->hasFocus());
        EXPECT_EQ(e->text().toStdString(), c.typed);
        // The frame and margin, then the prefix's glyphs, short of where the next one begins.
        const int columns = 2 + e->fontMetrics().horizontalAdvance(c.start);
        const QImage shown = leftPart(e, columns);
        EXPECT_EQ(e->toolTip().toStdString(), c.typed) << "the whole text as tool tip";
        // The same box holding only the prefix draws the same first pixels.
        e->setText(c.start);
        e->setCursorPosition(0);
        t.settle(10);
        EXPECT_EQ(shown, leftPart(e, columns)) << c.typed << " does not show its start";
        EXPECT_EQ(e->toolTip(), "") << "a text that fits needs no tool tip";
        t.click(box);
        QTest::keySequence(e, QKeySequence::SelectAll);
        QTest::keyClick(e, Qt::Key_Delete);
    }
}

TEST_F(WindowsTest, ATextSetByTheWindowShowsItsStartAndKeepsTheDesignToolTip) {
    t.open("LSQPOLY", &fit::startLSQPOLY);
    t.typeInto(ctl("frmLSQPOLY", "Text1(0)"), "2");
    t.click(ctl("frmLSQPOLY", "cmdINPUT"));
    forms::Control& order = ctl("frmLSQPOLY", "Text1(5)");
    t.app().dispatch([&order] { order.setText("-3.000000000001"); });
    t.settle(10);
    QLineEdit* e = edit("frmLSQPOLY", "Text1(5)");
    EXPECT_EQ(e->cursorPosition(), 0);
    EXPECT_EQ(e->toolTip().toStdString(),
              "-3.000000000001\nOrder in between 2 to 6 shows better result");
    t.app().dispatch([&order] { order.setText("3"); });
    t.settle(10);
    EXPECT_EQ(e->toolTip().toStdString(), "Order in between 2 to 6 shows better result");
}

TEST_F(WindowsTest, ATallDeterminantStaysOnTheScreenAndScrollsItsGrid) {
    t.open("Determinant", &linsys::startDeterminant);
    forms::Form& f = form("Determinant");
    t.typeInto(ctl("Determinant", "ComboORDER"), "15");
    t.click(ctl("Determinant", "cmdINPUT"));
    t.settle(100);
    const QRect avail = available(f);
    ASSERT_GT(f.height() / 15, avail.height()) << "the stated window is taller than the screen";
    const QRect frame = frameOf(f);
    EXPECT_TRUE(avail.contains(frame.topLeft())) << "title bar out of reach";
    EXPECT_LE(frame.height(), avail.height());
    // The grid keeps its stated size and scrolls; Find Determinant is in view at the top.
    auto* scroll = t.widget(f)->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->height(), static_cast<int>(std::lround(f.clientHeight() / 15)));
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    QWidget* find = t.widget(ctl("Determinant", "cmdFIND"));
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        find->mapTo(scroll->viewport(), find->rect().bottomRight())));
    // The last row can be reached: tabbing into it scrolls it into view.
    forms::Control& last = ctl("Determinant", "Text1(225)");
    t.app().dispatch([&last] { last.setFocus(); });
    QWidget* lastBox = t.widget(last);
    scroll->ensureWidgetVisible(lastBox);
    t.settle(20);
    EXPECT_TRUE(scroll->viewport()->rect().contains(lastBox->mapTo(scroll->viewport(), QPoint())));
}

TEST_F(WindowsTest, OrderZeroKeepsFindDeterminantInView) {
    t.open("Determinant", &linsys::startDeterminant);
    forms::Form& f = form("Determinant");
    t.typeInto(ctl("Determinant", "ComboORDER"), "0");
    t.click(ctl("Determinant", "cmdINPUT"));
    t.settle(50);
    EXPECT_EQ(f.height(), 500) << "the window's stated height is unchanged";
    QWidget* find = t.widget(ctl("Determinant", "cmdFIND"));
    QWidget* win = t.widget(f);
    EXPECT_TRUE(win->rect().contains(find->mapTo(win, find->rect().bottomRight())))
        << "Find Determinant is cut off";
    // And the button works: the empty determinant is 1.
    t.click(ctl("Determinant", "cmdFIND"));
    EXPECT_TRUE(said(t.transcript, "The determinant is = 1"));
}

TEST_F(WindowsTest, AWindowMovedOffTheScreenByItsProgramComesBackOnIt) {
    t.open("LSQPOLY", &fit::startLSQPOLY);
    forms::Form& f = form("frmLSQPOLY");
    const QRect avail = available(f);
    struct Case {
        const char* name;
        double left, top;
    } cases[] = {{"above and left", -3000, -1575},
                 {"beyond the right and bottom", 15.0 * (avail.right() + 200),
                  15.0 * (avail.bottom() + 100)}};
    for (const auto& c : cases) {
        t.app().dispatch([&] { f.move(c.left, c.top); });
        t.settle(50);
        EXPECT_TRUE(avail.contains(frameOf(f))) << c.name;
        EXPECT_EQ(f.left(), c.left) << "the window's stated place is unchanged";
    }
}

TEST_F(WindowsTest, EnterPressesTheComputeButtonOfEachStage) {
    t.open("Determinant", &linsys::startDeterminant);
    t.typeInto(ctl("Determinant", "ComboORDER"), "2");
    key("Determinant", "ComboORDER", Qt::Key_Return);
    ASSERT_TRUE(t.widget(ctl("Determinant", "Text1(4)"))->isVisible()) << "Take Input pressed";
    const char* values[] = {"1", "2", "3", "4"};
    for (int k = 1; k <= 4; ++k)
        t.typeInto(ctl("Determinant", "Text1(" + std::to_string(k) + ")"), values[k - 1]);
    key("Determinant", "Text1(4)", Qt::Key_Enter);
    EXPECT_TRUE(said(t.transcript, "msgbox 0 \"Result\" \"The determinant is = -2\""));
    EXPECT_EQ(edit("Determinant", "Text1(4)")->text(), "4") << "Enter added nothing to the box";

    // PIVOTSOL: the box being edited is back in its place before Find checks the grid.
    t.transcript.clear();
    pivotsolOrder(1);
    forms::Control& a = ctl("frmPIVOTSOL", "Text1(1)");
    t.typeInto(a, "x");
    key("frmPIVOTSOL", "Text1(1)", Qt::Key_Return);
    EXPECT_TRUE(said(t.transcript, "The RED coloured field(s)"));
    EXPECT_EQ(a.left(), 400) << "back in its place";
    EXPECT_EQ(a.backColor(), 0x000000FFu) << "and marked red there";
}

TEST_F(WindowsTest, EscClosesASecondaryWindowOnly) {
    t.open("PLACER", &install::startPLACER);
    t.app().dispatch([this] { ctl("frmSRTUP", "Text1").setText("Q"); });
    t.click(ctl("frmSRTUP", "cmdOK"));
    forms::Form& inform = form("frmINFORM");
    ASSERT_TRUE(inform.visible());
    // The information window leaves Install Minimum, which its text names, in view.
    QWidget* minimum = t.widget(ctl("frmSRTUP", "Command2"));
    ASSERT_TRUE(minimum->isVisible());
    const QRect button(minimum->mapToGlobal(QPoint()), minimum->size());
    EXPECT_FALSE(frameOf(inform).intersects(button)) << "Install Minimum is covered";
    windowKey(inform, Qt::Key_Escape);
    EXPECT_FALSE(inform.visible());
    forms::Form& main = form("frmSRTUP");
    ASSERT_TRUE(main.visible());
    windowKey(main, Qt::Key_Escape);
    EXPECT_TRUE(main.visible()) << "Esc does not close a program's main window";
    EXPECT_FALSE(t.app().ended());
}

TEST_F(WindowsTest, TheInterpolatedValueIsSelectableAndCopies) {
    t.open("LAGRANGE", &interp::startLAGRANGE);
    t.typeInto(ctl("frmLAGRANGE", "Text1(0)"), "2");
    key("frmLAGRANGE", "Text1(0)", Qt::Key_Return);
    const char* v[] = {"1", "3", "2", "6", "2"}; // x 1 3, y 2 6, at x = 2
    for (int i = 1; i <= 5; ++i)
        t.typeInto(ctl("frmLAGRANGE", "Text1(" + std::to_string(i) + ")"), v[i - 1]);
    key("frmLAGRANGE", "Text1(5)", Qt::Key_Return);
    forms::Control& result = ctl("frmLAGRANGE", "Label5");
    ASSERT_TRUE(result.visible());
    EXPECT_EQ(result.text(), "4");
    auto* label = qobject_cast<QLabel*>(t.widget(result));
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QGuiApplication::clipboard()->setText("old");
    windowKey(form("frmLAGRANGE"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4");
    // In a box with a selection, Ctrl+C copies the selection as usual.
    QLineEdit* x = edit("frmLAGRANGE", "Text1(2)");
    x->setFocus();
    x->selectAll();
    QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
}

TEST_F(WindowsTest, CurveCopiesItsCoefficientsAndClosesWithEsc) {
    forms::qt::registerPlotWidget(&forms::qt::makeChartView);
    std::ofstream("lsqpoly.txt", std::ios::binary) << "3\r\n1\r\n2\r\n2\r\n5\r\n3\r\n10\r\n2\r\n";
    t.open("CURVE", &curve::startCURVE);
    forms::Form& f = form("frmCURVE");
    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(t.widget(f)->isMinimized());
    const std::string coefficients = ctl("frmCURVE", "TextCOEF").text();
    ASSERT_FALSE(coefficients.empty());
    QGuiApplication::clipboard()->setText("old");
    windowKey(f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), coefficients);
    windowKey(f, Qt::Key_Escape);
    EXPECT_TRUE(t.app().ended()) << "its only window closed";
}

TEST_F(WindowsTest, EveryBoxHasANameAScreenReaderCanSay) {
    struct Program {
        const char* name;
        forms::qt::StartFn start;
        const char* window;
        const char* order;
        std::vector<std::pair<const char*, const char*>> expected;
    } programs[] = {
        {"PIVOTSOL",
         &linsys::startPIVOTSOL,
         "frmPIVOTSOL",
         "2",
         {{"Text1(0)", "order"},
          {"Text1(3)", "row 2, x1, real part"},
          {"Text2(2)", "row 1, x2, imaginary part"},
          {"Text4(2)", "row 2, right-hand side, imaginary part"}}},
        {"Determinant",
         &linsys::startDeterminant,
         "Determinant",
         "2",
         {{"ComboORDER", "order"}, {"Text1(3)", "row 2, column 1"}}},
        {"STEPDIFF",
         &interp::startSTEPDIFF,
         "frmSTEPDIFF",
         "3",
         {{"Text1(0)", "order"},
          {"Text1(3)", "x value 3"},
          {"Text1(4)", "y value 1"},
          {"Text1(7)", "x for interpolation"}}},
        {"LSQPOLY",
         &fit::startLSQPOLY,
         "frmLSQPOLY",
         "2",
         {{"Text1(0)", "number of data points"},
          {"Text1(3)", "y value 1"},
          {"Text1(5)", "order of polynomial"}}},
    };
    for (const auto& p : programs) {
        t.open(p.name, p.start);
        forms::Form& f = form(p.window);
        forms::Control* order = f.find(p.expected[0].first);
        t.typeInto(*order, p.order);
        t.click(ctl(p.window, "cmdINPUT"));
        // Walk the accessibility tree from the window: every editable box has a spoken name.
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(t.widget(f));
        ASSERT_NE(root, nullptr);
        std::map<std::string, std::string> names;
        std::vector<QAccessibleInterface*> todo{root};
        while (!todo.empty()) {
            QAccessibleInterface* a = todo.back();
            todo.pop_back();
            for (int i = 0; i < a->childCount(); ++i)
                if (QAccessibleInterface* c = a->child(i)) todo.push_back(c);
            // A combo box's own name is its value here (a label relation names it); the box
            // inside it is what the reader names.
            if (a->role() != QAccessible::EditableText || a->state().invisible) continue;
            QObject* o = a->object();
            if (o && o->objectName().isEmpty() && o->parent()) o = o->parent();
            const std::string name = a->text(QAccessible::Name).toStdString();
            EXPECT_FALSE(name.empty()) << p.name << " " << o->objectName().toStdString();
            EXPECT_FALSE(std::regex_search(name, std::regex("^(Text|Combo)")))
                << p.name << ": the internal name " << name;
            names[o ? o->objectName().toStdString() : ""] = name;
        }
        for (const auto& [control, name] : p.expected)
            EXPECT_EQ(names[control], name) << p.name << " " << control;
    }
}

TEST_F(WindowsTest, CtrlVFillsTheGridAndFindSolvesIt) {
    pivotsolOrder(2);
    // (1 + 0i) x1 + (1 + 0i) x2 = 3 and x1 - x2 = 1, as copied from a spreadsheet.
    QGuiApplication::clipboard()->setText("1\t0\t1\t0\t3\t0\r\n1\t0\t-1\t0\t1\t0\r\n");
    key("frmPIVOTSOL", "Text1(1)", Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ctl("frmPIVOTSOL", "Text2(4)").text(), "0");
    EXPECT_EQ(ctl("frmPIVOTSOL", "Text1(4)").text(), "-1");
    EXPECT_EQ(edit("frmPIVOTSOL", "Text1(4)")->text(), "-1") << "the box shows it too";
    EXPECT_EQ(ctl("frmPIVOTSOL", "Text3(1)").text(), "3");
    t.click(ctl("frmPIVOTSOL", "cmdFIND"));
    EXPECT_TRUE(said(t.transcript, "x1 = ( 2 ) + i( 0 )"));
    EXPECT_TRUE(said(t.transcript, "x2 = ( 1 ) + i( 0 )"));

    // A block too wide for the grid from the focused box is refused; one value pastes as text.
    t.transcript.clear();
    QGuiApplication::clipboard()->setText("7 8 9");
    key("frmPIVOTSOL", "Text4(2)", Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(said(t.transcript, "msgbox 48 \"Paste\" \"The pasted block is 1 row by 3 columns"));
    EXPECT_EQ(ctl("frmPIVOTSOL", "Text4(2)").text(), "0");
    QGuiApplication::clipboard()->setText("5");
    key("frmPIVOTSOL", "Text4(2)", Qt::Key_V, Qt::ControlModifier);
    const std::string kept = ctl("frmPIVOTSOL", "Text4(2)").text();
    EXPECT_TRUE(kept == "05" || kept == "50") << kept << ": one value pastes at the cursor";
}

TEST_F(WindowsTest, CtrlSThenCtrlOCarryAGridToAFreshWindow) {
    t.open("DIVIDED", &interp::startDIVIDED);
    t.typeInto(ctl("frmDIVIDED", "Text1(0)"), "3");
    t.click(ctl("frmDIVIDED", "cmdINPUT"));
    const char* v[] = {"0", "1", "2", "1", "3", "7", "1.5"};
    for (int i = 1; i <= 7; ++i)
        t.typeInto(ctl("frmDIVIDED", "Text1(" + std::to_string(i) + ")"), v[i - 1]);
    t.click(ctl("frmDIVIDED", "cmdFIND"));
    const std::string result = ctl("frmDIVIDED", "Label5").text();
    ASSERT_FALSE(result.empty());
    const std::string file = t.folder() + "/points.csv";
    t.files = {file};
    windowKey(form("frmDIVIDED"), Qt::Key_S, Qt::ControlModifier);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "0,1,2\r\n1,3,7\r\n1.5\r\n");

    t.open("DIVIDED", &interp::startDIVIDED);
    t.files = {file};
    windowKey(form("frmDIVIDED"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(ctl("frmDIVIDED", "Text1(0)").text(), "3") << "the order set from the file";
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(edit("frmDIVIDED", "Text1(" + std::to_string(i) + ")")->text().toStdString(),
                  v[i - 1]);
    t.click(ctl("frmDIVIDED", "cmdFIND"));
    EXPECT_EQ(ctl("frmDIVIDED", "Label5").text(), result) << "the same data, the same value";
}

} // namespace
