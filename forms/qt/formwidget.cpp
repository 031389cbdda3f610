#include "forms/qt/formwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>

#include "forms/qt/style.h"
#include "forms/qt/twips.h"

namespace forms::qt {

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

template <class F> void FormWidget::shortcut(const QKeySequence& keys, F action) {
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, this, action);
}

FormWidget::FormWidget(QtBackend& b, Form& f) : backend_(b), form_(f) {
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
    // F2: the program's Working window, where the window declares one.
    shortcut(QKeySequence(Qt::Key_F2), [this] { key(forms::Key::Working); });
    shortcut(QKeySequence::Copy, [this] {
        // A result line the user selected with the mouse (it has the focus since the click):
        // its selection, which a read-only label does not copy itself.
        if (auto* label = qobject_cast<QLabel*>(QApplication::focusWidget());
            label && label->hasSelectedText()) {
            QGuiApplication::clipboard()->setText(label->selectedText());
            return;
        }
        const std::string text = form_.copyText();
        if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    });
    applyBorder();
    // F1 anywhere in the window: the manual's page for it.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, this, [this] {
        Form* form = &form_;
        backend_.app().dispatch([form] { form->Form_Help(); });
    });
}

QWidget* FormWidget::client() const {
    return client_;
}

void FormWidget::applyBorder() {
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

void FormWidget::applySize() {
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
    // A caption the frame would cut short widens the window instead (the model keeps its
    // stated size): the title's bold text, the frame's icon and three buttons beside it.
    if (form_.borderStyle() != BorderStyle::None &&
        form_.borderStyle() != BorderStyle::ToolWindow && !form_.caption().empty()) {
        QFont title = QApplication::font();
        title.setBold(true);
        const int titleBar = QFontMetrics(title).height() + 8;
        const int needed =
            QFontMetrics(title).horizontalAdvance(QString::fromStdString(form_.caption())) +
            4 * titleBar + 16;
        w = std::max(w, needed);
    }
    if (h > maxH) h = maxH, w += bar;
    if (w > maxW) w = maxW, h = std::min(maxH, h + bar);
    if (form_.borderStyle() != BorderStyle::Sizable)
        setFixedSize(w, h);
    else
        resize(w, h);
    scroll_->setGeometry(0, 0, w, h);
}

void FormWidget::place() {
    const QRect avail = available();
    const QSize outer = size() + frameExtent();
    int x = px(form_.left()), y = px(form_.top());
    x = std::max(std::min(x, avail.x() + avail.width() - outer.width()), avail.x());
    y = std::max(std::min(y, avail.y() + avail.height() - outer.height()), avail.y());
    move(x, y);
}

void FormWidget::applyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(form_.backColor(), QApplication::palette()));
    setPalette(pal);
    setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
}

void FormWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    scroll_->setGeometry(rect());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) backend_.app().dispatch([this] { form_.Form_Click(); });
}

void FormWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = client_->mapFrom(this, e->position());
    double x = twips(p.x()), y = twips(p.y());
    backend_.app().dispatch([this, x, y] { form_.Form_MouseMove(x, y); });
}

void FormWidget::changeEvent(QEvent* e) {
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

bool FormWidget::focusNextPrevChild(bool next) {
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

void FormWidget::closeEvent(QCloseEvent* e) {
    // The user closed the window with its frame: it unloads; the last one ends the program.
    e->accept();
    backend_.app().closedByUser(form_);
}

void FormWidget::key(forms::Key k) {
    Form* f = &form_;
    backend_.app().dispatch([f, k] { f->keyCommand(k, f->focused()); });
}

QRect FormWidget::available() const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FormWidget::frameExtent() const {
    if (form_.borderStyle() == BorderStyle::None) return QSize(0, 0);
    const QSize real = frameGeometry().size() - size();
    if (isVisible() && !real.isEmpty()) return real;
    return QSize(8, 27);
}

} // namespace forms::qt
