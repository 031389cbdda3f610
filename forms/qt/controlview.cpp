// The views of controls: each control kind's widget (mouse, focus and keys to the model) and
// the view that keeps the widget in step with the control's properties.
#include "forms/qt/controlview.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cmath>

#include "forms/qt/browser.h"
#include "forms/qt/style.h"
#include "forms/qt/table.h"
#include "forms/qt/twips.h"

namespace forms::qt {

namespace {

std::map<Kind, WidgetFactory>& factories() {
    static std::map<Kind, WidgetFactory> table;
    return table;
}

// A control that takes the focus inside a scrolling picture is scrolled into view, the whole
// box and a little room around it (not only its text cursor).
void scrollIntoView(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            if (!area->widget() || !area->widget()->isAncestorOf(w)) return;
            const QPoint c = w->mapTo(area->widget(), w->rect().center());
            area->ensureVisible(c.x(), c.y(), w->width() / 2 + 8, w->height() / 2 + 8);
            return;
        }
}

// What a screen reader says: the name the window gave, else a label's or button's caption, else
// the tool tip; a box's text is its value, never its name.
QString accessibleNameOf(const Control& c) {
    if (!c.accessibleName().empty()) return QString::fromStdString(c.accessibleName());
    const bool box = c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox;
    if (!box && !c.text().empty()) return QString::fromStdString(c.text());
    if (!c.toolTip().empty()) return QString::fromStdString(c.toolTip());
    return QString::fromStdString(c.fullName());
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
        Base::setAccessibleName(accessibleNameOf(c));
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
        scrollIntoView(this);
        if (!backend_.syncing) {
            Control* c = &ctrl_;
            backend_.app().dispatch([c] { c->form().focusTo(c); });
        }
    }
    void wheelEvent(QWheelEvent* e) override {
        Base::wheelEvent(e);
        if (e->isAccepted()) return; // the control used it (a combo box, the picture itself)
        // The wheel over a control inside a scrolling picture scrolls the picture, which the
        // control's own refusal to pass mouse events up would otherwise prevent.
        for (QWidget* p = Base::parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                QCoreApplication::sendEvent(area->viewport(), e);
                return;
            }
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool box = ctrl_.kind() == Kind::TextBox || ctrl_.kind() == Kind::ComboBox;
        if (box && e->matches(QKeySequence::Paste) && pasteBlock()) return;
        if (box && e->matches(QKeySequence::Copy) && copyWhole()) return;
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
        // Enter in a box presses the window's compute button; it never adds a line.
        if (box && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            bool used = false;
            Control* c = &ctrl_;
            backend_.app().dispatch(
                [c, &used] { used = c->form().keyCommand(forms::Key::Enter, c); });
            if (used) return;
        }
        Base::keyPressEvent(e);
    }
    // A block of rows pasted into a box of a grid fills the grid from this box.
    bool pasteBlock() {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        bool used = false;
        Control* c = &ctrl_;
        backend_.app().dispatch([c, &text, &used] { used = c->form().pasteInto(*c, text); });
        return used;
    }
    // Ctrl+C with nothing selected copies the window's result, if it has one.
    bool copyWhole() {
        auto* edit = qobject_cast<QLineEdit*>(this);
        if (!edit) edit = Base::template findChild<QLineEdit*>();
        if (edit && edit->hasSelectedText()) return false;
        const std::string text = ctrl_.form().copyText();
        if (text.empty()) return false;
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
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

  protected:
    void paintEvent(QPaintEvent* e) override {
        backend_.measureCaptionOf(this);
        ControlWidget::paintEvent(e);
    }
};

class TextWidget : public ControlWidget<QLineEdit> {
  public:
    TextWidget(QtBackend& b, Control& c, QWidget* parent) : ControlWidget(b, c, parent) {
        QObject::connect(this, &QLineEdit::textEdited, [this](const QString& t) {
            std::string s = oneLine(this, t);
            Control* c2 = &ctrl_;
            backend_.app().dispatch([c2, s] { c2->userTyped(s); });
        });
        QObject::connect(this, &QLineEdit::textChanged, [this] { fitTip(); });
    }
    // A box without the focus shows the start of its text ("-2.5", not "2.5"), and a text too
    // long for the box is its tool tip.
    void showStart() {
        if (!hasFocus()) setCursorPosition(0);
        fitTip();
    }
    void fitTip() {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
        const QMargins m = textMargins();
        // The edit keeps a 2-pixel margin on each side inside its contents.
        const int room = r.width() - m.left() - m.right() - 4;
        const bool fits = fontMetrics().horizontalAdvance(text()) <= room;
        QString tip = QString::fromStdString(ctrl_.toolTip());
        if (!fits) tip = tip.isEmpty() ? text() : text() + "\n" + tip;
        if (toolTip() != tip) setToolTip(tip);
    }

