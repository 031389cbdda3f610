// RKSTEP on screen: the solution's curve is drawn in its colour across the plot, and the table
// shows every step and copies as tab-separated rows.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "forms/working.h"
#include "ode/rkwin.h"

namespace {

TEST(RkstepScreen, DrawsTheSolutionAndShowsTheTable) {
    forms::qt::registerPlotWidget(&forms::qt::makeChartView);
    forms::qt::ScreenTest t;
    t.open("RKSTEP", &ode::startRKSTEP);
    t.typeInto(t.control("frmRKSTEP", "Textfx"), "-2x*y");
    t.typeInto(t.control("frmRKSTEP", "TextX0"), "-2");
    t.typeInto(t.control("frmRKSTEP", "TextY0"), "0.0183156388887342");
    t.typeInto(t.control("frmRKSTEP", "TextXEND"), "2");
    t.typeInto(t.control("frmRKSTEP", "TextN"), "100");
    t.click(t.control("frmRKSTEP", "cmdSOLVE"));
    EXPECT_EQ(t.control("frmRKSTEP", "LabelRESULT").text().substr(0, 10), "y(2) = 0.0");

    auto& plot = static_cast<forms::Plot&>(t.control("frmRKSTEP", "PlotY"));
    QWidget* w = t.widget(plot);
    ASSERT_NE(dynamic_cast<forms::qt::PlotWidget*>(w), nullptr) << "Qt Charts view expected";
    t.settle(200);
    QImage img = w->grab().toImage();
    // The bell of exp(-x^2) in dark blue, spread over most of the plot's width.
    int left = img.width(), right = 0, blue = 0, top = img.height(), bottom = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor p = img.pixelColor(x, y);
            if (p.blue() > 150 && p.red() < 60 && p.green() < 60) {
                ++blue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(right - left, img.width() / 2);
    EXPECT_GT(bottom - top, img.height() / 3) << "a bell, not a flat line";

    auto* table = forms::qt::tableView(t.control("frmRKSTEP", "TableXY"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 101);
    EXPECT_EQ(table->item(0, 1)->text(), "-2");
    EXPECT_EQ(table->item(100, 1)->text(), "2");
    table->clearSelection();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(table, &copy);
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("step\tx\ty\n0\t-2\t0.0183156388887342\n1\t-1.96\t"))
        << text.left(80).toStdString();
    EXPECT_EQ(text.count('\n'), 102);

    // Ctrl+C typed in the focused table copies its selected rows: the table's own copy comes
    // before the window's, which copies the whole table.
    table->setFocus();
    table->selectRow(2);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString rows = QApplication::clipboard()->text();
    EXPECT_TRUE(rows.startsWith("2\t-1.92\t")) << rows.left(80).toStdString();
    EXPECT_EQ(rows.count('\n'), 1);
}

// F2 after a run and Error (h/2): the Working window holds the stages of every step and the
// two runs' curves; its PDF's text (read back by poppler's pdftotext) holds f, the answer and
// the stages.
TEST(RkstepScreen, F2ShowsTheStagesAndBothRunsAndPdfHoldsTheirText) {
    forms::qt::registerPlotWidget(&forms::qt::makeChartView);
    forms::qt::ScreenTest t;
    t.open("RKSTEP", &ode::startRKSTEP);
    t.typeInto(t.control("frmRKSTEP", "Textfx"), "x+y");
    t.typeInto(t.control("frmRKSTEP", "TextX0"), "0");
    t.typeInto(t.control("frmRKSTEP", "TextY0"), "1");
    t.typeInto(t.control("frmRKSTEP", "TextXEND"), "1");
    t.typeInto(t.control("frmRKSTEP", "TextN"), "4");
    t.click(t.control("frmRKSTEP", "cmdSOLVE"));
    t.click(t.control("frmRKSTEP", "cmdERR"));
    QWidget* main = t.widget(*t.app().findForm("frmRKSTEP"));
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::workingWindow(t.app());
    ASSERT_TRUE(w && w->visible());
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "k1");
    // The first step's k1 is f(0, 1) = 1, its k2 f(0.125, 1.125) = 1.25.
    EXPECT_EQ(table->item(1, 3)->text(), "1");
    EXPECT_EQ(table->item(1, 4)->text(), "1.25");
    ASSERT_EQ(w->PlotWORK.series().size(), 2u);
    EXPECT_EQ(w->PlotWORK.series()[1].xs.size(), 9u) << "the run at h/2";

    const std::string pdf = t.folder() + "/rk4.pdf";
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QProcess p;
    p.start("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0);
    const std::string text = p.readAllStandardOutput().toStdString();
    const std::string answer = t.control("frmRKSTEP", "LabelRESULT").text();
    for (const std::string& want : {std::string("RKSTEP"), std::string("x+y"), answer.substr(0, 20),
                                    std::string("k4"), std::string("1.25")})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
}

} // namespace
