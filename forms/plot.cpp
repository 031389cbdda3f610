#include "forms/plot.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "forms/app.h"
#include "forms/userfile.h"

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

void Plot::setLegendVisible(bool v) {
    legendVisible_ = v;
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
    // Ends beyond the Double range cannot be drawn; a span beyond it (from -1E308 to 1E308) can.
    if (!(v.xMax > v.xMin) || !(v.yMax > v.yMin) || !std::isfinite(v.xMin) ||
        !std::isfinite(v.xMax) || !std::isfinite(v.yMin) || !std::isfinite(v.yMax))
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

namespace {

// Where the plain sums of a view's ends pass the Double range (a view from -1E308 to 1E308, or
// from 1E308 to 1.5E308), their halves do not.
double middle(double lo, double hi) {
    const double m = (lo + hi) / 2;
    return std::isfinite(m) ? m : lo / 2 + hi / 2;
}
double share(double lo, double hi, double f) {
    const double d = (hi - lo) * f;
    return std::isfinite(d) ? d : hi * f - lo * f;
}

} // namespace

void Plot::zoom(double factor) {
    zoom(factor, middle(view_.xMin, view_.xMax), middle(view_.yMin, view_.yMax));
}

void Plot::pan(double fx, double fy) {
    const double dx = share(view_.xMin, view_.xMax, fx), dy = share(view_.yMin, view_.yMax, fy);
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

bool Plot::renderImage(ImageFormat format, std::string& bytes) const {
    return exporter_ && exporter_->renderImage(format, bytes);
}

bool Plot::exportImage(const std::string& path, ImageFormat format, std::string* why) const {
    std::string bytes;
    if (!exporter_ || !exporter_->renderImage(format, bytes)) return false;
    // Never through a FIFO or a device, which could block the window for good, and never cut
    // short over an earlier picture.
    const UserWrite w = writeUserFile(path, bytes);
    if (!w.ok && why) *why = w.why;
    return w.ok;
}

void exportPlotDialog(App& app, const Plot& plot, ImageFormat format, const std::string& baseName) {
    const bool png = format == ImageFormat::Png;
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.title = png ? "Export PNG" : "Export SVG";
    r.suggestedName = baseName + (png ? ".png" : ".svg");
    r.filter = png ? "PNG images (*.png)" : "SVG drawings (*.svg)";
    r.folder = FileRequest::Folder::Pictures;
    const std::string chosen = app.ChooseFile(r);
    if (chosen.empty()) return;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(chosen, ec);
    const std::string shown = ec ? chosen : full.lexically_normal().string();
    std::string why;
    if (plot.exportImage(shown, format, &why))
        app.MsgBox("The picture was written to \"" + shown + "\".", 64, "Export");
    else
        app.MsgBox("The picture could not be written to \"" + shown + "\"" +
                       (why.empty() ? "" : ": " + why) + ".",
                   48, "Export");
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

namespace {

// Data to pixels for one area; pixel coordinates are clamped to a band of a thousand areas
// about it, where a line's slope across the visible part no longer changes by a pixel, and
// painters keep their precision. Values are first scaled by an exact power of two: 1 for most
// views, 2^64 where the span is so small (subnormal) that pixels per unit pass the Double range,
// 1/2 where the span itself passes it (from -1E308 to 1E308).
struct PixelMap {
    double x0, xPre, sx, y1, yPre, sy, xLimit, yLimit;
    PixelMap(const PlotView& v, int w, int h)
        : x0(v.xMin), xPre(scaleFor(w, v.xMin, v.xMax)), sx(w / (v.xMax * xPre - v.xMin * xPre)),
          y1(v.yMax), yPre(scaleFor(h, v.yMin, v.yMax)), sy(h / (v.yMax * yPre - v.yMin * yPre)),
          xLimit(1000.0 * std::max(w, 1)), yLimit(1000.0 * std::max(h, 1)) {}
    double px(double x) const { return std::clamp((x * xPre - x0 * xPre) * sx, -xLimit, xLimit); }
    double py(double y) const { return std::clamp((y1 * yPre - y * yPre) * sy, -yLimit, yLimit); }
    static double scaleFor(int pixels, double lo, double hi) {
        const double span = hi - lo;
        if (!std::isfinite(span)) return 0.5;
        return std::isfinite(pixels / span) ? 1 : 0x1p64;
    }
};

} // namespace

std::vector<std::vector<PixelPoint>> linePixels(const PlotSeries& s, const PlotView& view,
                                                int width, int height) {
    std::vector<std::vector<PixelPoint>> out;
    if (width <= 0 || height <= 0) return out;
    const PixelMap m(view, width, height);
    const std::size_t n = std::min(s.xs.size(), s.ys.size());
    // The run of points in the current column: its first, lowest, highest and last.
    long column = 0;
    bool inRun = false;
    PixelPoint first{}, low{}, high{}, last{};
    std::size_t lowAt = 0, highAt = 0;
    auto flush = [&] {
        if (!inRun) return;
        auto& seg = out.back();
        seg.push_back(first);
        // The extremes in the order the line meets them.
        if (lowAt <= highAt) {
            seg.push_back(low);
            seg.push_back(high);
        } else {
            seg.push_back(high);
            seg.push_back(low);
        }
        seg.push_back(last);
        inRun = false;
    };
    bool open = false; // a piece is being drawn
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(s.xs[i]) || !std::isfinite(s.ys[i])) {
            flush();
            open = false;
            continue;
        }
        const PixelPoint p{m.px(s.xs[i]), m.py(s.ys[i])};
        // Everything left of the area is one column, and everything right of it another: a line
        // between two points on the same side never crosses into the area.
        const long c = p.x < 0 ? -1 : p.x >= width ? width : static_cast<long>(p.x);
        if (!open) {
            out.emplace_back();
            open = true;
        }
        if (inRun && c == column) {
            if (p.y < low.y) low = p, lowAt = i;
            if (p.y > high.y) high = p, highAt = i;
            last = p;
            continue;
        }
        flush();
        column = c;
        inRun = true;
        first = low = high = last = p;
        lowAt = highAt = i;
    }
    flush();
    // Runs of one point repeat it four times; drop repeats so short series stay short.
    for (auto& seg : out)
        seg.erase(std::unique(seg.begin(), seg.end(),
                              [](const PixelPoint& a, const PixelPoint& b) {
                                  return a.x == b.x && a.y == b.y;
                              }),
                  seg.end());
    return out;
}

std::vector<std::pair<int, int>> pointPixels(const PlotSeries& s, const PlotView& view, int width,
                                             int height, int margin) {
    std::vector<std::pair<int, int>> out;
    if (width <= 0 || height <= 0) return out;
    const PixelMap m(view, width, height);
    const int w = width + 2 * margin, h = height + 2 * margin;
    std::vector<bool> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const std::size_t n = std::min(s.xs.size(), s.ys.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(s.xs[i]) || !std::isfinite(s.ys[i])) continue;
        const double fx = std::floor(m.px(s.xs[i])) + margin,
                     fy = std::floor(m.py(s.ys[i])) + margin;
        if (fx < 0 || fy < 0 || fx >= w || fy >= h) continue;
        const auto x = static_cast<int>(fx), y = static_cast<int>(fy);
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
        if (seen[at]) continue;
        seen[at] = true;
        out.emplace_back(x - margin, y - margin);
    }
    return out;
}

} // namespace forms