  protected:
    void focusOutEvent(QFocusEvent* e) override {
        ControlWidget::focusOutEvent(e);
        setCursorPosition(0);
    }
    void resizeEvent(QResizeEvent* e) override {
        ControlWidget::resizeEvent(e);
        showStart();
    }
    void changeEvent(QEvent* e) override {
        ControlWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange) fitTip();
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
        // Made editable by handing it a box, as setEditable does after first building the list's
        // popup for a box that is not editable: about a millisecond less before the first frame
        // of a window with a combo box (the popup now waits for the first opening, below). A
        // drop-down list has no box, nor the completer an editable combo box makes for it.
        if (!c.dropDownList()) {
            auto* box = new QLineEdit(this);
            box->setPalette(palette());
            setLineEdit(box);
            setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& t) {
                std::string s = oneLine(lineEdit(), t);
                Control* c2 = &ctrl_;
                backend_.app().dispatch([c2, s] { c2->userTyped(s); });
            });
        }
        QObject::connect(this, QOverload<int>::of(&QComboBox::activated), [this](int i) {
            Control* c2 = &ctrl_;
            backend_.app().dispatch([c2, i] {
                c2->setListIndex(i);
                if (c2->events.Click) c2->events.Click();
            });
        });
    }

  protected:
    // The list's popup takes the box's font when it is made, on the first opening; a font change
    // before that would make it at once (QComboBox builds it to hand the font on), for every
    // combo box of a window before its first frame.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange &&
            !findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            QWidget::changeEvent(e);
            return;
        }
        ControlWidget::changeEvent(e);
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

// A picture whose controls may reach beyond its edges: they lie on a content widget that
// scrolls inside it and grows to hold every shown one.
class ScrollWidget : public ControlWidget<QScrollArea> {
  public:
    ScrollWidget(QtBackend& b, Control& c, QWidget* parent)
        : ControlWidget(b, c, parent), inner_(new QWidget) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
        inner_->setAutoFillBackground(true);
        setWidget(inner_);
    }
    QWidget* content() const { return inner_; }
    void fitContents() {
        const QRect r = inner_->childrenRect();
        inner_->resize(std::max(r.right() + 1, viewport()->width()),
                       std::max(r.bottom() + 1, viewport()->height()));
    }
    // The scrolling picture whose content holds widget w, if any.
    static ScrollWidget* holding(QWidget* w) {
        QWidget* area = w && w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
        return dynamic_cast<ScrollWidget*>(area);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        fitContents();
    }

  private:
    QWidget* inner_;
};

