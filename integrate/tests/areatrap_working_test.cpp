// AREATRAP's Working window on screen: the Working button (and F2) opens it beside the program's
// window and inside the screen, with the nested sums and the panels shaded under their chords;
// Save as PDF writes a file a PDF reader opens, whose text (read back by poppler's pdftotext)
// holds the function and the answer, and which carries the picture; an edit of f(x) closes it.
#include <QApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "forms/qt/working_testing.h"
#include "forms/working.h"
#include "integrate/areawin.h"

using forms::qt::ScreenTest;

namespace {

class AreaTrapWorking : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { forms::qt::registerPlotWidget(&forms::qt::makeChartView); }
    void SetUp() override {
        t.open("AREATRAP", &integrate::startAREATRAP);
        t.typeInto(ctl("Textfx"), "x^2");
        t.answers = {"0", "3", "6"};
        t.click(ctl("cmdNEXT"));
        t.settle(50);
    }
    forms::Control& ctl(const std::string& n) { return t.control("frmAREATRAP", n); }
    ScreenTest t;
};

TEST_F(AreaTrapWorking, TheButtonOpensTheSumsAndPanelsBesideTheWindowAndPdfHoldsTheirText) {
    ASSERT_TRUE(ctl("cmdWORKING").enabled());
    t.click(ctl("cmdWORKING"));
    t.settle(100);
    forms::frmWORKING* w = forms::qt::shownWorking(t);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Working — Trapezoidal Rule");
    QWidget* win = t.widget(*w);
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "observed rate");
    ASSERT_EQ(w->PlotWORK.series().size(), 3u);
    EXPECT_EQ(w->PlotWORK.series()[0].style, forms::PlotSeries::Style::Area);

    // The panels are shaded: the plot holds pixels of the panels' light green, below the curve.
    const QImage plot = t.widget(w->PlotWORK)->grab().toImage();
    int tinted = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) {
            const QColor c = plot.pixelColor(x, y);
            tinted += c.green() > c.red() + 20 && c.green() > c.blue() + 20 && c.green() > 150;
        }
    EXPECT_GT(tinted, 6000) << "the panels are not shaded";

    // The SVG drawing holds the panels too, cut to the plot area, as tinted shapes.
    const std::string svg = t.folder() + "/panels.svg";
    t.files = {svg};
    t.click(w->cmdSVG);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(svg)) << "no SVG written";
    std::string drawing;
    {
        std::ifstream in(svg);
        drawing.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(drawing.find("fill=\"#008000\" fill-opacity=\"0.25"), std::string::npos)
        << drawing.substr(0, 2000);

    const std::string pdf = t.folder() + "/working.pdf";
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
    const std::string text =
        forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want :
         {"Working — Trapezoidal Rule", "AREATRAP", "x^2", "Number Of Interval",
          "Integral = 9.125 (n = 6, estimated error 0.25)", "observed rate", "2.75", "2026-12-24"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    const std::string images =
        forms::qt::runTool("/usr/bin/pdfimages", {"-list", QString::fromStdString(pdf)});
    EXPECT_NE(images.find("image"), std::string::npos) << images;

    // An edit of f(x) drops the answer: the window empties and closes, the button is disabled.
    t.typeInto(ctl("Textfx"), "x^3");
    t.settle(20);
    EXPECT_FALSE(w->visible());
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(w->TableWORK.rowCount(), 0u);
    EXPECT_FALSE(ctl("cmdWORKING").enabled());
}

TEST_F(AreaTrapWorking, F2OpensItToo) {
    QWidget* main = t.widget(*t.app().findForm("frmAREATRAP"));
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::workingWindow(t.app());
    ASSERT_TRUE(w && w->visible());
    EXPECT_EQ(w->TableWORK.rowCount(), 3u);
}

} // namespace
