// Plots with many points: CURVE reading, fitting and drawing a file of N points, and GRAPHER's
// plot drawing a line of N points; the time to the first frame that shows the plot, the time of
// a zoom step (the view changed and the plot drawn again), and the peak resident memory.
//   plot_bench curve N [ORDER [FILE]] | grapher N
// (CURVE: order 3 by default; with FILE, that file of N points instead of the cubic's.)
// Run on an X display (bench/run uses a private Xvfb). One process per figure, so the memory is
// that of the case alone.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/cubic_file.h"
#include "common/exchange.h"
#include "fit/curvewin.h"
#include "forms/qt/backend.h"
#include "forms/qt/dialogs.h"
#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "grapher/grapherwin.h"
#include "platform/fake.h"

namespace {

double peakRssMb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

std::vector<forms::qt::PlotWidget*> plotWidgets(forms::Form& form) {
    std::vector<forms::qt::PlotWidget*> out;
    for (const auto& name : {"PlotFIT", "PlotRES", "PlotF"})
        if (forms::Control* c = form.find(name))
            if (auto* w = dynamic_cast<forms::qt::PlotWidget*>(forms::qt::widgetOf(*c)))
                out.push_back(w);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: plot_bench curve N [ORDER [FILE]] | grapher N\n");
        return 2;
    }
    const std::string which = argv[1];
    const long n = std::atol(argv[2]);
    const int order = argc > 3 ? std::atoi(argv[3]) : 3;
    const std::filesystem::path given = argc > 4 ? std::filesystem::absolute(argv[4]) : "";
    char tmpl[] = "/tmp/plot-bench-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    std::filesystem::current_path(tmpl);
    const std::string exchange(common::exchange::kCurveFit.exchange);
    if (which == "curve" && given.empty()) bench::writeCubicFile(exchange, n, order);
    if (which == "curve" && !given.empty()) std::filesystem::copy_file(given, exchange);

    QApplication qapp(argc, argv);
    forms::qt::registerPlotWidget(&forms::qt::makeChartView);
    platform::FakeServices services([](const std::string&) {});
    forms::qt::QtDialogs dialogs;
    forms::qt::QtMeasure measure;
    forms::qt::QtBackend backend(1);
    forms::App app(which == "curve" ? "CURVE" : "GRAPHER", services, dialogs, measure, &backend);
    backend.setApp(&app);

    QElapsedTimer clock;
    clock.start();
    forms::Form* form = nullptr;
    forms::Plot* plot = nullptr;
    if (which == "curve") {
        app.dispatch([&] { curve::startCURVE(app); });
        form = app.findForm("frmCURVE");
        plot = static_cast<forms::Plot*>(form->find("PlotFIT"));
    } else {
        app.dispatch([&] { grapher::startGRAPHER(app); });
        form = app.findForm("frmGRAPHER");
        plot = static_cast<forms::Plot*>(form->find("PlotF"));
        // The window is up; the clock runs from the moment the series is handed over.
        while (plotWidgets(*form).empty() || !plotWidgets(*form)[0]->chartBuilt())
            QApplication::processEvents();
        forms::PlotSeries s{"f(x)", forms::PlotSeries::Style::Line, 0x00C00000, {}, {}};
        for (long i = 0; i < n; ++i) {
            const double x = -5 + 25.0 * static_cast<double>(i) / static_cast<double>(n - 1);
            s.xs.push_back(x);
            s.ys.push_back(std::sin(3 * x) * x * x / 10);
        }
        clock.restart();
        app.dispatch([&] {
            plot->clearSeries();
            plot->addSeries(std::move(s));
        });
    }
    // The first frame that shows the plots: every plot view has its chart and has painted.
    for (;;) {
        QApplication::processEvents();
        auto ws = plotWidgets(*form);
        if (!ws.empty() &&
            std::all_of(ws.begin(), ws.end(), [](auto* w) { return w->chartBuilt(); }))
            break;
    }
    for (auto* w : plotWidgets(*form))
        static_cast<forms::qt::ChartView*>(w->chart())->viewport()->repaint();
    const double firstMs = clock.nsecsElapsed() / 1e6;

    auto* view = plotWidgets(*form)[0];
    std::vector<double> steps;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        app.dispatch([&] { plot->zoom(i % 2 == 0 ? 1.25 : 0.8); });
        QApplication::processEvents();
        static_cast<forms::qt::ChartView*>(view->chart())->viewport()->repaint();
        steps.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    std::printf("%s %ld points: first frame %.1f ms, zoom step %.2f ms (median of 20), peak RSS "
                "%.1f MB\n",
                which.c_str(), n, firstMs, steps[steps.size() / 2], peakRssMb());
    std::filesystem::current_path("/");
    std::filesystem::remove_all(tmpl);
    return 0;
}
