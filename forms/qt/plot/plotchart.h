#pragma once
// The seam between the plot control and its Qt Charts view. The view lives in a module of its
// own (kPlotChartModule, beside the programs that draw plots), opened after the window's first
// frame, so those programs neither load nor relocate Qt Charts and the OpenGL libraries it
// needs before they show. Both sides are built from the same tree at the same time; the module
// takes the forms model's functions from the program that opens it.
#include <QWidget>
#include <string>

#include "forms/plot.h"

namespace forms::qt {

class QtBackend;

// A chart view made for a plot control, a child widget of it that it owns.
class PlotChart {
  public:
    virtual ~PlotChart() = default;
    virtual QWidget* widget() = 0;
    virtual void modelChanged(Prop what) = 0;
    // The picture as the bytes of a PNG or SVG file; false when it cannot be made.
    virtual bool renderImage(ImageFormat format, std::string& bytes) = 0;
};

using PlotChartMaker = PlotChart* (*)(QtBackend& backend, Plot& plot, QWidget* parent);

// The module's file name, in the folder of the program that opens it, and its one entry point,
// a PlotChartMaker.
inline constexpr char kPlotChartModule[] = "plotchart.so";
inline constexpr char kPlotChartEntry[] = "formsMakePlotChart";

} // namespace forms::qt
