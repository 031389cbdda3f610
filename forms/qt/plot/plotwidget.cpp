#include "forms/qt/plot/plotwidget.h"

#include <QApplication>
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
#include <QValueAxis>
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
    rebuild();
}

PlotWidget::~PlotWidget() {
    plot_.setExporter(nullptr);
}

void PlotWidget::modelChanged(Prop) {
    rebuild();
}

void PlotWidget::rebuild() {
    auto* chart = new QChart();
    chart->setTitle(QString::fromStdString(plot_.title()));
    chart->setBackgroundBrush(toQColor(plot_.backColor(), QApplication::palette()));
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* ax = new QValueAxis();
    auto* ay = new QValueAxis();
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
                    sc->append(x, y);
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
                ln->append(x, y);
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
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    applyView();
}

void PlotWidget::applyView() {
    const PlotView& v = plot_.view();
    for (auto* a : chart()->axes(Qt::Horizontal))
        a->setRange(v.xMin, v.xMax);
    for (auto* a : chart()->axes(Qt::Vertical))
        a->setRange(v.yMin, v.yMax);
}

void PlotWidget::act(const std::function<void()>& f) {
    backend_.app().dispatch(f);
}

void PlotWidget::wheelEvent(QWheelEvent* e) {
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const QPointF at = chart()->mapToValue(e->position());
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
