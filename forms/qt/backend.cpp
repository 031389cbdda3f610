#include "forms/qt/backend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

#include "forms/qt/controlview.h"
#include "forms/qt/formwidget.h"
#include "forms/qt/style.h"
#include "forms/qt/twips.h"

namespace forms::qt {

namespace {

class FormView : public forms::FormView {
  public:
    FormView(QtBackend& b, Form& f) : b_(b), f_(f), w_(new FormWidget(b, f)) {}
    ~FormView() override { delete w_; }
    FormWidget* widget() const { return w_; }

    void update(FormProp what) override {
        switch (what) {
        case FormProp::Caption:
            w_->setWindowTitle(QString::fromStdString(f_.caption()));
            break;
        case FormProp::Geometry:
            w_->applyGeometry();
            break;
        case FormProp::BackColor:
            w_->applyColors();
            break;
        case FormProp::Border:
            w_->applyBorder();
            w_->applyGeometry();
            break;
        case FormProp::Visible:
        case FormProp::ZOrder:
            break;
        }
    }
    void controlAdded(Control& c) override { attachControl(b_, c, w_->client()); }
    void raise() override {
        w_->raise();
        w_->activateWindow();
    }
    void restore() override {
        w_->setWindowState(w_->windowState() & ~Qt::WindowMinimized);
        w_->showNormal();
        w_->raise();
        w_->activateWindow();
    }

  private:
    QtBackend& b_;
    Form& f_;
    FormWidget* w_;
};

} // namespace

namespace {

// How long work that waits for the first frame waits for a first window that is not drawn.
constexpr int kUndrawnWindowMs = 500;

// Reports a window's first exposure. Qt draws and sends an exposed window's contents while it
// handles the event, so the call queued here comes after the frame has left the program.
class ExposeWatch : public QObject {
  public:
    ExposeWatch(QWindow* window, QObject* context, std::function<void()> exposed)
        : QObject(window), context_(context), exposed_(std::move(exposed)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (context_) QTimer::singleShot(0, context_, std::move(exposed_));
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QObject> context_;
    std::function<void()> exposed_;
};

// Runs `before` whenever a window is about to draw (exposed, or asked to update), first.
class PaintHook : public QObject {
  public:
    static constexpr const char* kName = "paintHook";
    PaintHook(QWidget* window, std::function<void()> before)
        : QObject(window), before_(std::move(before)) {
        setObjectName(kName);
        window->installEventFilter(this);
        if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest) before_();
        return false;
    }

