#pragma once
// The Qt Charts view of a forms::Plot: Qt Charts draws the title, axes, ticks and legend; the
// series are painted by the view itself over the plot area, reduced to what each pixel column
// shows, so drawing and zooming cost the same for a thousand points as for a million (Qt Charts'
// own series cost more than linearly in their points). Wheel, drag, keys and double-click zoom,
// pan and reset through the model, so headless and on-screen agree. Built into the plot chart
// module (plotchart.h), and linked straight into tests and benchmarks.
#include <QChartView>
#include <QPoint>
#include <QPolygonF>
#include <functional>
#include <optional>
#include <vector>

#include "forms/plot.h"
#include "forms/qt/plot/plotchart.h"

namespace forms::qt {

// Data value to drawn value along one axis: (v pre - origin pre) factor. pre is an exact power
// of two that brings a subnormal span (whose reciprocal passes the Double range) or a span beyond
// the Double range back into it.
struct AxisMap {
    double origin = 0, factor = 1, pre = 1;
    double to(double v) const { return (v * pre - origin * pre) * factor; }
    double from(double d) const { return d / factor / pre + origin; }
    bool operator==(const AxisMap&) const = default;
};

// The chart of a plot: Qt Charts' title, axes and legend, and the series painted over them.
class ChartView : public QChartView, public PlotChart {
  public:
    ChartView(QtBackend& backend, Plot& plot, QWidget* parent);

    QWidget* widget() override { return this; }
    void modelChanged(Prop what) override;
    bool renderImage(ImageFormat format, std::string& bytes) override;
    // Rebuilds the chart from the model's series, titles and view (on every change while shown,
    // else when next shown).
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
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    static constexpr int kMarker = 7; // diameter of a point's marker, pixels
    // One series as drawn in the plot area, in pixels from its top-left corner.
    struct Drawn {
        std::vector<QPolygonF> lines;
        std::vector<std::pair<int, int>> points;
    };
    struct CacheKey {
        PlotView view;
        int width = 0, height = 0;
        bool operator==(const CacheKey&) const = default;
    };
    void act(const std::function<void()>& f);
    void applyView();
    const std::vector<Drawn>& drawn(const QRectF& area);
    // Paints the series into `area` (scene or picture coordinates); `vector` outputs get markers
    // as shapes and lines cut to the area.
    void paintSeries(QPainter* painter, const QRectF& area, bool vector);
    // The data point under a position of the view, once the chart is laid out.
    std::optional<QPointF> dataAt(QPointF viewPos) const;

    QtBackend& backend_;
    Plot& plot_;
    AxisMap mx_, my_;
    QSizeF ticked_;           // the plot area the ticks were placed for
    bool stale_ = false;      // the model changed since the chart was built
    bool built_ = false;      // our chart has replaced Qt Charts' default one
    bool shownOnce_ = false;  // the first frame has been painted
    bool skipSeries_ = false; // an SVG export draws the chart and the series apart
    struct {
        bool valid = false;
        CacheKey key;
        std::vector<Drawn> series;
    } cache_;
    bool dragging_ = false;
    QPoint last_;
};

// A PlotChartMaker that makes a ChartView.
PlotChart* makeChartView(QtBackend& backend, Plot& plot, QWidget* parent);

} // namespace forms::qt
