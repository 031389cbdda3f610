#include "forms/qt/plot/chartview.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "forms/qt/backend.h"
#include "forms/qt/style.h"

namespace forms::qt {

ChartView::ChartView(QtBackend& backend, Plot& plot, QWidget* parent)
    : QChartView(parent), backend_(backend), plot_(plot) {
    setObjectName(QString::fromStdString(plot.fullName()) + "-chart");
    setAccessibleName(
        QString::fromStdString(plot.title().empty() ? plot.fullName() : plot.title()));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setRubberBand(QChartView::NoRubberBand);
    rebuild();
}

void ChartView::modelChanged(Prop) {
    if (isVisible())
        rebuild();
    else
        stale_ = true;
}

void ChartView::showEvent(QShowEvent* e) {
    if (stale_) rebuild();
    QChartView::showEvent(e);
}

namespace {

// The fill of an area series: its colour, light enough that the curves and points drawn over
// it and the grid behind it stay plain.
QColor areaTint(const QColor& c) {
    QColor tint = c;
    tint.setAlpha(64);
    return tint;
}

// Qt Charts takes an axis whose span is below about 1E-12, or a tiny fraction of its values, for
// empty and draws none of it. Such a view is drawn shifted to its centre and stretched to a unit
// span; the tick labels still give the data's values.
AxisMap mapFor(double lo, double hi) {
    const double span = hi - lo;
    // Beyond 1E300 the chart's own arithmetic on the span overflows.
    if (span >= 1e-6 && span >= 1e-9 * std::max(std::fabs(lo), std::fabs(hi)) && span <= 1e300)
        return {};
    const double pre = !std::isfinite(span) ? 0.5 : std::isfinite(1 / span) ? 1 : 0x1p64;
    return {lo / 2 + hi / 2, 1 / (hi * pre - lo * pre), pre};
}

} // namespace

void ChartView::rebuild() {
    stale_ = false;
    cache_ = {};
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
    // The series themselves are drawn by drawForeground(); the chart holds an empty series of
    // each for its legend entry.
    for (const auto& s : plot_.series()) {
        const QColor colour = toQColor(s.color, QApplication::palette());
        QAbstractSeries* entry = nullptr;
        if (s.style == PlotSeries::Style::Points) {
            auto* sc = new QScatterSeries();
            sc->setBorderColor(colour);
            sc->setMarkerSize(kMarker);
            sc->setColor(colour);
            entry = sc;
        } else if (s.style == PlotSeries::Style::Area) {
            auto* area = new QAreaSeries(new QLineSeries());
            area->upperSeries()->setParent(area);
            area->setPen(QPen(colour, 1));
            area->setBrush(areaTint(colour));
            entry = area;
        } else {
            auto* line = new QLineSeries();
            line->setPen(QPen(colour, 2));
            line->setColor(colour);
            entry = line;
        }
        entry->setName(QString::fromStdString(s.name));
        chart->addSeries(entry);
        entry->attachAxis(ax);
        entry->attachAxis(ay);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setVisible(plot_.legendVisible());
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    // The series follow the plot area wherever the chart's layout puts it.
    // The ticks were placed for the area the chart was expected to take: once laid out, they
    // are placed again for the area it has (from the event loop, outside Qt Charts' layout).
    QObject::connect(chart, &QChart::plotAreaChanged, viewport(), [this](const QRectF& area) {
        viewport()->update();
        // The width moves a little with the last x label's room (the margin set here), so only
        // a real change of it counts: no placing back and forth.
        if (std::fabs(area.height() - ticked_.height()) > 1 ||
            std::fabs(area.width() - ticked_.width()) > 0.05 * ticked_.width())
            QTimer::singleShot(0, this, [this] {
                if (!stale_) applyView();
            });
    });
    applyView();
}

namespace {

// About one labelled tick per `spacing` pixels of the axis' length, and never so many that a
// label's share of the axis is smaller than the label: Qt Charts then elides every label of the
// axis to "...".
void placeTicks(QCategoryAxis* a, const AxisMap& m, double lo, double hi, double length,
                int spacing, Qt::Orientation along) {
    for (const QString& l : a->categoriesLabels())
        a->remove(l);
    a->setStartValue(m.to(lo));
    const QFontMetrics metrics(a->labelsFont());
    // Qt leaves each label its share of the axis less a padding on both sides.
    auto fits = [&](const std::vector<AxisTick>& ticks) {
        double need = 0;
        for (const AxisTick& t : ticks)
            need = std::max<double>(
                need, along == Qt::Vertical
                          ? metrics.height()
                          : metrics.horizontalAdvance(QString::fromStdString(t.label)));
        return ticks.size() < 2 || length / static_cast<double>(ticks.size()) >= need + 12;
    };
    int target = std::max(2, static_cast<int>(length / spacing));
    std::vector<AxisTick> ticks = axisTicks(lo, hi, target);
    while (target > 2 && !fits(ticks))
        ticks = axisTicks(lo, hi, --target);
    for (const AxisTick& t : ticks)
        a->append(QString::fromStdString(t.label), m.to(t.value));
    a->setRange(m.to(lo), m.to(hi));
}

} // namespace

void ChartView::applyView() {
    const PlotView& v = plot_.view();
    // A stretched drawing holds points placed for the view it was built for.
    if (!(mapFor(v.xMin, v.xMax) == mx_) || !(mapFor(v.yMin, v.yMax) == my_)) {
        rebuild();
        return;
    }
    int overhang = 0;
    // The plot area once the chart is laid out; before that, the share of the view it will take.
    const QRectF area = chart()->plotArea();
    ticked_ = area.isValid() ? area.size() : QSizeF(width() * 0.8, height() * 0.55);
    for (auto* a : chart()->axes(Qt::Horizontal)) {
        auto* axis = static_cast<QCategoryAxis*>(a);
        placeTicks(axis, mx_, v.xMin, v.xMax, ticked_.width(), 90, Qt::Horizontal);
        // The last label is centred on its tick, which may stand at the axis' right end: room for
        // its right half, or it is cut at the chart's edge ("1000" of "100000").
        const QStringList labels = axis->categoriesLabels();
        if (!labels.isEmpty())
            overhang = QFontMetrics(axis->labelsFont()).horizontalAdvance(labels.back()) / 2 + 2;
    }
    const QMargins margins(4, 4, std::max(4, overhang), 4);
    if (chart()->margins() != margins) chart()->setMargins(margins);
    for (auto* a : chart()->axes(Qt::Vertical))
        placeTicks(static_cast<QCategoryAxis*>(a), my_, v.yMin, v.yMax, ticked_.height(), 45,
                   Qt::Vertical);
    viewport()->update();
}

const std::vector<ChartView::Drawn>& ChartView::drawn(const QRectF& area) {
    const CacheKey key{plot_.view(), static_cast<int>(std::lround(area.width())),
                       static_cast<int>(std::lround(area.height()))};
    if (cache_.valid && cache_.key == key) return cache_.series;
    cache_.series.clear();
    for (const auto& s : plot_.series()) {
        Drawn d;
        if (s.style == PlotSeries::Style::Points)
            d.points = pointPixels(s, key.view, key.width, key.height, kMarker);
        else
            for (const auto& piece : linePixels(s, key.view, key.width, key.height)) {
                QPolygonF poly;
                poly.reserve(static_cast<qsizetype>(piece.size()));
                for (const PixelPoint& p : piece)
                    poly.append(QPointF(p.x, p.y));
                d.lines.push_back(std::move(poly));
            }
        cache_.series.push_back(std::move(d));
    }
    cache_.key = key;
    cache_.valid = true;
    return cache_.series;
}

namespace {

// The parts of a polyline inside a rectangle (Liang-Barsky on each segment), for outputs whose
// readers may ignore a clip path.
std::vector<QPolygonF> clipped(const QPolygonF& poly, const QRectF& r) {
    std::vector<QPolygonF> out;
    QPolygonF cur;
    auto close = [&] {
        if (cur.size() > 1) out.push_back(cur);
        cur.clear();
    };
    for (qsizetype i = 1; i < poly.size(); ++i) {
        const QPointF a = poly[i - 1], b = poly[i];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        double t0 = 0, t1 = 1;
        bool inside = true;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(),
                             r.bottom() - a.y()};
        for (int k = 0; k < 4 && inside; ++k) {
            if (p[k] == 0) {
                inside = q[k] >= 0;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            inside = t0 <= t1;
        }
        if (!inside) {
            close();
            continue;
        }
        const QPointF from(a.x() + t0 * dx, a.y() + t0 * dy), to(a.x() + t1 * dx, a.y() + t1 * dy);
        if (cur.isEmpty() || t0 > 0) {
            close();
            cur.append(from);
        }
        cur.append(to);
        if (t1 < 1) close();
    }
    close();
    return out;
}

} // namespace

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (!chart() || skipSeries_) return;
    paintSeries(painter, chart()->mapRectToScene(chart()->plotArea()), false);
}

void ChartView::paintSeries(QPainter* painter, const QRectF& area, bool vector) {
    if (area.width() < 1 || area.height() < 1) return;
    const std::vector<Drawn>& all = drawn(area);
    const auto& series = plot_.series();
    painter->save();
    // Inside the axes only: a zoomed curve never runs over the ticks or the title.
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(area.topLeft());
    const QRectF inner(0, 0, area.width(), area.height());
    for (std::size_t i = 0; i < all.size() && i < series.size(); ++i) {
        const QColor colour = toQColor(series[i].color, QApplication::palette());
        if (series[i].style == PlotSeries::Style::Area) {
            painter->setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter->setBrush(areaTint(colour));
            for (const QPolygonF& poly : all[i].lines) {
                if (poly.size() < 3) continue;
                // Cut to the plot area for vector outputs, whose readers may ignore a clip path.
                if (vector)
                    painter->drawPolygon(poly.intersected(QPolygonF(inner)));
                else
                    painter->drawPolygon(poly);
            }
            continue;
        }
        if (series[i].style == PlotSeries::Style::Line) {
            painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            for (const QPolygonF& poly : all[i].lines) {
                if (poly.size() == 1) {
                    if (inner.contains(poly.front())) painter->drawPoint(poly.front());
                } else if (vector) {
                    for (const QPolygonF& part : clipped(poly, inner))
                        painter->drawPolyline(part);
                } else {
                    painter->drawPolyline(poly);
                }
            }
            continue;
        }
        const double r = kMarker / 2.0;
        if (vector) {
            painter->setPen(QPen(colour, 1));
            painter->setBrush(colour);
            for (const auto& [x, y] : all[i].points) {
                const QPointF c(x + 0.5, y + 0.5);
                if (inner.contains(c)) painter->drawEllipse(c, r, r);
            }
            continue;
        }
        // One marker drawn once and copied to every pixel that holds a point.
        const qreal dpr = painter->device()->devicePixelRatioF();
        const int side = kMarker + 2;
        QPixmap marker(QSize(side, side) * dpr);
        marker.setDevicePixelRatio(dpr);
        marker.fill(Qt::transparent);
        {
            QPainter m(&marker);
            m.setRenderHint(QPainter::Antialiasing);
            m.setPen(QPen(colour, 1));
            m.setBrush(colour);
            m.drawEllipse(QPointF(side / 2.0, side / 2.0), r - 0.5, r - 0.5);
        }
        for (const auto& [x, y] : all[i].points)
            painter->drawPixmap(QPointF(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0), marker);
    }
    painter->restore();
}

void ChartView::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    if (!stale_) applyView();
}

