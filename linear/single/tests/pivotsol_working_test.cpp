// PIVOTSOL's Working window on screen: F2 after a solution opens it beside the window and inside
// the screen with the elimination's steps; Save as PDF writes a file whose text (read back by
// poppler's pdftotext) holds the equations as typed, the solution and the steps.
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "forms/qt/working_testing.h"
#include "forms/working.h"
#include "linear/single/frmpivotsol.h"

using forms::qt::ScreenTest;

namespace {

TEST(PivotsolWorking, F2OpensTheEliminationAndThePdfHoldsItsText) {
    ScreenTest t;
    t.open("PIVOTSOL", &linsys::startPIVOTSOL);
    auto ctl = [&](const std::string& n) -> forms::Control& { return t.control("frmPIVOTSOL", n); };
    t.typeInto(ctl("Text1(0)"), "2");
    t.click(ctl("cmdINPUT"));
    const char* cells[][2] = {{"Text1(1)", "1"}, {"Text2(1)", "0"}, {"Text1(2)", "0"},
                              {"Text2(2)", "1"}, {"Text1(3)", "2"}, {"Text2(3)", "0"},
                              {"Text1(4)", "1"}, {"Text2(4)", "1"}, {"Text3(1)", "2"},
                              {"Text4(1)", "3"}, {"Text3(2)", "5"}, {"Text4(2)", "3"}};
    for (const auto& [box, text] : cells)
        t.typeInto(ctl(box), text);
    t.click(ctl("cmdFIND"));
    t.settle(50);
    QWidget* main = t.widget(*t.app().findForm("frmPIVOTSOL"));
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::qt::shownWorking(t);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Working — Gauss Elimination");
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table && table->rowCount() == 4);
    EXPECT_EQ(table->item(2, 1)->text(), "rows 1 and 2");

    const std::string pdf = t.folder() + "/pivotsol.pdf";
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
    const std::string text =
        forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want :
         {"Working — Gauss Elimination", "PIVOTSOL", "(1 + i0)·x1 + (0 + i1)·x2 = 2 + i3",
          "x1 = ( 1 ) + i( 1 )", "x2 = ( 2 ) + i( -1 )", "(-0.5) + i(1.5)", "2026-12-24"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
}

} // namespace
