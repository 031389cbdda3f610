#include "forms/qt/backend.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "forms/qt/browser.h"
#include "forms/qt/style.h"
#include "forms/qt/table.h"

namespace forms::qt {

namespace {

constexpr double kTwipsPerPixel = 15.0;

std::map<Kind, WidgetFactory>& factories() {
    static std::map<Kind, WidgetFactory> table;
    return table;
}

int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
double twips(double pixels) {
    return pixels * kTwipsPerPixel;
}

QCursor cursorFor(const Control& c) {
    const auto& img = c.pointerImage();
    if (img.empty()) return QCursor(Qt::ArrowCursor);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paintShapes(p, img, 1.0, QApplication::palette());
    }
    return QCursor(pm, c.pointerHotX(), c.pointerHotY());
}

// The shared behaviour of every control's widget: mouse and focus events to the model.
template <class Base> class ControlWidget : public Base {
  public:
    ControlWidget(QtBackend& b, Control& c, QWidget* parent) : Base(parent), backend_(b), ctrl_(c) {
        Base::setMouseTracking(true);
        // A press, move or release over a control is that control's alone: it never also
        // reaches the picture or window beneath (a click on a label is not a click on the form).
        Base::setAttribute(Qt::WA_NoMousePropagation);
        Base::setObjectName(QString::fromStdString(c.fullName()));
        Base::setAccessibleName(QString::fromStdString(c.text().empty() ? c.fullName() : c.text()));
    }
    Control& control() const { return ctrl_; }

  protected:
    void fire(const std::function<void()>& h) {
        if (h) backend_.app().dispatch(h);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Base::mouseReleaseEvent(e);
        // The release that ends a double click is part of the DblClick, not a second Click.
        const bool second = afterDouble_;
        afterDouble_ = false;
        if (e->button() == Qt::LeftButton && Base::rect().contains(e->position().toPoint()) &&
            ctrl_.enabled() && ctrl_.kind() != Kind::Button && !second)
            fire(ctrl_.events.Click);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        Base::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton) afterDouble_ = true;
        if (ctrl_.enabled()) fire(ctrl_.events.DblClick);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Base::mouseMoveEvent(e);
        if (ctrl_.events.MouseMove) {
            double x = twips(e->position().x()), y = twips(e->position().y());
            fire([this, x, y] { ctrl_.events.MouseMove(x, y); });
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (!backend_.syncing) {
            Control* c = &ctrl_;
            backend_.app().dispatch([c] { c->form().focusTo(c); });
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (ctrl_.events.KeyPress && !e->text().isEmpty() && e->text().at(0).unicode() < 256) {
            int key = e->text().at(0).unicode();
            const int original = key;
            backend_.app().dispatch([this, &key] { ctrl_.events.KeyPress(key); });
            if (key == 0) return;
            if (key != original) {
                QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(QChar(key)));
                Base::keyPressEvent(&changed);
                return;
            }
        }
        Base::keyPressEvent(e);
    }

    QtBackend& backend_;
    Control& ctrl_;
    bool afterDouble_ = false;
};

// A one-line box keeps what was pasted up to its first line break, as a single-line edit box
// does: a line break in a field would split the line it is written to in an exchange file.
std::string oneLine(QLineEdit* edit, const QString& text) {
    qsizetype cut = text.indexOf(QRegularExpression("[\\r\\n]"));
    if (cut < 0) return text.toStdString();
    QString kept = text.left(cut);
    QSignalBlocker block(edit);
    edit->setText(kept);
    return kept.toStdString();
}

class LabelWidget : public ControlWidget<QLabel> {
  public:
    using ControlWidget::ControlWidget;
};

class TextWidget : public ControlWidget<QLineEdit> {
  public:
    TextWidget(QtBackend& b, Control& c, QWidget* parent) : ControlWidget(b, c, parent) {
        QObject::connect(this, &QLineEdit::textEdited, [this](const QString& t) {
            std::string s = oneLine(this, t);
            Control* c2 = &ctrl_;
            backend_.app().dispatch([c2, s] { c2->userTyped(s); });
        });
    }
};

class ButtonWidget : public ControlWidget<QPushButton> {
  public:
    ButtonWidget(QtBackend& b, Control& c, QWidget* parent) : ControlWidget(b, c, parent) {
        // Enter on a focused button presses it, as it does on the platform the suite comes from.
        setAutoDefault(true);
        QObject::connect(this, &QPushButton::clicked, [this] { fire(ctrl_.events.Click); });
    }
};

class ComboWidget : public ControlWidget<QComboBox> {
  public:
    ComboWidget(QtBackend& b, Control& c, QWidget* parent) : ControlWidget(b, c, parent) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& t) {
            std::string s = oneLine(lineEdit(), t);
            Control* c2 = &ctrl_;
            backend_.app().dispatch([c2, s] { c2->userTyped(s); });
        });
        QObject::connect(this, QOverload<int>::of(&QComboBox::activated), [this](int i) {
            Control* c2 = &ctrl_;
            backend_.app().dispatch([c2, i] {
                c2->setListIndex(i);
                if (c2->events.Click) c2->events.Click();
            });
        });
    }
};

