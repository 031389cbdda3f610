#include "forms/qt/plot/plotwidget.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QWheelEvent>
#include <cmath>

#include "forms/qt/style.h"

namespace forms::qt {

PlotWidget::PlotWidget(QtBackend& backend, Plot& plot, QWidget* parent)
    : QChartView(parent), backend_(backend), plot_(plot) {
    setObjectName(QString::fromStdString(plot.fullName()));
    setAccessibleName(
        QString::fromStdString(plot.title().empty() ? plot.fullName() : plot.title()));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setRubberBand(QChartView::NoRubberBand);
    plot_.setExporter(this);
    // The chart is built when first shown: a window fills its plots before it shows them, and
    // each change would otherwise build a whole chart that nobody sees.
    stale_ = true;
}

PlotWidget::~PlotWidget() {
    plot_.setExporter(nullptr);
}

void PlotWidget::modelChanged(Prop) {
    if (isVisible())
        rebuild();
    else
        stale_ = true;
}

void PlotWidget::showEvent(QShowEvent* e) {
    if (stale_) rebuild();
    QChartView::showEvent(e);
}

namespace {

// Qt Charts takes an axis whose span is below about 1E-12, or a tiny fraction of its values, for
// empty and draws none of it. Such a view is drawn shifted to its centre and stretched to a unit
// span; the tick labels still give the data's values.
AxisMap mapFor(double lo, double hi) {
    const double span = hi - lo;
    if (span >= 1e-6 && span >= 1e-9 * std::max(std::fabs(lo), std::fabs(hi))) return {};
    return {lo / 2 + hi / 2, 1 / span};
}

} // namespace

void PlotWidget::rebuild() {
    stale_ = false;
    const PlotView& v = plot_.view();
    mx_ = mapFor(v.xMin, v.xMax);
    my_ = mapFor(v.yMin, v.yMax);
    auto* chart = new QChart();
    chart->setTitle(QString::fromStdString(plot_.title()));
    chart->setBackgroundBrush(toQColor(plot_.backColor(), QApplication::palette()));
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Category axes with labels on their values: the ticks are ours, at round steps with exact
    // labels, where a value axis would add its steps up and print -0.0 near zero.
    auto* ax = new QCategoryAxis();
    auto* ay = new QCategoryAxis();
    ax->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ay->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ax->setTitleText(QString::fromStdString(plot_.xTitle()));
    ay->setTitleText(QString::fromStdString(plot_.yTitle()));
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    for (const auto& s : plot_.series()) {
        const QColor colour = toQColor(s.color, QApplication::palette());
        const QString name = QString::fromStdString(s.name);
        if (s.style == PlotSeries::Style::Points) {
            auto* sc = new QScatterSeries();
            sc->setName(name);
            sc->setColor(colour);
            sc->setBorderColor(colour);
            sc->setMarkerSize(7);
            for (const auto& seg : lineSegments(s))
                for (const auto& [x, y] : seg)
                    sc->append(mx_.to(x), my_.to(y));
            chart->addSeries(sc);
            sc->attachAxis(ax);
            sc->attachAxis(ay);
            continue;
        }
        bool first = true;
        for (const auto& seg : lineSegments(s)) {
            auto* ln = new QLineSeries();
            ln->setName(name);
            QPen pen(colour, 2);
            ln->setPen(pen);
            for (const auto& [x, y] : seg)
                ln->append(mx_.to(x), my_.to(y));
            chart->addSeries(ln);
            ln->attachAxis(ax);
            ln->attachAxis(ay);
            // One legend entry per series, however many pieces its gaps cut it into.
            if (!first)
                for (auto* m : chart->legend()->markers(ln))
                    m->setVisible(false);
            first = false;
        }
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setVisible(plot_.legendVisible());
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    applyView();
}

namespace {

// About one labelled tick per `spacing` pixels of the axis' length.
void placeTicks(QCategoryAxis* a, const AxisMap& m, double lo, double hi, int pixels, int spacing) {
    for (const QString& l : a->categoriesLabels())
        a->remove(l);
    a->setStartValue(m.to(lo));
    for (const AxisTick& t : axisTicks(lo, hi, std::max(2, pixels / spacing)))
        a->append(QString::fromStdString(t.label), m.to(t.value));
    a->setRange(m.to(lo), m.to(hi));
}

} // namespace

void PlotWidget::applyView() {
    const PlotView& v = plot_.view();
    // A stretched drawing holds points placed for the view it was built for.
    if (!(mapFor(v.xMin, v.xMax) == mx_) || !(mapFor(v.yMin, v.yMax) == my_)) {
        rebuild();
        return;
    }
    for (auto* a : chart()->axes(Qt::Horizontal))
        placeTicks(static_cast<QCategoryAxis*>(a), mx_, v.xMin, v.xMax, width(), 90);
    for (auto* a : chart()->axes(Qt::Vertical))
        placeTicks(static_cast<QCategoryAxis*>(a), my_, v.yMin, v.yMax, height(), 45);
}

void PlotWidget::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    if (!stale_) applyView();
}

void PlotWidget::act(const std::function<void()>& f) {
    backend_.app().dispatch(f);
}

void PlotWidget::wheelEvent(QWheelEvent* e) {
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const QPointF shown = chart()->mapToValue(e->position());
    const QPointF at(mx_.from(shown.x()), my_.from(shown.y()));
    const double factor = std::pow(1.25, steps);
    act([this, factor, at] { plot_.zoom(factor, at.x(), at.y()); });
    e->accept();
}

void PlotWidget::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        last_ = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
    e->accept();
}

void PlotWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    const QPoint now = e->position().toPoint();
    const QRectF area = chart()->plotArea();
    if (area.width() <= 0 || area.height() <= 0) return;
    // The data under the pointer follows it: moving right shows what lies further left.
    const double fx = -(now.x() - last_.x()) / area.width();
    const double fy = (now.y() - last_.y()) / area.height();
    last_ = now;
    act([this, fx, fy] { plot_.pan(fx, fy); });
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        dragging_ = false;
        unsetCursor();
    }
    e->accept();
}

void PlotWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    act([this] { plot_.resetView(); });
    e->accept();
}

void PlotWidget::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        act([this] { plot_.pan(-0.1, 0); });
        return;
    case Qt::Key_Right:
        act([this] { plot_.pan(0.1, 0); });
        return;
    case Qt::Key_Up:
        act([this] { plot_.pan(0, 0.1); });
        return;
    case Qt::Key_Down:
        act([this] { plot_.pan(0, -0.1); });
        return;
    case Qt::Key_Home:
        act([this] { plot_.resetView(); });
        return;
    default:
        break;
    }
    if (!e->text().isEmpty()) {
        const int key = e->text().at(0).unicode();
        bool used = false;
        act([this, key, &used] { used = plot_.handleKey(key); });
        if (used) return;
    }
    QChartView::keyPressEvent(e);
}

bool PlotWidget::exportImage(const std::string& path, ImageFormat format) {
    if (stale_) rebuild();
    const QString file = QString::fromStdString(path);
    const QSize size = this->size().isEmpty() ? QSize(600, 400) : this->size();
    if (format == ImageFormat::Png) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            render(&p, QRectF(QPointF(0, 0), size), rect());
        }
        return img.save(file, "PNG");
    }
    QSvgGenerator gen;
    gen.setFileName(file);
    gen.setSize(size);
    gen.setViewBox(QRect(QPoint(0, 0), size));
    gen.setTitle(QString::fromStdString(plot_.title()));
    {
        QPainter p;
        if (!p.begin(&gen)) return false;
        render(&p, QRectF(QPointF(0, 0), size), rect());
        p.end();
    }
    QFileInfo info(file);
    return info.exists() && info.size() > 0;
}

void registerPlotWidget() {
    registerWidgetFactory(Kind::Plot, [](QtBackend& b, Control& c, QWidget* parent) -> QWidget* {
        auto* plot = dynamic_cast<Plot*>(&c);
        if (!plot) return nullptr;
        return new PlotWidget(b, *plot, parent);
    });
}

} // namespace forms::qt
