// The matrix programs' Working window on screen: F2 (MATINV) and the Working button (MATMUL)
// open it beside the program's window and inside the screen with the steps; Save as PDF writes a
// file whose text (read back by poppler's pdftotext) holds the operands, the answer and the
// steps; a changed entry closes the window.
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "forms/qt/table.h"
#include "forms/qt/testing.h"
#include "forms/qt/working_testing.h"
#include "forms/working.h"
#include "linear/double/gridwindow.h"

using forms::qt::ScreenTest;

namespace {

class MatrixWorking : public ::testing::Test {
  protected:
    // Opens `program`, builds its grids with the sizes given and types A and B.
    void solve(const char* program, void (*start)(forms::App&),
               const std::vector<std::pair<std::string, std::string>>& sizes,
               const std::vector<std::string>& a, const std::vector<std::string>& b) {
        program_ = std::string("frm") + program;
        t.open(program, start);
        for (const auto& [box, size] : sizes)
            t.typeInto(ctl(box), size);
        t.click(ctl("cmdINPUT"));
        for (std::size_t k = 0; k < a.size(); ++k)
            t.typeInto(ctl("Text1(" + std::to_string(k + 1) + ")"), a[k]);
        for (std::size_t k = 0; k < b.size(); ++k)
            t.typeInto(ctl("Text2(" + std::to_string(k + 1) + ")"), b[k]);
        t.click(ctl("cmdFIND"));
        t.settle(50);
    }
    forms::Control& ctl(const std::string& n) { return t.control(program_, n); }
    forms::Form& form() { return *t.app().findForm(program_); }

    // The Working window shown and on the screen; its PDF's text.
    std::string workingPdf() {
        forms::frmWORKING* w = forms::qt::shownWorking(t);
        if (!w) return {};
        QTableWidget* table = forms::qt::tableView(w->TableWORK);
        EXPECT_TRUE(table && table->rowCount() > 0);
        const std::string pdf = t.folder() + "/" + program_ + ".pdf";
        t.files = {pdf};
        t.click(w->cmdPDF);
        t.settle(50);
        EXPECT_TRUE(std::filesystem::exists(pdf)) << "no PDF written";
        return forms::qt::runTool("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    }
    std::string program_;
    ScreenTest t;
};

TEST_F(MatrixWorking, F2ShowsTheInverseStepsThePdfHoldsThemAndAChangedEntryCloses) {
    solve("MATINV", &matrix::startMATINV, {{"ComboROWS", "2"}}, {"4", "7", "2", "6"}, {});
    QWidget* main = t.widget(form());
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::workingWindow(t.app());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), "Working — Matrix Inversion");
    QTableWidget* table = forms::qt::tableView(w->TableWORK);
    ASSERT_TRUE(table && table->columnCount() == 9);
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), "A1");
    EXPECT_EQ(table->item(table->rowCount() - 2, 7)->text(), "0.6");
    std::string text = workingPdf();
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want :
         {"Working — Matrix Inversion", "MATINV", "(4 7; 2 6)", "Inverse of A = 0.6 -0.7; -0.2 0.4",
          "The determinant is = 10", "÷ 0.5", "column 2 × 0.125", "2026-12-24"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
    // A changed entry drops the inverse: the Working window empties and closes.
    t.typeInto(ctl("Text1(4)"), "5");
    t.settle(20);
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->TableWORK.rowCount(), 0u);
    EXPECT_FALSE(ctl("cmdWORKING").enabled());
}

TEST_F(MatrixWorking, WorkingButtonShowsTheProductsAndThePdfHoldsThem) {
    solve("MATMUL", &matrix::startMATMUL,
          {{"ComboROWS", "1"}, {"ComboINNER", "2"}, {"ComboCOLS", "1"}}, {"1", "-2"}, {"5", "7"});
    ASSERT_TRUE(ctl("cmdWORKING").enabled());
    t.click(ctl("cmdWORKING"));
    t.settle(100);
    const std::string text = workingPdf();
    ASSERT_FALSE(text.empty()) << "pdftotext could not read the file";
    for (const char* want : {"Working — Matrix Multiplication", "(1 -2)", "(5; 7)", "A × B = -9",
                             "1 × 5 + (-2) × 7", "5 + (-14)"})
        EXPECT_NE(text.find(want), std::string::npos) << "the PDF's text lacks " << want;
}

} // namespace