class PaintWidget : public ControlWidget<QWidget> {
  public:
    using ControlWidget::ControlWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Control& c = ctrl_;
        if (c.kind() == Kind::Line) {
            p.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(toQColor(c.borderColor(), palette()), std::max(1.0, c.borderWidth()));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            // Line ends are relative to the form; the widget sits at the lines' bounding box.
            QPointF origin(std::min(c.x1(), c.x2()) / kTwipsPerPixel - c.borderWidth(),
                           std::min(c.y1(), c.y2()) / kTwipsPerPixel - c.borderWidth());
            QPointF a(c.x1() / kTwipsPerPixel, c.y1() / kTwipsPerPixel);
            QPointF b(c.x2() / kTwipsPerPixel, c.y2() / kTwipsPerPixel);
            // A wide line is centred on its end points.
            p.drawLine(a - origin, b - origin);
            return;
        }
        if (!c.transparent()) p.fillRect(rect(), toQColor(c.backColor(), palette()));
        paintShapes(p, c.drawing(), 1.0 / kTwipsPerPixel, palette());
    }
};

class ControlView : public forms::ControlView {
  public:
    ControlView(QtBackend& b, Control& c, QWidget* w, QTimer* t) : b_(b), c_(c), w_(w), t_(t) {}
    ~ControlView() override {
        delete t_;
        delete w_;
    }
    QWidget* widget() const { return w_; }

    void update(Prop what) override {
        if (t_) {
            t_->setInterval(std::max(0, c_.interval()));
            bool run = c_.enabled() && c_.interval() > 0;
            if (run && !t_->isActive()) t_->start();
            if (!run) t_->stop();
            return;
        }
        QWidget* w = w_;
        switch (what) {
        case Prop::Geometry:
        case Prop::LineEnds:
            applyGeometry();
            break;
        case Prop::Visible:
            w->setVisible(c_.visible());
            break;
        case Prop::Enabled:
            w->setEnabled(c_.enabled());
            break;
        case Prop::Text:
            applyText();
            break;
        case Prop::BackColor:
        case Prop::ForeColor:
            applyColors();
            break;
        case Prop::Font:
            w->setFont(toQFont(c_.font()));
            applyGeometry();
            break;
        case Prop::ToolTip:
            w->setToolTip(QString::fromStdString(c_.toolTip()));
            break;
        case Prop::Items:
        case Prop::ListIndex:
            applyItems();
            break;
        case Prop::Pointer:
            w->setCursor(cursorFor(c_));
            break;
        case Prop::Style:
            applyText();
            break;
        case Prop::Drawing:
        case Prop::Timer:
        case Prop::Plot:
        case Prop::Page:
            if (auto* m = dynamic_cast<ModelWidget*>(w))
                m->modelChanged(what);
            else
                w->update();
            break;
        }
    }
    void takeFocus() override {
        b_.syncing = true;
        w_->setFocus(Qt::OtherFocusReason);
        b_.syncing = false;
    }

    void applyAll() {
        if (t_) {
            update(Prop::Timer);
            return;
        }
        w_->setFont(toQFont(c_.font()));
        applyText();
        applyColors();
        applyItems();
        w_->setToolTip(QString::fromStdString(c_.toolTip()));
        if (!c_.pointerImage().empty()) w_->setCursor(cursorFor(c_));
        w_->setEnabled(c_.enabled());
        applyGeometry();
        w_->setVisible(c_.visible());
    }

