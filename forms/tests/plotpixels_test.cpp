// What a plot view draws of a series: a line reduced per pixel column keeps every column's ink
// (its extremes) and the joins between columns, at a cost bounded by the area's width however
// many points the series holds; points reduce to the pixels they fall in.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>

#include "forms/app.h"
#include "forms/form.h"
#include "forms/plot.h"
#include "platform/fake.h"
#include "platform/safefile.h"

namespace {

using forms::PixelPoint;
using forms::PlotSeries;
using forms::PlotView;

PlotSeries line(std::size_t n, double (*f)(double), double x0, double x1) {
    PlotSeries s;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = x0 + (x1 - x0) * static_cast<double>(i) / static_cast<double>(n - 1);
        s.xs.push_back(x);
        s.ys.push_back(f(x));
    }
    return s;
}

double wiggle(double x) {
    return std::sin(40 * x) + 0.3 * std::sin(997 * x);
}

// A view whose span is subnormal (pixels per unit beyond the Double range), or itself beyond the
// Double range, maps as any other.
TEST(LinePixels, SpansAtTheEndsOfTheRangeMapAcrossTheArea) {
    struct Case {
        const char* label;
        double x0, x1, y0, y1;
    } cases[] = {
        {"x and y subnormal", 0, 1e-310, 0, 1e-310},
        {"x subnormal about 0", -1e-320, 1e-320, -1, 1},
        {"y subnormal, x ordinary", 0, 1, 2e-310, 3e-310},
        {"y span beyond the Double range", 0, 1, -1.5e308, 1.5e308},
        {"x and y spans beyond it", -1.7e308, 1.7e308, -1.5e308, 1.5e308},
    };
    for (const auto& c : cases) {
        PlotSeries s;
        s.xs = {c.x0, c.x0 / 2 + c.x1 / 2, c.x1};
        s.ys = {c.y0, c.y0 / 2 + c.y1 / 2, c.y1};
        const auto pieces = forms::linePixels(s, {c.x0, c.x1, c.y0, c.y1}, 200, 100);
        ASSERT_EQ(pieces.size(), 1u) << c.label;
        ASSERT_EQ(pieces[0].size(), 3u) << c.label;
        EXPECT_DOUBLE_EQ(pieces[0][0].x, 0) << c.label;
        EXPECT_DOUBLE_EQ(pieces[0][0].y, 100) << c.label;
        EXPECT_NEAR(pieces[0][1].x, 100, 1e-6) << c.label;
        EXPECT_NEAR(pieces[0][1].y, 50, 1e-6) << c.label;
        EXPECT_DOUBLE_EQ(pieces[0][2].x, 200) << c.label;
        EXPECT_DOUBLE_EQ(pieces[0][2].y, 0) << c.label;
        const auto points = forms::pointPixels(s, {c.x0, c.x1, c.y0, c.y1}, 200, 100, 0);
        // The ends lie on the far edges, outside; the middle in the middle.
        ASSERT_EQ(points.size(), 1u) << c.label;
        EXPECT_NEAR(points[0].first, 100, 1) << c.label;
        EXPECT_NEAR(points[0].second, 50, 1) << c.label;
    }
}

// A window of one plot on the fake platform; its dialogs keep what they were asked and told.
struct PlotWindow {
    struct Dialogs : forms::Dialogs {
        std::vector<forms::FileRequest> asked;
        std::vector<std::string> said;
        std::string answer;
        void messageBox(const std::string& t, int, const std::string&) override {
            said.push_back(t);
        }
        std::string inputBox(const std::string&, const std::string&) override { return ""; }
        void failureBox(const std::string&, const common::RuntimeFailure&) override {}
        std::string chooseFile(const forms::FileRequest& r) override {
            asked.push_back(r);
            return answer;
        }
    } dialogs;
    platform::FakeServices services{[](const std::string&) {}};
    forms::FixedMeasure measure;
    forms::App app{"PROG", services, dialogs, measure};
    struct Win : forms::Form {
        explicit Win(forms::App& a) : Form(a, "frmWIN") {}
        forms::Plot P{*this, "P"};
    };
    forms::Plot& plot() { return app.form<Win>().P; }
};