// Where the controls inside a picture lie.
QWidget* contentOf(const Control& picture) {
    QWidget* w = widgetOf(picture);
    if (auto* s = dynamic_cast<ScrollWidget*>(w)) return s->content();
    return w;
}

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
            if (c_.kind() == Kind::Button) b_.buttonsChanged(c_.form());
            break;
        case Prop::Visible:
            w->setVisible(c_.visible());
            if (auto* s = ScrollWidget::holding(w)) s->fitContents();
            if (c_.kind() == Kind::Button) b_.buttonsChanged(c_.form());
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
            applyToolTip();
            break;
        case Prop::Items:
        case Prop::ListIndex:
            applyItems();
            break;
        case Prop::Pointer:
            w->setCursor(b_.cursorFor(c_));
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
        // Also when the window is not the active one and no focus event comes.
        scrollIntoView(w_);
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
        applyToolTip();
        if (!c_.pointerImage().empty()) w_->setCursor(b_.cursorFor(c_));
        w_->setEnabled(c_.enabled());
        applyGeometry();
        w_->setVisible(c_.visible());
    }

  private:
    // measureNow: a label's caption is measured even before the first frame.
    void applyGeometry(bool measureNow = false) {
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
        QWidget* parent = c_.container() ? contentOf(*c_.container()) : b_.clientOf(c_.form());
        // Shown only once placed: a child shown before it has a size is first given its
        // size hint, which lays out its text for nothing.
        const bool adopted = parent && w_->parentWidget() != parent;
        if (adopted) w_->setParent(parent);
        int width = std::max(0, px(c_.width()));
        // The installed look-alike of a font can run a little wider than the face the layout
        // was drawn for; a one-line, left-aligned label then shows its whole caption rather than
        // clip it (controls made after it still lie on top of any overhang).
        if (c_.kind() == Kind::Label && !c_.autoSize() && !c_.wordWrap() &&
            c_.alignment() == Align::Left && !c_.text().empty()) {
            if (measureNow || b_.measuresCaptionsNow()) {
                QFontMetrics fm(w_->font());
                width = std::max(width, fm.horizontalAdvance(QString::fromStdString(c_.text())));
            } else {
                b_.measureCaptionLater(w_, [this] { applyGeometry(true); });
            }
        }
        w_->setGeometry(px(c_.left()), px(c_.top()), width, std::max(0, px(c_.height())));
        if (adopted) w_->setVisible(c_.visible());
        if (auto* s = ScrollWidget::holding(w_)) s->fitContents();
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
            l->setTextInteractionFlags(c_.selectable() ? Qt::TextSelectableByMouse
                                                       : Qt::NoTextInteraction);
            if (c_.selectable()) l->setCursor(Qt::IBeamCursor);
        } else if (auto* e = qobject_cast<QLineEdit*>(w_)) {
            if (e->text() != t) {
                e->setText(t);
                // A text the program puts in a box shows from its start, as typing would.
                if (!e->hasFocus()) e->setCursorPosition(0);
            }
            e->setReadOnly(c_.locked());
            Qt::Alignment a = c_.alignment() == Align::Center  ? Qt::AlignHCenter
                              : c_.alignment() == Align::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
            e->setAlignment(a | Qt::AlignVCenter);
            if (auto* tw = dynamic_cast<TextWidget*>(e)) tw->showStart();
        } else if (auto* pb = qobject_cast<QPushButton*>(w_)) {
            pb->setText(t);
        } else if (auto* cb = qobject_cast<QComboBox*>(w_)) {
            if (cb->currentText() != t) cb->setEditText(t);
        }
        w_->setAccessibleName(accessibleNameOf(c_));
        if (auto* cb = qobject_cast<QComboBox*>(w_); cb && cb->lineEdit())
            cb->lineEdit()->setAccessibleName(accessibleNameOf(c_));
        if (c_.kind() == Kind::Label) applyGeometry();
    }
    void applyToolTip() {
        if (auto* tw = dynamic_cast<TextWidget*>(w_))
            tw->fitTip();
        else
            w_->setToolTip(QString::fromStdString(c_.toolTip()));
        w_->setAccessibleName(accessibleNameOf(c_));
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

void attachControl(QtBackend& b, Control& c, QWidget* parent) {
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
        if (c.scrolls())
            w = new ScrollWidget(b, c, parent);
        else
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

void registerWidgetFactory(Kind kind, WidgetFactory factory) {
    factories()[kind] = std::move(factory);
}

QWidget* widgetOf(const Control& c) {
    auto* v = dynamic_cast<ControlView*>(c.view());
    return v ? v->widget() : nullptr;
}

} // namespace forms::qt