std::optional<QPointF> ChartView::dataAt(QPointF viewPos) const {
    if (!chart()) return std::nullopt;
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    if (area.width() < 1 || area.height() < 1) return std::nullopt;
    const QPointF s = mapToScene(viewPos.toPoint());
    const PlotView& v = plot_.view();
    // lerp: the span itself may pass the Double range.
    return QPointF(std::lerp(v.xMin, v.xMax, (s.x() - area.left()) / area.width()),
                   std::lerp(v.yMax, v.yMin, (s.y() - area.top()) / area.height()));
}

void ChartView::act(const std::function<void()>& f) {
    backend_.app().dispatch(f);
}

void ChartView::wheelEvent(QWheelEvent* e) {
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const std::optional<QPointF> at = dataAt(e->position());
    const double factor = std::pow(1.25, steps);
    if (at)
        act([this, factor, p = *at] { plot_.zoom(factor, p.x(), p.y()); });
    else
        act([this, factor] { plot_.zoom(factor); });
    e->accept();
}

void ChartView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        last_ = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
    e->accept();
}

void ChartView::mouseMoveEvent(QMouseEvent* e) {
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

void ChartView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        dragging_ = false;
        unsetCursor();
    }
    e->accept();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* e) {
    act([this] { plot_.resetView(); });
    e->accept();
}