// Zooming and panning a view from -1.5E308 to 1.5E308 moves it as any other.
TEST(PlotView, ZoomAndPanAViewBeyondTheDoubleRange) {
    PlotWindow w;
    forms::Plot& p = w.plot();
    p.addSeries({"line", PlotSeries::Style::Line, 0, {-1.5e308, 1.5e308}, {-1.5e308, 1.5e308}});
    const PlotView home = p.view();
    ASSERT_TRUE(std::isinf(home.xMax - home.xMin));
    p.zoom(2);
    EXPECT_DOUBLE_EQ(p.view().xMax, home.xMax / 2);
    EXPECT_DOUBLE_EQ(p.view().yMin, home.yMin / 2);
    p.pan(0.1, 0);
    EXPECT_DOUBLE_EQ(p.view().xMin, home.xMin / 2 + home.xMax * 0.1);
    p.resetView();
    p.pan(0.1, 0);
    EXPECT_EQ(p.view(), home); // the ends would pass the Double range: the view stays
}

TEST(LinePixels, EachColumnKeepsItsExtremesAndTheCostFollowsTheWidth) {
    struct Case {
        const char* label;
        PlotView view;
    } cases[] = {
        {"whole series in view", {0, 1, -1.5, 1.5}},
        {"zoomed to a hundredth: the rest lies off the area", {0.5, 0.51, -1.5, 1.5}},
        {"y clipped: peaks leave the area", {0, 1, -0.2, 0.2}},
    };
    const int w = 200, h = 100;
    const PlotSeries s = line(100000, wiggle, 0, 1);
    for (const auto& c : cases) {
        const auto pieces = forms::linePixels(s, c.view, w, h);
        ASSERT_EQ(pieces.size(), 1u) << c.label;
        const auto& drawn = pieces[0];
        // First, lowest, highest and last of each column, and of the two off-area sides.
        EXPECT_LE(drawn.size(), 4u * (w + 2)) << c.label;
        // Brute force: every point's pixel, its column's extremes.
        std::map<long, std::pair<double, double>> truth, got;
        const double sx = w / (c.view.xMax - c.view.xMin), sy = h / (c.view.yMax - c.view.yMin);
        for (std::size_t i = 0; i < s.xs.size(); ++i) {
            const double px = (s.xs[i] - c.view.xMin) * sx, py = (c.view.yMax - s.ys[i]) * sy;
            if (px < 0 || px >= w) continue;
            auto [it, fresh] = truth.try_emplace(static_cast<long>(px), py, py);
            it->second.first = std::min(it->second.first, py);
            it->second.second = std::max(it->second.second, py);
        }
        for (const PixelPoint& p : drawn) {
            if (p.x < 0 || p.x >= w) continue;
            auto [it, fresh] = got.try_emplace(static_cast<long>(p.x), p.y, p.y);
            it->second.first = std::min(it->second.first, p.y);
            it->second.second = std::max(it->second.second, p.y);
        }
        EXPECT_EQ(got, truth) << c.label;
        // The drawing runs from the series' first point to its last, in order.
        for (std::size_t i = 1; i < drawn.size(); ++i)
            ASSERT_LE(drawn[i - 1].x, drawn[i].x) << c.label << " at " << i;
    }
}

TEST(LinePixels, BreaksAtNaNAndKeepsShortSeriesWhole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PlotSeries s;
    s.xs = {0, 1, 2, 3, nan, 5, 6};
    s.ys = {0, 1, 0, 1, 0, nan, 1};
    const auto pieces = forms::linePixels(s, {0, 6, 0, 1}, 600, 100);
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 4u); // four points, each its own column, none repeated
    EXPECT_DOUBLE_EQ(pieces[0][1].x, 100);
    EXPECT_DOUBLE_EQ(pieces[0][1].y, 0);
    ASSERT_EQ(pieces[1].size(), 1u); // one point: drawn as a dot
    EXPECT_DOUBLE_EQ(pieces[1][0].x, 600);
    // A series that goes back and forth (a circle) is reduced in its own order, not by x.
    PlotSeries circle;
    for (int i = 0; i <= 1000; ++i) {
        circle.xs.push_back(std::cos(i * 2 * M_PI / 1000));
        circle.ys.push_back(std::sin(i * 2 * M_PI / 1000));
    }
    const auto ring = forms::linePixels(circle, {-1, 1, -1, 1}, 50, 50);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_NEAR(ring[0].front().x, 50, 1e-9);
    EXPECT_NEAR(ring[0].back().x, 50, 1e-9);
    EXPECT_GT(ring[0].size(), 100u);
    // Far off the area, pixel coordinates stay in a band a painter can take.
    PlotSeries far;
    far.xs = {0, 1};
    far.ys = {0, 1e300};
    const auto farPieces = forms::linePixels(far, {0, 1, 0, 1}, 100, 100);
    ASSERT_EQ(farPieces.size(), 1u);
    for (const auto& p : farPieces[0])
        EXPECT_LE(std::fabs(p.y), 1e6);
}

