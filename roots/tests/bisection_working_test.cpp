// BISECTION's Working window on screen, with the BISECT engine of the build: F2 after Show Result
// opens it beside the window and inside the screen, with the engine's halvings and the picture of
// f and its shrinking brackets; Save as PDF writes a file a PDF reader opens, whose text (read
// back by poppler's pdftotext) holds the function, its constant, the brackets and the answer.
#include <QApplication>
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
#include "roots/frmbisection.h"

using forms::qt::ScreenTest;

namespace {

class BisectionWorking : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { forms::qt::registerPlotWidget(&forms::qt::makeChartView); }
    forms::Control& ctl(const std::string& n) { return t.control("frmBISECTION", n); }
    ScreenTest t;
};

TEST_F(BisectionWorking, F2OpensTheHalvingsAndBracketsAndPdfHoldsTheirText) {
    t.open("BISECTION", &exprfront::startBISECTION);
    t.typeInto(ctl("Textfx"), "x^2-a");
    t.answers = {"2", "1", "2"};
    t.click(ctl("cmdNEXT"));
    t.settle(20);
    // The engine the program started (the recording platform only notes the start).
    forms::qt::runTool(BISECT_PATH, {}, QString::fromStdString(t.folder()));
    ASSERT_TRUE(std::filesystem::exists(t.folder() + "/BISECres.txt")) << "the engine gave nothing";
    t.click(ctl("cmdRES"));
    t.settle(20);
    EXPECT_EQ(t.transcript.back(),
              "msgbox 0 \"Result\" \"Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)\"");

    QWidget* main = t.widget(*t.app().findForm("frmBISECTION"));
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::qt::shownWorking(t);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Working — Bisection Method");
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 52);
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "midpoint");
    EXPECT_EQ(table->item(0, 3)->text(), "1.5");
    ASSERT_EQ(w->PlotWORK.series().size(), 4u);
    EXPECT_EQ(w->PlotWORK.series()[1].name, "brackets");

    const std::string pdf = t.folder() + "/working.pdf";
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
    const std::string text =
        forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want :
         {"Working — Bisection Method", "BISECTION", "x^2-a", "Constants", "Left Bracket",
          "Root = 1.4142135623731", "bracket width", "2026-12-24"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    const std::string images =
        forms::qt::runTool("/usr/bin/pdfimages", {"-list", QString::fromStdString(pdf)});
    EXPECT_NE(images.find("image"), std::string::npos) << images;

    // An edit of f(x) drops the working: the window empties and closes.
    t.typeInto(ctl("Textfx"), "x^2-b");
    t.settle(20);
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->TableWORK.rowCount(), 0u);
}

} // namespace
