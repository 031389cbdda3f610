#include "forms/qt/backend.h"

#include <QAccessible>
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstdlib>
#include <xcb/xcb.h>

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
            QFontMetrics fm(w_->font());
            width = std::max(width, fm.horizontalAdvance(QString::fromStdString(c_.text())));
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

// The client area: the controls' parent, and the bare window's clicks and moves.
class ClientWidget : public QWidget {
  public:
    ClientWidget(QtBackend& b, Form& f) : backend_(b), form_(f) {
        setMouseTracking(true);
        setObjectName(QString::fromStdString(f.name()) + "_client");
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) backend_.app().dispatch([this] { form_.Form_Click(); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        double x = twips(e->position().x()), y = twips(e->position().y());
        backend_.app().dispatch([this, x, y] { form_.Form_MouseMove(x, y); });
    }

  private:
    QtBackend& backend_;
    Form& form_;
};

class FormWidget : public QWidget {
  public:
    FormWidget(QtBackend& b, Form& f) : backend_(b), form_(f) {
        setMouseTracking(true);
        setObjectName(QString::fromStdString(f.name()));
        setAttribute(Qt::WA_DeleteOnClose, false);
        // The client area scrolls inside the window when the window cannot be as large as its
        // stated size on this screen; otherwise the two are the same size and nothing scrolls.
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidgetResizable(false);
        client_ = new ClientWidget(b, f);
        scroll_->setWidget(client_);
        shortcut(QKeySequence(Qt::Key_Escape), [this] {
            if (form_.cancelCloses()) close();
        });
        shortcut(QKeySequence::Save, [this] { key(forms::Key::Save); });
        shortcut(QKeySequence::Open, [this] { key(forms::Key::Open); });
        shortcut(QKeySequence::Copy, [this] {
            const std::string text = form_.copyText();
            if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        });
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
    QWidget* client() const { return client_; }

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
        applySize();
        place();
    }
    // The stated client size, at least tall enough for the window's buttons (a window made too
    // short must not hide the button that goes on), and no larger than the screen can show.
    void applySize() {
        const int cw = std::max(1, px(form_.clientWidth()));
        int ch = std::max(1, px(form_.clientHeight()));
        if (form_.borderStyle() != BorderStyle::None)
            for (const Control* c : form_.controls())
                if (c->kind() == Kind::Button && c->visible() && !c->container())
                    ch = std::max(ch, px(c->top() + c->height()) + kButtonMargin);
        client_->setFixedSize(cw, ch);
        const QRect avail = available();
        const QSize frame = frameExtent();
        const int maxW = std::max(1, avail.width() - frame.width());
        const int maxH = std::max(1, avail.height() - frame.height());
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int w = cw, h = ch;
        if (h > maxH) h = maxH, w += bar;
        if (w > maxW) w = maxW, h = std::min(maxH, h + bar);
        if (form_.borderStyle() != BorderStyle::Sizable)
            setFixedSize(w, h);
        else
            resize(w, h);
        scroll_->setGeometry(0, 0, w, h);
    }
    // The stated place, moved as little as needed for the whole window to lie on the screen
    // (its top-left corner at least, when it is larger than the screen).
    void place() {
        const QRect avail = available();
        const QSize outer = size() + frameExtent();
        int x = px(form_.left()), y = px(form_.top());
        x = std::max(std::min(x, avail.x() + avail.width() - outer.width()), avail.x());
        y = std::max(std::min(y, avail.y() + avail.height() - outer.height()), avail.y());
        move(x, y);
    }
    void applyColors() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, toQColor(form_.backColor(), QApplication::palette()));
        setPalette(pal);
        setAutoFillBackground(true);
        client_->setAutoFillBackground(true);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        scroll_->setGeometry(rect());
    }
    // Events sent to the window itself (not to a widget inside it) are the bare window's too.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) backend_.app().dispatch([this] { form_.Form_Click(); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF p = client_->mapFrom(this, e->position());
        double x = twips(p.x()), y = twips(p.y());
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
            scroll_->ensureWidgetVisible(w);
            return true;
        }
        return false;
    }
    void closeEvent(QCloseEvent* e) override {
        // The user closed the window with its frame: it unloads; the last one ends the program.
        e->accept();
        backend_.app().closedByUser(form_);
    }

  private:
    static constexpr int kButtonMargin = 8; // pixels below the lowest button

    template <class F> void shortcut(const QKeySequence& keys, F action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        QObject::connect(s, &QShortcut::activated, this, action);
    }
    void key(forms::Key k) {
        Form* f = &form_;
        backend_.app().dispatch([f, k] { f->keyCommand(k, f->focused()); });
    }
    QRect available() const {
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    // Frame and title bar around the client area: the window manager's once the window is on
    // screen, the design's 4-pixel border and 19-pixel caption before.
    QSize frameExtent() const {
        if (form_.borderStyle() == BorderStyle::None) return QSize(0, 0);
        const QSize real = frameGeometry().size() - size();
        if (isVisible() && !real.isEmpty()) return real;
        return QSize(8, 27);
    }

    QtBackend& backend_;
    Form& form_;
    QScrollArea* scroll_;
    ClientWidget* client_;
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
    void controlAdded(Control& c) override { attach(b_, c, w_->client()); }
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
    std::vector<Pending> pending;
    pending.swap(afterFrame_);
    for (Pending& p : pending)
        if (!p.hasContext || p.context) p.fn();
}

void QtBackend::formLoaded(Form& form) {
    if (form.view()) return;
    auto view = std::make_unique<FormView>(*this, form);
    FormView* raw = view.get();
    form.attachView(std::move(view));
    for (Control* c : form.controls())
        FormView::attach(*this, *c, raw->widget()->client());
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

void registerWidgetFactory(Kind kind, WidgetFactory factory) {
    factories()[kind] = std::move(factory);
}

QWidget* widgetOf(const Control& c) {
    auto* v = dynamic_cast<ControlView*>(c.view());
    return v ? v->widget() : nullptr;
}

} // namespace forms::qt