  private:
    std::function<void()> before_;
};

// Whether any of a label, widened to the right as far as its parent reaches, lies inside its
// window through every ancestor.
bool mayShowIn(QWidget* label, QWidget* window) {
    QWidget* p = label->parentWidget();
    if (!p || label->window() != window || !label->isVisibleTo(window)) return false;
    QRect r = label->geometry();
    r.setRight(std::max(r.right(), p->width()));
    for (QWidget* w = p;; w = w->parentWidget()) {
        r &= w->rect();
        if (r.isEmpty()) return false;
        if (w->isWindow()) return true;
        r.translate(w->pos());
    }
}

// Waits until the X server has handled every request sent so far (the frame among them), so
// that what follows cannot be taken as part of the frame's cost. Nothing to wait for on other
// platforms.
void syncWithDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

QtBackend::QtBackend(int windowStyle) : windowStyle_(windowStyle) {}

QtBackend::~QtBackend() = default;

void QtBackend::afterFirstFrame(QObject* context, std::function<void()> fn) {
    if (frameShown_) {
        QTimer::singleShot(0, context ? context : frameContext(), std::move(fn));
        return;
    }
    afterFrame_.push_back({context, context != nullptr, std::move(fn)});
}

QObject* QtBackend::frameContext() {
    if (!frameContext_) frameContext_ = std::make_unique<QObject>();
    return frameContext_.get();
}

void QtBackend::watchFirstFrame(QWidget* window) {
    if (frameWatched_) return;
    frameWatched_ = true;
    QTimer::singleShot(kUndrawnWindowMs, frameContext(), [this] { firstFrameShown(); });
    if (QWindow* handle = window->windowHandle())
        new ExposeWatch(handle, frameContext(), [this] { firstFrameShown(); });
}

void QtBackend::firstFrameShown() {
    if (frameShown_) return;
    frameShown_ = true;
    syncWithDisplay();
    measureCaptions();
    std::vector<Pending> pending;
    pending.swap(afterFrame_);
    for (Pending& p : pending)
        if (!p.hasContext || p.context) p.fn();
}

void QtBackend::measureCaptionLater(QWidget* label, std::function<void()> measure) {
    for (Unmeasured& u : unmeasured_)
        if (u.label == label) {
            u.measure = std::move(measure);
            return;
        }
    unmeasured_.push_back({label, std::move(measure)});
}

void QtBackend::measureCaptionOf(QWidget* label) {
    for (auto it = unmeasured_.begin(); it != unmeasured_.end(); ++it)
        if (it->label == label) {
            std::function<void()> measure = std::move(it->measure);
            unmeasured_.erase(it);
            measure();
            return;
        }
}

void QtBackend::measureCaptionsInView(QWidget* window) {
    std::vector<Unmeasured> now;
    std::erase_if(unmeasured_, [&](Unmeasured& u) {
        if (!u.label) return true;
        if (!mayShowIn(u.label, window)) return false;
        now.push_back(std::move(u));
        return true;
    });
    for (Unmeasured& u : now)
        if (u.label) u.measure();
}

void QtBackend::measureCaptions() {
    std::vector<Unmeasured> all;
    all.swap(unmeasured_);
    for (Unmeasured& u : all)
        if (u.label) u.measure();
}

void QtBackend::formLoaded(Form& form) {
    if (form.view()) return;
    auto view = std::make_unique<FormView>(*this, form);
    FormView* raw = view.get();
    form.attachView(std::move(view));
    for (Control* c : form.controls())
        attachControl(*this, *c, raw->widget()->client());
    raw->widget()->setWindowTitle(QString::fromStdString(form.caption()));
    raw->widget()->applyColors();
    raw->widget()->applyGeometry();
}

void QtBackend::formShown(Form& form) {
    auto* v = dynamic_cast<FormView*>(form.view());
    FormWidget* w = v ? v->widget() : nullptr;
    if (!w) return;
    w->applyGeometry();
    // The window style a starter asked for applies to the program's first window only.
    if (!firstShown_ && (windowStyle_ == 2 || form.minimized())) {
        w->showMinimized();
    } else {
        w->show();
    }
    firstShown_ = true;
    if (!frameShown_ && !w->findChild<QObject*>(PaintHook::kName, Qt::FindDirectChildrenOnly))
        new PaintHook(w, [this, w] {
            if (!unmeasured_.empty()) measureCaptionsInView(w);
        });
    w->raise();
    w->activateWindow();
    watchFirstFrame(w);
}

void QtBackend::formHidden(Form& form) {
    if (QWidget* w = widgetOf(form)) w->hide();
}

void QtBackend::quit() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

double QtBackend::screenWidth() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().width()) : 1024 * kTwipsPerPixel;
}

double QtBackend::screenHeight() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().height()) : 768 * kTwipsPerPixel;
}

QCursor QtBackend::cursorFor(const Control& c) {
    const auto& img = c.pointerImage();
    if (img.empty()) return QCursor(Qt::ArrowCursor);
    for (const Pointer& p : pointers_)
        if (p.hotX == c.pointerHotX() && p.hotY == c.pointerHotY() && p.image == img)
            return p.cursor;
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paintShapes(p, img, 1.0, QApplication::palette());
    }
    pointers_.push_back(
        {img, c.pointerHotX(), c.pointerHotY(), QCursor(pm, c.pointerHotX(), c.pointerHotY())});
    return pointers_.back().cursor;
}

QWidget* QtBackend::widgetOf(const Form& form) const {
    auto* v = dynamic_cast<FormView*>(form.view());
    return v ? v->widget() : nullptr;
}

QWidget* QtBackend::clientOf(const Form& form) const {
    auto* v = dynamic_cast<FormView*>(form.view());
    return v ? v->widget()->client() : nullptr;
}

void QtBackend::buttonsChanged(Form& form) {
    if (auto* v = dynamic_cast<FormView*>(form.view())) v->widget()->applySize();
}

} // namespace forms::qt
