// The interpolation programs' Working window on screen: F2 in a first program (STEPDIFF) and the
// Working button of TAILDIFF open it beside the window with the method's table and the picture;
// Save as PDF writes a file whose text (read back by poppler's pdftotext) holds the points, the
// value and the table; a changed box in TAILDIFF closes it.
#include <QGuiApplication>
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
#include "interp/datasetwindow.h"

namespace {

// The PDF lays a label and its text out apart: `value` comes after `label`.
bool saysAfter(const std::string& text, const std::string& label, const std::string& value) {
    const std::size_t at = text.find(label);
    return at != std::string::npos && text.find(value, at + label.size()) != std::string::npos;
}

class InterpWorking : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { forms::qt::registerPlotWidget(&forms::qt::makeChartView); }
    // The cubes at 1, 2, 3, 4 asked at `x`.
    forms::Form& find(const char* program, void (*start)(forms::App&), const std::string& form,
                      const std::string& x) {
        t.open(program, start);
        auto box = [&](int i) -> forms::Control& {
            return t.control(form, "Text1(" + std::to_string(i) + ")");
        };
        t.typeInto(box(0), "4");
        t.click(t.control(form, "cmdINPUT"));
        const char* values[] = {"1", "2", "3", "4", "1", "8", "27", "64"};
        for (int i = 1; i <= 8; ++i)
            t.typeInto(box(i), values[i - 1]);
        t.typeInto(box(9), x);
        t.click(t.control(form, "cmdFIND"));
        t.settle(50);
        return *t.app().findForm(form);
    }
    // The open Working window: beside the program inside the screen, a table and a picture.
    forms::frmWORKING& opened(const std::string& caption) {
        forms::frmWORKING* w = forms::qt::shownWorking(t);
        if (!w) throw std::runtime_error("no Working window");
        EXPECT_EQ(w->caption(), caption);
        QTableWidget* table = forms::qt::tableView(w->TableWORK);
        EXPECT_TRUE(table && table->rowCount() == 4);
        EXPECT_EQ(w->PlotWORK.series().front().name, "p(x)");
        return *w;
    }
    std::string savedPdfText(forms::frmWORKING& w, const std::string& name) {
        const std::string pdf = t.folder() + "/" + name;
        t.files = {pdf};
        t.click(w.cmdPDF);
        t.settle(50);
        EXPECT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
        return forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    }
    forms::qt::ScreenTest t;
};

TEST_F(InterpWorking, F2InAFirstProgramOpensTheTableAndPictureAndPdfHoldsTheirText) {
    forms::Form& f = find("STEPDIFF", &interp::startSTEPDIFF, "frmSTEPDIFF", "1.5");
    QWidget* main = t.widget(f);
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING& w = opened("Working — Newton's Forward Interpolation");
    // The asked x sits on the polynomial at the value shown.
    const forms::PlotSeries& asked = w.PlotWORK.series().back();
    ASSERT_EQ(asked.xs.size(), 1u);
    EXPECT_EQ(asked.xs[0], 1.5);
    EXPECT_EQ(asked.ys[0], 5.25);
    const std::string text = savedPdfText(w, "stepdiff.pdf");
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want : {"Working — Newton's Forward Interpolation", "STEPDIFF", "1, 2, 3, 4",
                             "1, 8, 27, 64", "forward differences", "yes"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    EXPECT_TRUE(saysAfter(text, "Answer:", "5.25")) << text;
}

TEST_F(InterpWorking, TaildiffsButtonOpensItAndAChangedBoxClosesIt) {
    forms::Form& f = find("TAILDIFF", &interp::startTAILDIFF, "frmTAILDIFF", "3.5");
    forms::Control& button = t.control("frmTAILDIFF", "cmdWORKING");
    ASSERT_TRUE(button.visible() && button.enabled());
    // The button is inside the window beside Exit.
    QWidget* main = t.widget(f);
    QWidget* b = t.widget(button);
    EXPECT_TRUE(main->rect().contains(QRect(b->mapTo(main, QPoint(0, 0)), b->size())));
    t.click(button);
    t.settle(100);
    forms::frmWORKING& w = opened("Working — Newton's Backward Interpolation");
    const std::string text = savedPdfText(w, "taildiff.pdf");
    for (const char* want : {"TAILDIFF", "Interpolate at x: 3.5", "backward differences"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    EXPECT_TRUE(saysAfter(text, "Answer:", "41")) << text;

    t.typeInto(t.control("frmTAILDIFF", "Text1(9)"), "3.6");
    t.settle(20);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.TableWORK.rowCount(), 0u);
    EXPECT_FALSE(button.enabled());
}

} // namespace