void ChartView::keyPressEvent(QKeyEvent* e) {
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

bool ChartView::renderImage(ImageFormat format, std::string& bytes) {
    if (stale_) rebuild();
    const QSize size = this->size().isEmpty() ? QSize(600, 400) : this->size();
    if (format == ImageFormat::Png) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            render(&p, QRectF(QPointF(0, 0), size), rect());
        }
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!img.save(&png, "PNG")) return false;
        bytes.assign(png.data().constData(), static_cast<std::size_t>(png.data().size()));
        return true;
    }
    // Qt's SVG writer drops clipping, so the series are written apart, cut to the plot area,
    // and placed in the chart's picture under a clip path of that area.
    auto svgOf = [&](const std::function<void(QPainter&)>& paint) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QSvgGenerator gen;
        gen.setOutputDevice(&buf);
        gen.setSize(size);
        gen.setViewBox(QRect(QPoint(0, 0), size));
        gen.setTitle(QString::fromStdString(plot_.title()));
        QPainter p;
        if (!p.begin(&gen)) return QByteArray();
        paint(p);
        p.end();
        return buf.data();
    };
    skipSeries_ = true;
    QByteArray picture =
        svgOf([&](QPainter& p) { render(&p, QRectF(QPointF(0, 0), size), rect()); });
    skipSeries_ = false;
    const QRectF area = mapFromScene(chart()->mapRectToScene(chart()->plotArea())).boundingRect();
    const QByteArray series = svgOf([&](QPainter& p) { paintSeries(&p, area, true); });
    const qsizetype defs = picture.indexOf("<defs>"), end = picture.lastIndexOf("</svg>");
    const qsizetype from = series.indexOf("</defs>"), to = series.lastIndexOf("</svg>");
    if (defs < 0 || end < 0 || from < 0 || to < from) return false;
    const QByteArray body = series.mid(from + 7, to - from - 7);
    picture.insert(end, "<g clip-path=\"url(#plot-area)\">" + body + "</g>\n");
    picture.insert(defs + 6, QString("\n<clipPath id=\"plot-area\"><rect x=\"%1\" y=\"%2\" "
                                     "width=\"%3\" height=\"%4\"/></clipPath>")
                                 .arg(area.x())
                                 .arg(area.y())
                                 .arg(area.width())
                                 .arg(area.height())
                                 .toUtf8());
    bytes.assign(picture.constData(), static_cast<std::size_t>(picture.size()));
    return true;
}

PlotChart* makeChartView(QtBackend& backend, Plot& plot, QWidget* parent) {
    return new ChartView(backend, plot, parent);
}

} // namespace forms::qt
