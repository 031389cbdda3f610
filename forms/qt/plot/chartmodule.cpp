// The plot chart module's entry point: the one symbol the programs look up (kPlotChartEntry).
#include <type_traits>

#include "forms/qt/plot/chartview.h"

extern "C" __attribute__((visibility("default"))) forms::qt::PlotChart*
formsMakePlotChart(forms::qt::QtBackend& backend, forms::Plot& plot, QWidget* parent) {
    return forms::qt::makeChartView(backend, plot, parent);
}

// The entry must stay a PlotChartMaker: the programs call it through one.
static_assert(std::is_same_v<decltype(&formsMakePlotChart), forms::qt::PlotChartMaker>);
