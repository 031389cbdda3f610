#include "forms/plot.h"

#include <algorithm>

namespace forms {

Plot::Plot(Form& f, std::string name, int index) : Control(f, Kind::Plot, std::move(name), index) {
    setBackColor(common::sys::Window);
    events.KeyPress = [this](int& k) {
        if (handleKey(k)) k = 0;
    };
}

Plot::~Plot() {
    attachView(nullptr);
}

int Plot::addSeries(PlotSeries s) {
    series_.push_back(std::move(s));
    if (autoView_) view_ = hasHome_ ? home_ : dataBounds();
    changed(Prop::Plot);
    return static_cast<int>(series_.size()) - 1;
}

void Plot::clearSeries() {
    series_.clear();
    hasHome_ = false;
    resetView();
}

void Plot::setTitle(const std::string& t) {
    title_ = t;
    changed(Prop::Plot);
}

void Plot::setAxisTitles(const std::string& x, const std::string& y) {
    xTitle_ = x;
    yTitle_ = y;
    changed(Prop::Plot);
}

PlotView Plot::dataBounds() const {
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const auto& s : series_) {
        const std::size_t n = std::min(s.xs.size(), s.ys.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!std::isfinite(s.xs[i]) || !std::isfinite(s.ys[i])) continue;
            x0 = std::min(x0, s.xs[i]);
            x1 = std::max(x1, s.xs[i]);
            y0 = std::min(y0, s.ys[i]);
            y1 = std::max(y1, s.ys[i]);
        }
    }
    auto widen = [](double& a, double& b) {
        if (!std::isfinite(a)) {
            a = 0, b = 1;
            return;
        }
        double span = b - a;
        if (!(span > 0) || !std::isfinite(span)) {
            double half = std::max(0.5, std::fabs(a) * 0.05);
            if (!std::isfinite(half)) half = 0.5;
            a -= half, b += half;
            return;
        }
        a -= span * 0.05, b += span * 0.05;
    };
    widen(x0, x1);
    widen(y0, y1);
    return {x0, x1, y0, y1};
}

void Plot::viewChanged() {
    changed(Prop::Plot);
}

void Plot::setView(const PlotView& v) {
    // A degenerate or non-finite rectangle would make nothing visible: keep the old one.
    if (!(v.xMax > v.xMin) || !(v.yMax > v.yMin) || !std::isfinite(v.xMax - v.xMin) ||
        !std::isfinite(v.yMax - v.yMin))
        return;
    view_ = v;
    autoView_ = false;
    viewChanged();
}

void Plot::setHomeView(const PlotView& v) {
    if (!(v.xMax > v.xMin) || !(v.yMax > v.yMin)) return;
    home_ = v;
    hasHome_ = true;
    resetView();
}

void Plot::resetView() {
    view_ = hasHome_ ? home_ : dataBounds();
    autoView_ = true;
    viewChanged();
}

void Plot::zoom(double factor, double cx, double cy) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    PlotView v;
    v.xMin = cx - (cx - view_.xMin) / factor;
    v.xMax = cx + (view_.xMax - cx) / factor;
    v.yMin = cy - (cy - view_.yMin) / factor;
    v.yMax = cy + (view_.yMax - cy) / factor;
    setView(v);
}

void Plot::zoom(double factor) {
    zoom(factor, (view_.xMin + view_.xMax) / 2, (view_.yMin + view_.yMax) / 2);
}

void Plot::pan(double fx, double fy) {
    const double dx = (view_.xMax - view_.xMin) * fx, dy = (view_.yMax - view_.yMin) * fy;
    setView({view_.xMin + dx, view_.xMax + dx, view_.yMin + dy, view_.yMax + dy});
}

bool Plot::handleKey(int key) {
    switch (key) {
    case '+':
    case '=':
        zoom(1.25);
        return true;
    case '-':
        zoom(0.8);
        return true;
    case '0':
        resetView();
        return true;
    case 'h':
    case 'a':
        pan(-0.1, 0);
        return true;
    case 'l':
    case 'd':
        pan(0.1, 0);
        return true;
    case 'k':
    case 'w':
        pan(0, 0.1);
        return true;
    case 'j':
    case 's':
        pan(0, -0.1);
        return true;
    default:
        return false;
    }
}

bool Plot::exportImage(const std::string& path, ImageFormat format) const {
    return exporter_ && exporter_->exportImage(path, format);
}

std::vector<std::vector<std::pair<double, double>>> lineSegments(const PlotSeries& s) {
    std::vector<std::vector<std::pair<double, double>>> out(1);
    const std::size_t n = std::min(s.xs.size(), s.ys.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(s.xs[i]) && std::isfinite(s.ys[i])) {
            out.back().emplace_back(s.xs[i], s.ys[i]);
        } else if (!out.back().empty()) {
            out.emplace_back();
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

} // namespace forms
