#pragma once
// The on-screen view of a forms::Plot, drawn by Qt Charts: points as scatter series, lines as
// line series broken at NaN, the model's view rectangle as the axes' ranges. Wheel, drag, keys
// and double-click zoom, pan and reset through the model, so headless and on-screen agree.
#include <QChartView>
#include <QPoint>

#include "forms/plot.h"
#include "forms/qt/backend.h"

namespace forms::qt {

// Data value to drawn value along one axis: (v - origin) * factor.
struct AxisMap {
    double origin = 0, factor = 1;
    double to(double v) const { return (v - origin) * factor; }
    double from(double d) const { return d / factor + origin; }
    bool operator==(const AxisMap&) const = default;
};

class PlotWidget : public QChartView, public ModelWidget, public PlotExporter {
  public:
    PlotWidget(QtBackend& backend, Plot& plot, QWidget* parent);
    ~PlotWidget() override;

    void modelChanged(Prop what) override;
    bool exportImage(const std::string& path, ImageFormat format) override;
    // Rebuilds the chart from the model's series, titles and view (done when first shown, and
    // on every change while shown).
    void rebuild();

  protected:
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void act(const std::function<void()>& f);
    void applyView();

    QtBackend& backend_;
    Plot& plot_;
    AxisMap mx_, my_;
    bool stale_ = false; // the model changed while hidden; the chart is rebuilt when shown
    bool dragging_ = false;
    QPoint last_;
};

// Makes every Plot control of the program a PlotWidget.
void registerPlotWidget();

} // namespace forms::qt
