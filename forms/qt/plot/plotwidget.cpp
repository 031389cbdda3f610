#include "forms/qt/plot/plotwidget.h"

#include <QApplication>
#include <QPainter>
#include <climits>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/qt/style.h"

namespace forms::qt {

PlotChartMaker PlotChartSource::maker() {
    if (tried_) return maker_;
    tried_ = true;
    // Only the module at a known place: a relative name would be looked for in the current
    // folder or along the loader's search path, where anyone's file could stand.
    if (path_.empty() || path_.front() != '/') {
        problem_ = "the folder of the plot view module is unknown";
        return nullptr;
    }
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0) {
        problem_ = path_ + " is missing";
        return nullptr;
    }
    // Every symbol is bound now, so a module that does not fit this program fails here, not
    // in the middle of drawing.
    void* module = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        problem_ = why ? why : path_ + " cannot be opened";
        return nullptr;
    }
    void* entry = ::dlsym(module, kPlotChartEntry);
    if (!entry) {
        ::dlclose(module);
        problem_ = path_ + " is not the plot view module";
        return nullptr;
    }
    // The module stays open for the rest of the program: its views live as long as their
    // windows.
    maker_ = reinterpret_cast<PlotChartMaker>(entry);
    return maker_;
}

std::string plotChartModuleBesideProgram() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0 || buf[0] != '/') return {};
    std::string path(buf, static_cast<std::size_t>(n));
    path.erase(path.rfind('/') + 1);
    return path + kPlotChartModule;
}

PlotWidget::PlotWidget(QtBackend& backend, Plot& plot, std::shared_ptr<PlotChartSource> source,
                       QWidget* parent)
    : QWidget(parent), backend_(backend), plot_(plot), source_(std::move(source)) {
    setObjectName(QString::fromStdString(plot.fullName()));
    setAccessibleName(
        QString::fromStdString(plot.title().empty() ? plot.fullName() : plot.title()));
    setFocusPolicy(Qt::StrongFocus);
    plot_.setExporter(this);
}

PlotWidget::~PlotWidget() {
    plot_.setExporter(nullptr);
}

void PlotWidget::modelChanged(Prop what) {
    if (chart_) chart_->modelChanged(what);
}

PlotChart* PlotWidget::chart() {
    if (chart_ || !problem_.empty()) return chart_;
    const PlotChartMaker make = source_->maker();
    if (!make) {
        problem_ = source_->problem();
        setToolTip(QString::fromStdString(problem_));
        update();
        return nullptr;
    }
    chart_ = make(backend_, plot_, this);
    QWidget* view = chart_->widget();
    view->setGeometry(rect());
    const bool focused = hasFocus();
    setFocusProxy(view);
    view->setVisible(true);
    if (focused) view->setFocus(Qt::OtherFocusReason);
    return chart_;
}

void PlotWidget::paintEvent(QPaintEvent*) {
    if (chart_) return;
    // The window's first frame shows the plot's empty area; the chart view, the costliest part
    // of the window to load, build and paint, follows once the display has that frame (the
    // module and Qt Charts are not mapped while the frame is on its way).
    QPainter p(this);
    const QPalette& pal = QApplication::palette();
    p.fillRect(rect(), toQColor(plot_.backColor(), pal));
    if (!problem_.empty()) {
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromStdString("The plot cannot be drawn: " + problem_));
        return;
    }
    if (pending_) return;
    pending_ = true;
    backend_.afterFirstFrame(this, [this] { chart(); });
}

void PlotWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (chart_) chart_->widget()->setGeometry(rect());
}

bool PlotWidget::renderImage(ImageFormat format, std::string& bytes) {
    PlotChart* c = chart();
    return c && c->renderImage(format, bytes);
}

namespace {

void registerWith(std::shared_ptr<PlotChartSource> source) {
    registerWidgetFactory(Kind::Plot,
                          [source](QtBackend& b, Control& c, QWidget* parent) -> QWidget* {
                              auto* plot = dynamic_cast<Plot*>(&c);
                              if (!plot) return nullptr;
                              return new PlotWidget(b, *plot, source, parent);
                          });
}

} // namespace

void registerPlotWidget() {
    registerWith(std::make_shared<PlotChartSource>(plotChartModuleBesideProgram()));
}

void registerPlotWidget(PlotChartMaker linked) {
    registerWith(std::make_shared<PlotChartSource>(linked));
}

void registerPlotWidgetFrom(std::string modulePath) {
    registerWith(std::make_shared<PlotChartSource>(std::move(modulePath)));
}

} // namespace forms::qt