  private:
    void applyGeometry() {
        if (c_.kind() == Kind::Line) {
            double bw = c_.borderWidth();
            int x = static_cast<int>(std::floor(std::min(c_.x1(), c_.x2()) / kTwipsPerPixel - bw));
            int y = static_cast<int>(std::floor(std::min(c_.y1(), c_.y2()) / kTwipsPerPixel - bw));
            int w = static_cast<int>(
                std::ceil(std::abs(c_.x2() - c_.x1()) / kTwipsPerPixel + 2 * bw + 1));
            int h = static_cast<int>(
                std::ceil(std::abs(c_.y2() - c_.y1()) / kTwipsPerPixel + 2 * bw + 1));
            w_->setGeometry(x, y, w, h);
            w_->update();
            return;
        }
        QWidget* parent = c_.container() ? widgetOf(*c_.container()) : b_.widgetOf(c_.form());
        if (parent && w_->parentWidget() != parent) {
            w_->setParent(parent);
            w_->setVisible(c_.visible());
        }
        int width = std::max(0, px(c_.width()));
        // The installed look-alike of a font can run a little wider than the face the layout
        // was drawn for; a one-line, left-aligned label then shows its whole caption rather than
        // clip it (controls made after it still lie on top of any overhang).
        if (c_.kind() == Kind::Label && !c_.autoSize() && !c_.wordWrap() &&
            c_.alignment() == Align::Left && !c_.text().empty()) {
            QFontMetrics fm(w_->font());
            width = std::max(width, fm.horizontalAdvance(QString::fromStdString(c_.text())));
        }
        w_->setGeometry(px(c_.left()), px(c_.top()), width, std::max(0, px(c_.height())));
    }
    void applyText() {
        QString t = QString::fromStdString(c_.text());
        if (auto* l = qobject_cast<QLabel*>(w_)) {
            l->setText(t);
            l->setWordWrap(c_.wordWrap());
            Qt::Alignment a = c_.alignment() == Align::Center  ? Qt::AlignHCenter
                              : c_.alignment() == Align::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
            l->setAlignment(a | Qt::AlignTop);
        } else if (auto* e = qobject_cast<QLineEdit*>(w_)) {
            if (e->text() != t) e->setText(t);
            Qt::Alignment a = c_.alignment() == Align::Center  ? Qt::AlignHCenter
                              : c_.alignment() == Align::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
            e->setAlignment(a | Qt::AlignVCenter);
        } else if (auto* pb = qobject_cast<QPushButton*>(w_)) {
            pb->setText(t);
        } else if (auto* cb = qobject_cast<QComboBox*>(w_)) {
            if (cb->currentText() != t) cb->setEditText(t);
        }
        w_->setAccessibleName(t.isEmpty() ? QString::fromStdString(c_.fullName()) : t);
        if (c_.kind() == Kind::Label) applyGeometry();
    }
    void applyColors() {
        QPalette pal = w_->palette();
        QColor back = toQColor(c_.backColor(), QApplication::palette());
        QColor fore = toQColor(c_.foreColor(), QApplication::palette());
        // The foreground is set for the enabled looks only: a disabled control keeps the
        // platform's greyed text, so it shows that it no longer reacts.
        auto setFore = [&pal, &fore](QPalette::ColorRole role) {
            pal.setColor(QPalette::Active, role, fore);
            pal.setColor(QPalette::Inactive, role, fore);
        };
        switch (c_.kind()) {
        case Kind::TextBox:
        case Kind::ComboBox:
            pal.setColor(QPalette::Base, back);
            setFore(QPalette::Text);
            break;
        case Kind::Button:
            pal.setColor(QPalette::Button, back);
            setFore(QPalette::ButtonText);
            break;
        default:
            pal.setColor(QPalette::Window, back);
            setFore(QPalette::WindowText);
            break;
        }
        w_->setPalette(pal);
        bool fill = !c_.transparent() && c_.kind() == Kind::Label;
        w_->setAutoFillBackground(fill);
        w_->update();
    }
    void applyItems() {
        if (c_.kind() == Kind::Table) {
            if (auto* m = dynamic_cast<ModelWidget*>(w_)) m->modelChanged(Prop::Items);
            return;
        }
        auto* cb = qobject_cast<QComboBox*>(w_);
        if (!cb) return;
        QSignalBlocker block(cb);
        cb->clear();
        for (const auto& i : c_.items())
            cb->addItem(QString::fromStdString(i));
        cb->setCurrentIndex(c_.listIndex());
        cb->setEditText(QString::fromStdString(c_.text()));
    }

    QtBackend& b_;
    Control& c_;
    QWidget* w_;
    QTimer* t_;
};

} // namespace

class FormWidget : public QWidget {
  public:
    FormWidget(QtBackend& b, Form& f) : backend_(b), form_(f) {
        setMouseTracking(true);
        setObjectName(QString::fromStdString(f.name()));
        setAttribute(Qt::WA_DeleteOnClose, false);
        applyBorder();
        // F1 anywhere in the window: the manual's page for it.
        auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
        help->setContext(Qt::WindowShortcut);
        QObject::connect(help, &QShortcut::activated, this, [this] {
            Form* f = &form_;
            backend_.app().dispatch([f] { f->Form_Help(); });
        });
    }
    Form& form() const { return form_; }

