// Linked as an object file into the programs that draw plots: registers the Qt Charts view
// before main() runs, so programs without plots never load Qt Charts.
#include "forms/qt/plot/plotwidget.h"

namespace {
const bool registered = [] {
    forms::qt::registerPlotWidget();
    return true;
}();
} // namespace
