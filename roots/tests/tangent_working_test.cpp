// TANGENT's Working window on screen: F2 opens it beside the program's window and inside the
// screen, with the steps and the picture; Save as PDF writes a file a PDF reader opens, whose
// text (read back by poppler's pdftotext) holds the function, the answer and the steps, and
// which carries the picture; a changed f(x) closes the window.
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "forms/qt/working_testing.h"
#include "forms/working.h"
#include "roots/frmtangent.h"

using forms::qt::ScreenTest;

namespace {

class TangentWorking : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { forms::qt::registerPlotWidget(&forms::qt::makeChartView); }
    void SetUp() override {
        t.open("TANGENT", &roots::startTANGENT);
        t.typeInto(ctl("Textfx"), "x^2-2");
        t.answers = {"-2", "2"};
        t.click(ctl("cmdFIND"));
        t.settle(50);
    }
    forms::Control& ctl(const std::string& n) { return t.control("frmTANGENT", n); }
    forms::Form& tangent() { return *t.app().findForm("frmTANGENT"); }
    ScreenTest t;
};

TEST_F(TangentWorking, F2OpensTheStepsAndPictureBesideTheWindowAndPdfHoldsTheirText) {
    QWidget* main = t.widget(tangent());
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::qt::shownWorking(t);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Working — Newton's Method");
    QWidget* win = t.widget(*w);
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table);
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "x");
    EXPECT_TRUE(table->item(0, 1)->text().startsWith("-1.41"));
    ASSERT_EQ(w->PlotWORK.series().size(), 4u);

    // Ctrl+C with nothing selected: the whole table with its header line.
    table->clearSelection();
    win->activateWindow();
    QTest::keyClick(win, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(
        QApplication::clipboard()->text().startsWith("k\tx\tf(x)\tf'(x)\tstep\tmethod\n0\t-1.41"));

    const std::string pdf = t.folder() + "/working.pdf";
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
    EXPECT_EQ(t.transcript.back(),
              "msgbox 64 \"Save as PDF\" \"The working was saved to \"" + pdf + "\".\"");
    const std::string text =
        forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want :
         {"Working — Newton's Method", "TANGENT", "x^2-2", "[-2, 2]", "2 roots of f(x) in [-2, 2].",
          "-1.4142135623731", "Newton", "2026-12-24"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    // The picture is in the file as an image, beside the text.
    const std::string images =
        forms::qt::runTool("/usr/bin/pdfimages", {"-list", QString::fromStdString(pdf)});
    EXPECT_NE(images.find("image"), std::string::npos) << images;

    // A changed f(x) drops the answer: the Working window empties and closes.
    t.typeInto(ctl("Textfx"), "x^2-3");
    t.settle(20);
    EXPECT_FALSE(w->visible());
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(w->TableWORK.rowCount(), 0u);
}

} // namespace
