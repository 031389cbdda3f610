#pragma once
// A form's top-level widget: the window's frame, its keys, its place and size on the screen, and
// the scrolling client area that holds the controls. Internal to the backend.
#include <QWidget>

#include "forms/qt/backend.h"

class QScrollArea;

namespace forms::qt {

class ClientWidget;

class FormWidget : public QWidget {
  public:
    FormWidget(QtBackend& b, Form& f);
    Form& form() const { return form_; }
    QWidget* client() const;

    void applyBorder();
    void applyGeometry() {
        applySize();
        place();
    }
    // The stated client size, at least tall enough for the window's buttons (a window made too
    // short must not hide the button that goes on), and no larger than the screen can show.
    void applySize();
    // The stated place, moved as little as needed for the whole window to lie on the screen
    // (its top-left corner at least, when it is larger than the screen).
    void place();
    void applyColors();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    // Events sent to the window itself (not to a widget inside it) are the bare window's too.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    static constexpr int kButtonMargin = 8; // pixels below the lowest button

    template <class F> void shortcut(const QKeySequence& keys, F action);
    void key(forms::Key k);
    QRect available() const;
    // Frame and title bar around the client area: the window manager's once the window is on
    // screen, the design's 4-pixel border and 19-pixel caption before.
    QSize frameExtent() const;

    QtBackend& backend_;
    Form& form_;
    QScrollArea* scroll_;
    ClientWidget* client_;
};

} // namespace forms::qt
