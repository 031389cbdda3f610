#include "forms/qt/backend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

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

QtBackend::QtBackend(int windowStyle) : windowStyle_(windowStyle) {}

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
    w->raise();
    w->activateWindow();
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
