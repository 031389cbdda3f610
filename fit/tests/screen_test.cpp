// CURVE and GRAPHER on screen: the plot views draw the fitted curve and the plotted function in
// their colours, and the pictures export as a PNG and an SVG that open again.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/numrules.h"
#include "fit/curvewin.h"
#include "forms/qt/dialogs.h"
#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/testing.h"
#include "forms/working.h"
#include "grapher/grapherwin.h"

namespace {

// Runs each test in a fresh folder, the program's current directory.
class InFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::qt::registerPlotWidget(&forms::qt::makeChartView);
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
    // Nor a FIFO, which would block the window while it waits for a reader.
    ASSERT_EQ(mkfifo("fit-fifo.png", 0600), 0);
    EXPECT_FALSE(p.exportImage("fit-fifo.png", forms::ImageFormat::Png));
}

// Export goes through the file dialog, which starts in the user's Pictures folder; the message
// names the full path; the SVG keeps the curve inside the plot area after a zoom.
// F2 in CURVE: the Working window with each point's fitted value and residual and the picture
// of the residuals; its PDF's text (read back by poppler's pdftotext) holds the points and the
// coefficients.
TEST_F(InFolder, F2ShowsTheResidualsAndPdfHoldsTheirText) {
    std::ofstream("lsqpoly.txt", std::ios::binary)
        << "4\r\n0\r\n1\r\n1\r\n2\r\n2\r\n2\r\n3\r\n5\r\n1\r\n";
    forms::App& app = t.open("CURVE", &curve::startCURVE);
    QWidget* main = t.widget(*app.findForm("frmCURVE"));
    main->activateWindow();
    QTest::keyClick(main, Qt::Key_F2);
    t.settle(100);
    forms::frmWORKING* w = forms::workingWindow(app);
    ASSERT_TRUE(w && w->visible());
    ASSERT_EQ(w->TableWORK.rowCount(), 4u);
    ASSERT_FALSE(w->PlotWORK.series().empty());
    // The picture says what the table says: the residuals against x.
    const forms::PlotSeries& res = w->PlotWORK.series()[0];
    ASSERT_EQ(res.ys.size(), 4u);
    const double want[] = {0.3, 0.1, -1.1, 0.7};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(res.xs[i], static_cast<double>(i));
        EXPECT_NEAR(res.ys[i], want[i], 1e-12);
        EXPECT_EQ(w->TableWORK.row(i)[4], num::doubleText(res.ys[i]));
    }
    const std::string pdf = (dir_ / "curve.pdf").string();
    t.files = {pdf};
    t.click(w->cmdPDF);
    t.settle(50);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QProcess p;
    p.start("/usr/bin/pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0);
    const std::string text = p.readAllStandardOutput().toStdString();
    for (const char* said : {"CURVE", "0, 1, 2, 3", "1, 2, 2, 5", "residual", "-1.1", "1.2 0.7"})
        EXPECT_NE(text.find(said), std::string::npos) << "the PDF's text lacks " << said;
}