TEST(PointPixels, OnePixelOncePointsOffTheAreaDropped) {
    PlotSeries s;
    for (int i = 0; i < 100000; ++i) {
        s.xs.push_back((i % 1000) / 1000.0);
        s.ys.push_back(0.5);
    }
    s.xs.push_back(5); // far right: no marker reaches the area
    s.ys.push_back(0.5);
    s.xs.push_back(1.02); // just right: its marker's edge shows
    s.ys.push_back(0.5);
    const auto px = forms::pointPixels(s, {0, 1, 0, 1}, 100, 50, 7);
    EXPECT_EQ(px.size(), 101u); // 100 columns on one row, and the one just outside
    EXPECT_TRUE(std::find(px.begin(), px.end(), std::pair{102, 25}) != px.end());
}

// The Export buttons ask for a picture in the Pictures folder, offer a name with the format's
// ending, and report by the full path; a cancelled dialog says nothing.
TEST(ExportDialog, AsksForAPictureAndNamesTheFullPath) {
    PlotWindow w;
    auto& dialogs = w.dialogs;
    dialogs.answer = "pic.svg";
    forms::exportPlotDialog(w.app, w.plot(), forms::ImageFormat::Svg, "graph");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].mode, forms::FileRequest::Mode::Save);
    EXPECT_EQ(dialogs.asked[0].folder, forms::FileRequest::Folder::Pictures);
    EXPECT_EQ(dialogs.asked[0].suggestedName, "graph.svg");
    EXPECT_EQ(dialogs.asked[0].filter, "SVG drawings (*.svg)");
    // Headless there is no view to draw it: the message says so, with the full path.
    ASSERT_EQ(dialogs.said.size(), 1u);
    EXPECT_EQ(dialogs.said[0], "The picture could not be written to \"" +
                                   (std::filesystem::current_path() / "pic.svg").string() + "\".");
    dialogs.answer = "";
    forms::exportPlotDialog(w.app, w.plot(), forms::ImageFormat::Png, "graph");
    EXPECT_EQ(dialogs.asked.back().suggestedName, "graph.png");
    EXPECT_EQ(dialogs.said.size(), 1u);
}

// A picture of 10000 bytes, as a view would render it.
struct FixedPicture : forms::PlotExporter {
    bool renderImage(forms::ImageFormat, std::string& bytes) override {
        bytes = std::string(10000, 'p');
        return true;
    }
};

// A disk that takes the first 4096 bytes of a write, then has no room left.
ssize_t fullAfter4096(int fd, const void* data, std::size_t size) {
    if (size <= 4096) return ::write(fd, data, size);
    if (::write(fd, data, 4096) >= 0) errno = ENOSPC;
    return -1;
}

// The picture goes to its file whole through a temporary sibling: a failed export leaves an
// earlier picture as it was, and the message says why.
TEST(ExportDialog, AFailedExportKeepsTheEarlierPictureAndSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() /
        ("export-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    PlotWindow w;
    FixedPicture picture;
    w.plot().setExporter(&picture);
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path earlier = dir / "graph.png";
    std::ofstream(earlier, std::ios::binary) << "earlier picture";
    struct Row {
        const char* label;
        fs::path file;
        const char* said;
    } rows[] = {
        {"a full disk", earlier, ": the disk is full."},
        {"a folder that is not there", dir / "missing" / "graph.png",
         ": the folder does not exist."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        w.dialogs.answer = r.file.string();
        if (r.file == earlier) platform::files::setWriteCall(&fullAfter4096);
        forms::exportPlotDialog(w.app, w.plot(), forms::ImageFormat::Png, "graph");
        platform::files::setWriteCall(nullptr);
        EXPECT_EQ(w.dialogs.said.back(),
                  "The picture could not be written to \"" + r.file.string() + "\"" + r.said);
    }
    EXPECT_EQ(read(earlier), "earlier picture");
    w.dialogs.answer = earlier.string();
    forms::exportPlotDialog(w.app, w.plot(), forms::ImageFormat::Png, "graph");
    EXPECT_EQ(w.dialogs.said.back(), "The picture was written to \"" + earlier.string() + "\".");
    EXPECT_EQ(read(earlier), std::string(10000, 'p'));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1u) << "no temporary left beside the picture";
    w.plot().setExporter(nullptr);
    fs::remove_all(dir);
}

} // namespace
