// CURVE and GRAPHER on screen: Qt Charts draws the fitted curve and the plotted function in
// their colours, and the pictures export as a PNG and an SVG that open again.
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engines/curve/curvewin.h"
#include "engines/grapher/grapherwin.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/testing.h"

namespace {

// Runs each test in a fresh folder, the program's current directory.
class InFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::qt::registerPlotWidget();
        std::string tmpl = (std::filesystem::temp_directory_path() / "plotscreen-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // Pixels within `tol` of the colour.
    static int countColour(const QImage& img, QColor c, int tol = 40) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) <= tol && std::abs(p.green() - c.green()) <= tol &&
                    std::abs(p.blue() - c.blue()) <= tol)
                    ++n;
            }
        return n;
    }
    std::filesystem::path dir_, old_;
    forms::qt::ScreenTest t;
};

TEST_F(InFolder, CurveDrawsTheFitInRedAlongTheLineAndExports) {
    std::ofstream("lsqpoly.txt", std::ios::binary)
        << "4\r\n0\r\n1\r\n1\r\n2\r\n2\r\n5\r\n3\r\n10\r\n2\r\n";
    forms::App& app = t.open("CURVE", &curve::startCURVE);
    forms::Form& f = *app.findForm("frmCURVE");
    forms::Control& plot = t.control("frmCURVE", "PlotFIT");
    QWidget* w = t.widget(plot);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(dynamic_cast<forms::qt::PlotWidget*>(w), nullptr) << "Qt Charts view expected";
    t.settle(200);
    QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The red of the fitted line is there, and spread over the width of the plot, not a blot.
    int left = img.width(), right = 0, red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor p = img.pixelColor(x, y);
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80) {
                ++red;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(right - left, img.width() / 2);
    // A view without plots is not the plot: the window itself was drawn too.
    EXPECT_FALSE(t.grab(f).isNull());

    auto& p = static_cast<forms::Plot&>(plot);
    ASSERT_TRUE(p.exportImage("fit.png", forms::ImageFormat::Png));
    ASSERT_TRUE(p.exportImage("fit.svg", forms::ImageFormat::Svg));
    QImage back("fit.png");
    ASSERT_FALSE(back.isNull());
    EXPECT_GT(countColour(back, QColor(255, 0, 0), 60), 50);
    QSvgRenderer svg(QString("fit.svg"));
    EXPECT_TRUE(svg.isValid());
    QFile svgFile("fit.svg");
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));
    // A folder that does not exist cannot take the picture: reported, not claimed.
    EXPECT_FALSE(p.exportImage("no/such/folder/fit.png", forms::ImageFormat::Png));
}

TEST_F(InFolder, GrapherDrawsTheCurveWithTheMouseWheelZooming) {
    forms::App& app = t.open("GRAPHER", &grapher::startGRAPHER);
    (void)app;
    t.typeInto(t.control("frmGRAPHER", "Textfx"), "x^2");
    t.typeInto(t.control("frmGRAPHER", "TextFROM"), "-2");
    t.typeInto(t.control("frmGRAPHER", "TextTO"), "2");
    t.click(t.control("frmGRAPHER", "cmdPLOT"));
    auto& plot = static_cast<forms::Plot&>(t.control("frmGRAPHER", "PlotF"));
    ASSERT_EQ(plot.series().size(), 1u);
    t.settle(200);
    QImage img = t.widget(plot)->grab().toImage();
    const QColor curve(0x00, 0x00, 0xC0); // &H00C00000&
    EXPECT_GT(countColour(img, curve, 50), 100);
    const forms::PlotView before = plot.view();
    plot.zoom(2);
    t.settle(100);
    EXPECT_LT(plot.view().xMax - plot.view().xMin, before.xMax - before.xMin);
    plot.resetView();
    EXPECT_EQ(plot.view(), before);
}

} // namespace