TEST_F(InFolder, ExportAsksForAFileAndTheSvgIsClippedToThePlotArea) {
    std::ofstream("lsqpoly.txt", std::ios::binary)
        << "4\r\n0\r\n1\r\n1\r\n2\r\n2\r\n5\r\n3\r\n10\r\n2\r\n";
    t.open("CURVE", &curve::startCURVE);
    auto& plot = static_cast<forms::Plot&>(t.control("frmCURVE", "PlotFIT"));
    plot.zoom(4); // the curve now runs far beyond the axes
    t.settle(200);
    const std::string svg = (dir_ / "zoomed.svg").string();
    t.files = {svg};
    t.transcript.clear();
    t.click(t.control("frmCURVE", "cmdSVG"));
    const std::string pictures = forms::qt::startFolder(forms::FileRequest::Folder::Pictures);
    EXPECT_TRUE(pictures.ends_with("Pictures")) << pictures;
    EXPECT_NE(std::filesystem::path(pictures), std::filesystem::current_path());
    ASSERT_EQ(t.transcript.size(), 2u);
    EXPECT_EQ(t.transcript[0], "filedialog save \"Export SVG\" -> \"" + svg + "\"");
    EXPECT_EQ(t.transcript[1],
              "msgbox 64 \"Export\" \"The picture was written to \"" + svg + "\".\"");
    // A name typed without a folder lands where the program runs, and is named in full.
    t.files = {"short.png"};
    t.transcript.clear();
    t.click(t.control("frmCURVE", "cmdPNG"));
    ASSERT_EQ(t.transcript.size(), 2u);
    EXPECT_NE(t.transcript[1].find((std::filesystem::current_path() / "short.png").string()),
              std::string::npos)
        << t.transcript[1];

    QFile f(QString::fromStdString(svg));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The clip path is a rectangle inside the picture, smaller than it: the plot area.
    const QRegularExpression clip(
        R"re(<clipPath[^>]*>\s*<rect[^>]*x="([\d.]+)"[^>]*y="([\d.]+)"[^>]*width="([\d.]+)"[^>]*height="([\d.]+)")re");
    const auto m = clip.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.left(2000).toStdString();
    QSvgRenderer r(QString::fromStdString(svg));
    ASSERT_TRUE(r.isValid());
    const QSizeF size = r.viewBoxF().size();
    EXPECT_GT(m.captured(1).toDouble(), 10);
    EXPECT_GT(m.captured(2).toDouble(), 10);
    EXPECT_LT(m.captured(3).toDouble(), size.width() - 20);
    EXPECT_LT(m.captured(4).toDouble(), size.height() - 20);
    // Every point of the curve lies in that rectangle, for readers that ignore clip paths too.
    const double cx = m.captured(1).toDouble(), cy = m.captured(2).toDouble();
    const double cw = m.captured(3).toDouble(), ch = m.captured(4).toDouble();
    const QString clippedPart = text.mid(text.indexOf("clip-path=\"url(#plot-area)\""));
    int coordinates = 0;
    auto it = QRegularExpression(R"re(points="([^"]*)")re").globalMatch(clippedPart);
    while (it.hasNext())
        for (const QString& pt : it.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList xy = pt.split(',');
            ASSERT_EQ(xy.size(), 2);
            EXPECT_GE(xy[0].toDouble(), cx - 0.01);
            EXPECT_LE(xy[0].toDouble(), cx + cw + 0.01);
            EXPECT_GE(xy[1].toDouble(), cy - 0.01);
            EXPECT_LE(xy[1].toDouble(), cy + ch + 0.01);
            ++coordinates;
        }
    EXPECT_GT(coordinates, 3);
    // Cancelling writes nothing and says nothing.
    t.files = {""};
    t.transcript.clear();
    t.click(t.control("frmCURVE", "cmdPNG"));
    EXPECT_EQ(t.transcript.size(), 1u);
}

// The real dialog: Qt's own file dialog opens in the Pictures folder offering the name, and a
// name typed there comes back as a full path with the format's ending.
TEST_F(InFolder, FileDialogStartsInPicturesAndGivesAFullPath) {
    const std::string home = (dir_ / "home").string();
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    std::filesystem::create_directories(home);
    forms::qt::QtDialogs dialogs;
    forms::FileRequest r;
    r.mode = forms::FileRequest::Mode::Save;
    r.title = "Export PNG";
    r.suggestedName = "graph.png";
    r.filter = "PNG images (*.png)";
    r.folder = forms::FileRequest::Folder::Pictures;
    QString seenDir, seenName;
    QTimer::singleShot(300, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                seenDir = d->directory().absolutePath();
                if (auto* edit = d->findChild<QLineEdit*>()) {
                    seenName = edit->text();
                    edit->setText("mine");
                    QTest::keyClick(edit, Qt::Key_Return);
                }
            }
    });
    const std::string chosen = dialogs.chooseFile(r);
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(seenDir.toStdString(), home + "/Pictures");
    EXPECT_EQ(seenName.toStdString(), "graph.png");
    EXPECT_EQ(chosen, home + "/Pictures/mine.png");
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

// Spans in the subnormal range, whose pixels per unit pass the Double range, and spans beyond
// the Double range still draw: the curve spreads over the plot's width and its height.
TEST_F(InFolder, GrapherDrawsRangesAtTheEndsOfTheDoubles) {
    struct Case {
        const char* f;
        const char* from;
        const char* to;
    } cases[] = {
        {"x", "0", "1e-310"},
        {"1e-310*sin(x)", "-3", "3"},
        {"x", "-1e-320", "1e-320"},
        {"1e308*x", "-1.5", "1.5"},
    };
    forms::App& app = t.open("GRAPHER", &grapher::startGRAPHER);
    (void)app;
    // Typing adds to a box's text: each box is emptied first, so every case plots its own
    // function (a refused plot leaves no curve to pass the checks below).
    auto retype = [this](const char* box, const char* text) {
        const forms::Control& c = t.control("frmGRAPHER", box);
        QWidget* w = t.widget(c);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
        t.typeInto(c, text);
        EXPECT_EQ(c.text(), text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f + std::string(" from ") + c.from + " to " + c.to);
        retype("Textfx", c.f);
        retype("TextFROM", c.from);
        retype("TextTO", c.to);
        t.click(t.control("frmGRAPHER", "cmdPLOT"));
        auto& plot = static_cast<forms::Plot&>(t.control("frmGRAPHER", "PlotF"));
        ASSERT_EQ(plot.series().size(), 1u);
        t.settle(200);
        QImage img = t.widget(plot)->grab().toImage();
        int left = img.width(), right = 0, top = img.height(), bottom = 0, ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                QColor p = img.pixelColor(x, y);
                if (p.blue() > 150 && p.red() < 80 && p.green() < 80) {
                    ++ink;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        EXPECT_GT(ink, 100);
        EXPECT_GT(right - left, img.width() / 2);
        EXPECT_GT(bottom - top, img.height() / 2);
    }
}

// Every tick label is drawn whole: Qt Charts shows each label of an axis as "..." once the labels
// stand closer than their height, which CURVE's y axis did for y from 1 to 16.
TEST_F(InFolder, TickLabelsAreNeverElided) {
    std::ofstream("lsqpoly.txt", std::ios::binary)
        << "4\r\n1\r\n1\r\n2\r\n4\r\n3\r\n9\r\n4\r\n16\r\n2\r\n";
    t.open("CURVE", &curve::startCURVE);
    t.settle(200);
    auto labelsOf = [&](const char* form, const char* name) {
        QStringList texts;
        QWidget* w = t.widget(t.control(form, name));
        auto* view = w ? w->findChild<QGraphicsView*>() : nullptr;
        if (view && view->scene())
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
                    if (text->isVisible()) texts << text->toPlainText();
        return texts;
    };
    for (const char* name : {"PlotFIT", "PlotRES"}) {
        SCOPED_TRACE(name);
        const QStringList texts = labelsOf("frmCURVE", name);
        EXPECT_TRUE(texts.contains("5") || texts.contains("0.0")) << texts.join(" ").toStdString();
        for (const QString& s : texts)
            EXPECT_FALSE(s.contains("...") || s.contains(QChar(0x2026))) << s.toStdString();
    }
}

// The last x label, centred on a tick at the axis' right end, is drawn whole: no ink reaches
// the plot's right edge.
TEST_F(InFolder, GrapherKeepsItsLastXLabelWhole) {
    forms::App& app = t.open("GRAPHER", &grapher::startGRAPHER);
    (void)app;
    for (const char* to : {"100000", "1e-310", "2"}) {
        SCOPED_TRACE(to);
        t.typeInto(t.control("frmGRAPHER", "Textfx"), "x");
        t.typeInto(t.control("frmGRAPHER", "TextFROM"), "0");
        t.typeInto(t.control("frmGRAPHER", "TextTO"), to);
        t.click(t.control("frmGRAPHER", "cmdPLOT"));
        auto& plot = static_cast<forms::Plot&>(t.control("frmGRAPHER", "PlotF"));
        t.settle(200);
        QImage img = t.widget(plot)->grab().toImage();
        ASSERT_GT(img.width(), 10);
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = img.width() - 3; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++dark;
        EXPECT_EQ(dark, 0);
    }
}

} // namespace
