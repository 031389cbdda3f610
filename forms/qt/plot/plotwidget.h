#pragma once
// The plot control on screen. Its first frame is the plot's empty area; its chart view (a
// PlotChart, see plotchart.h) is made right after the program's first frame has reached the
// display, so a window with plots shows as fast as one without. The view normally comes from the
// plot chart module beside the program, opened at that moment; when the module cannot be opened the
// control says so in its area and exports nothing.
#include <QWidget>
#include <memory>
#include <string>

#include "forms/plot.h"
#include "forms/qt/backend.h"
#include "forms/qt/plot/plotchart.h"

namespace forms::qt {

// Where the plot controls get their chart views: a maker linked into the program, or the
// module at an absolute path, opened at the first need (once for every plot of the program).
class PlotChartSource {
  public:
    explicit PlotChartSource(PlotChartMaker linked) : maker_(linked), tried_(true) {}
    explicit PlotChartSource(std::string modulePath) : path_(std::move(modulePath)) {}

    // The maker, or nullptr when the module cannot be opened (problem() says why).
    PlotChartMaker maker();
    const std::string& problem() const { return problem_; }

  private:
    std::string path_;
    PlotChartMaker maker_ = nullptr;
    bool tried_ = false;
    std::string problem_;
};

// The absolute path of the plot chart module beside the running program, from the kernel's
// record of the executable (never the current folder or a search path); empty when that record
// cannot be read.
std::string plotChartModuleBesideProgram();

class PlotWidget : public QWidget, public ModelWidget, public PlotExporter {
  public:
    PlotWidget(QtBackend& backend, Plot& plot, std::shared_ptr<PlotChartSource> source,
               QWidget* parent);
    ~PlotWidget() override;

    void modelChanged(Prop what) override;
    bool renderImage(ImageFormat format, std::string& bytes) override;
    // Whether the chart view has replaced the empty first frame.
    bool chartBuilt() const { return chart_ != nullptr; }
    // The chart view, made now if it is not there yet; nullptr when it cannot be made.
    PlotChart* chart();
    // Why there is no chart view (empty while there is one or none was tried yet).
    const std::string& problem() const { return problem_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QtBackend& backend_;
    Plot& plot_;
    std::shared_ptr<PlotChartSource> source_;
    PlotChart* chart_ = nullptr;
    bool pending_ = false; // the view is to be made from the event loop
    std::string problem_;
};

// Makes every Plot control of the program a PlotWidget whose chart view comes from the plot
// chart module beside the program.
void registerPlotWidget();
// The same with chart views from a maker linked into the program, or from the module at an
// absolute path (tests).
void registerPlotWidget(PlotChartMaker linked);
void registerPlotWidgetFrom(std::string modulePath);

} // namespace forms::qt