namespace forms {

namespace {

std::string printed(const char* fmt, int digits, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, digits, v);
    return buf;
}

// The fewest digits that read back as the same Double.
std::string shortest(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    return std::string(buf, r.ptr);
}

} // namespace

std::vector<AxisTick> axisTicks(double lo, double hi, int target) {
    std::vector<AxisTick> out;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return out;
    target = std::clamp(target, 2, 20);
    // Each end divided first: hi - lo passes the Double range for a view from -1E308 to 1E308.
    const double raw = hi / target - lo / target;
    int e = static_cast<int>(std::floor(std::log10(raw)));
    // The round step nearest the raw one, by ratio.
    const double norm = raw / std::pow(10.0, e);
    int mult = norm < 1.41 ? 1 : norm < 3.16 ? 2 : norm < 7.07 ? 5 : 10;
    if (mult == 10) mult = 1, ++e;
    // A narrow view may hold a single round value: step down (5, 2, 1, 0.5, ...) until two
    // ticks show.
    for (int tries = 0; tries < 3 && std::floor(hi / (mult * std::pow(10.0, e))) -
                                             std::ceil(lo / (mult * std::pow(10.0, e))) <
                                         1;
         ++tries) {
        if (mult == 5)
            mult = 2;
        else if (mult == 2)
            mult = 1;
        else
            mult = 5, --e;
    }
    const double step = mult * std::pow(10.0, e);
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    // Tick k stands at k * mult * 10^e, computed from exact integers so 0 is exactly 0 and a
    // decimal tick is the Double nearest its decimal value.
    const double kLo = std::ceil(lo / step), kHi = std::floor(hi / step);
    // Down to 1E-315 a subnormal step still has eight digits, more than a label shows.
    if (e < -315 || e > 307 || !(step > 0) || magnitude / step > 1e14 || kHi - kLo > 100 ||
        kHi < kLo) {
        out.push_back({lo, shortest(lo)});
        out.push_back({hi, shortest(hi)});
        return out;
    }
    const bool plain = magnitude < 1e6 && (magnitude >= 1e-4 || magnitude == 0);
    const int decimals = std::max(0, -e);
    const int significant =
        std::clamp(static_cast<int>(std::floor(std::log10(magnitude))) - e + 1, 1, 15);
    for (double k = kLo; k <= kHi; ++k) {
        const double n = k * mult; // an integer below 2^53
        double v = e >= 0 ? n * std::pow(10.0, e) : n / std::pow(10.0, -e);
        if (e < -300) {
            // 10^-e is beyond the Double range: the decimal n E e read back.
            char decimal[64];
            std::snprintf(decimal, sizeof decimal, "%.0fe%d", n, e);
            v = std::strtod(decimal, nullptr);
        }
        if (v == 0) v = 0; // no negative zero
        out.push_back({v, plain ? printed("%.*f", decimals, v) : printed("%.*g", significant, v)});
    }
    return out;
}

} // namespace forms
