// The plot chart module as CURVE opens it: from an absolute path only, drawing the fit once it
// is open, and when it cannot be opened a window that says so, exports nothing and stays up.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "fit/curvewin.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/testing.h"

namespace {

namespace fs = std::filesystem;

class PlotModule : public ::testing::Test {
  protected:
    // CURVE's window on a four-point fit, its fit plot's control and widget.
    forms::qt::PlotWidget& openCurve() {
        std::ofstream("lsqpoly.txt", std::ios::binary)
            << "4\r\n0\r\n1\r\n1\r\n2\r\n2\r\n5\r\n3\r\n10\r\n2\r\n";
        t.open("CURVE", &curve::startCURVE);
        plot_ = &static_cast<forms::Plot&>(t.control("frmCURVE", "PlotFIT"));
        auto* w = dynamic_cast<forms::qt::PlotWidget*>(t.widget(*plot_));
        if (!w) throw std::runtime_error("the fit plot is no PlotWidget");
        t.settle(200);
        return *w;
    }
    // Pixels of the fitted line's red.
    static int redPixels(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                n += p.red() > 200 && p.green() < 80 && p.blue() < 80;
            }
        return n;
    }
    forms::qt::ScreenTest t;
    forms::Plot* plot_ = nullptr;
};

TEST_F(PlotModule, TheBuiltModuleDrawsTheFitAndExports) {
    forms::qt::registerPlotWidgetFrom(PLOT_CHART_MODULE);
    forms::qt::PlotWidget& w = openCurve();
    ASSERT_TRUE(w.chartBuilt()) << w.problem();
    EXPECT_GT(redPixels(w.grab().toImage()), 100);
    ASSERT_TRUE(plot_->exportImage("fit.png", forms::ImageFormat::Png));
    EXPECT_GT(redPixels(QImage("fit.png")), 50);
    // The module's view zooms through the model.
    const forms::PlotView before = plot_->view();
    w.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    t.settle();
    EXPECT_LT(plot_->view().xMax - plot_->view().xMin, before.xMax - before.xMin);
}

// What is at the path, and what the plot says in its place.
struct Unusable {
    const char* what;
    std::function<std::string(const fs::path& folder)> place; // returns the path registered
    const char* says;
};

void PrintTo(const Unusable& u, std::ostream* os) {
    *os << u.what;
}

class PlotModuleUnusable : public PlotModule, public ::testing::WithParamInterface<Unusable> {};

TEST_P(PlotModuleUnusable, ThePlotSaysSoAndTheWindowStaysUp) {
    const Unusable& u = GetParam();
    const std::string path = u.place(fs::path(t.folder()));
    forms::qt::registerPlotWidgetFrom(path);
    forms::qt::PlotWidget& w = openCurve();
    EXPECT_FALSE(w.chartBuilt());
    EXPECT_NE(w.problem().find(u.says), std::string::npos) << w.problem();
    // The message is written in the plot's area, which is otherwise blank (no fit is drawn).
    const QImage img = w.grab().toImage();
    EXPECT_EQ(redPixels(img), 0);
    const QColor back = img.pixelColor(0, 0);
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += img.pixelColor(x, y) != back;
    EXPECT_GT(ink, 100);
    EXPECT_FALSE(plot_->exportImage("fit.png", forms::ImageFormat::Png));
    EXPECT_FALSE(fs::exists("fit.png"));
    // The rest of the window works: the model's zoom still answers.
    plot_->zoom(2);
    t.settle();
    EXPECT_TRUE(t.widget(*t.app().findForm("frmCURVE"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotModuleUnusable,
    ::testing::Values(
        Unusable{"missing", [](const fs::path& d) { return (d / "plotchart.so").string(); },
                 "plotchart.so is missing"},
        Unusable{"not a module",
                 [](const fs::path& d) {
                     std::ofstream(d / "plotchart.so") << "not a shared object\n";
                     return (d / "plotchart.so").string();
                 },
                 "plotchart.so"},
        Unusable{"a module without the entry point",
                 // Any shared object that is not ours: Qt Core is one.
                 [](const fs::path&) { return std::string(QT_CORE_PATH); },
                 "is not the plot view module"},
        // A relative name would be looked up in the current folder (where a real module lies
        // here) or along the search path; it is refused before any lookup.
        Unusable{"a relative name",
                 [](const fs::path& d) {
                     fs::copy_file(PLOT_CHART_MODULE, d / "plotchart.so");
                     return std::string("plotchart.so");
                 },
                 "folder of the plot view module is unknown"},
        Unusable{"no path", [](const fs::path&) { return std::string(); },
                 "folder of the plot view module is unknown"}),
    [](const ::testing::TestParamInfo<Unusable>& i) {
        std::string n;
        for (const char* c = i.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
        return n;
    });

// The programs look beside their own executable, by an absolute path.
TEST(PlotModulePath, IsBesideTheProgram) {
    const std::string path = forms::qt::plotChartModuleBesideProgram();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(fs::path(path).filename(), "plotchart.so");
    EXPECT_EQ(fs::path(path).parent_path(), fs::canonical("/proc/self/exe").parent_path());
}

} // namespace