    void applyBorder() {
        Qt::WindowFlags flags = Qt::Window;
        switch (form_.borderStyle()) {
        case BorderStyle::None:
            flags |= Qt::FramelessWindowHint;
            break;
        case BorderStyle::Sizable:
            break;
        case BorderStyle::ToolWindow:
            flags |= Qt::Tool;
            break;
        default:
            flags |= Qt::MSWindowsFixedSizeDialogHint;
            break;
        }
        bool vis = isVisible();
        setWindowFlags(flags);
        if (vis) show();
    }
    void applyGeometry() {
        int w = std::max(1, px(form_.clientWidth()));
        int h = std::max(1, px(form_.clientHeight()));
        move(px(form_.left()), px(form_.top()));
        resize(w, h);
        if (form_.borderStyle() != BorderStyle::Sizable) setFixedSize(w, h);
    }
    void applyColors() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, toQColor(form_.backColor(), QApplication::palette()));
        setPalette(pal);
        setAutoFillBackground(true);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) backend_.app().dispatch([this] { form_.Form_Click(); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        double x = twips(e->position().x()), y = twips(e->position().y());
        backend_.app().dispatch([this, x, y] { form_.Form_MouseMove(x, y); });
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() != QEvent::ActivationChange) return;
        if (isActiveWindow()) {
            Form* f = &form_;
            backend_.app().dispatch([this, f] { backend_.app().activated(*f); });
        } else if (QApplication::activeWindow() == nullptr) {
            // Another program took the focus; coming back is a new activation. A message box of
            // our own is not a window of the program and leaves the activation as it is.
            backend_.app().deactivated();
        }
    }
    bool focusNextPrevChild(bool next) override {
        // Tab moves along the model's tab order, elements loaded at run time included.
        Control* from = form_.focused();
        Control* to = form_.nextInTabOrder(from, !next);
        if (!to) return false;
        if (QWidget* w = widgetOf(*to)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }
    void closeEvent(QCloseEvent* e) override {
        // The user closed the window with its frame: it unloads; the last one ends the program.
        e->accept();
        Form* f = &form_;
        App& app = backend_.app();
        app.dispatch([f] { f->unload(); });
        bool anyVisible = false;
        for (Form* other : app.forms())
            anyVisible = anyVisible || other->visible();
        if (!anyVisible) app.dispatch([&app] { app.End(); });
    }

  private:
    QtBackend& backend_;
    Form& form_;
};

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
    void controlAdded(Control& c) override { attach(b_, c, w_); }
    void raise() override { w_->raise(); }

    static void attach(QtBackend& b, Control& c, QWidget* parent) {
        QWidget* w = nullptr;
        QTimer* t = nullptr;
        switch (c.kind()) {
        case Kind::Label:
            w = new LabelWidget(b, c, parent);
            break;
        case Kind::TextBox:
            w = new TextWidget(b, c, parent);
            break;
        case Kind::Button:
            w = new ButtonWidget(b, c, parent);
            break;
        case Kind::ComboBox:
            w = new ComboWidget(b, c, parent);
            break;
        case Kind::Line: {
            auto* lw = new PaintWidget(b, c, parent);
            lw->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = lw;
            break;
        }
        case Kind::Picture:
            w = new PaintWidget(b, c, parent);
            break;
        case Kind::Table:
            w = makeTableWidget(b, c, parent);
            if (!w) w = new PaintWidget(b, c, parent);
            break;
        case Kind::Browser:
            w = makeBrowserWidget(b, c, parent);
            break;
        case Kind::Plot:
            if (auto it = factories().find(c.kind()); it != factories().end())
                w = it->second(b, c, parent);
            if (!w) w = new PaintWidget(b, c, parent);
            break;
        case Kind::Timer: {
            t = new QTimer();
            Control* cp = &c;
            QObject::connect(t, &QTimer::timeout, [&b, cp] {
                if (cp->events.Timer) b.app().dispatch(cp->events.Timer);
            });
            break;
        }
        }
        if (w && c.kind() == Kind::Label) w->setFocusPolicy(Qt::NoFocus);
        auto view = std::make_unique<ControlView>(b, c, w, t);
        ControlView* raw = view.get();
        c.attachView(std::move(view));
        raw->applyAll();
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
        FormView::attach(*this, *c, raw->widget());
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

QWidget* QtBackend::widgetOf(const Form& form) const {
    auto* v = dynamic_cast<FormView*>(form.view());
    return v ? v->widget() : nullptr;
}

void registerWidgetFactory(Kind kind, WidgetFactory factory) {
    factories()[kind] = std::move(factory);
}

QWidget* widgetOf(const Control& c) {
    auto* v = dynamic_cast<ControlView*>(c.view());
    return v ? v->widget() : nullptr;
}

} // namespace forms::qt
