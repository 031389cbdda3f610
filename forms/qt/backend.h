#pragma once
// The Qt 6 Widgets backend: one top-level widget per form, one child widget per control,
// positions at twips / 15 device-independent pixels. User events go back to the model through
// the App's dispatcher; model changes come in through the views' update().
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/app.h"

class QTimer;

namespace forms::qt {

class FormWidget;

class QtBackend : public Backend {
  public:
    explicit QtBackend(int windowStyle);
    ~QtBackend() override;
    void setApp(App* app) { app_ = app; }
    App& app() const { return *app_; }

    void formLoaded(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void quit() override;
    double screenWidth() override;
    double screenHeight() override;

    // The widget showing a form (nullptr before it is loaded); tests look windows up by it.
    QWidget* widgetOf(const Form& form) const;
    // The widget of its client area, the parent of its controls.
    QWidget* clientOf(const Form& form) const;
    // A button was shown, hidden or moved: the window keeps its buttons in view.
    void buttonsChanged(Form& form);
    // Whether a control's widget is being moved by the model (its echo events are ignored).
    bool syncing = false;
    // The mouse pointer a control asks for; one drawn pointer serves every control showing it.
    QCursor cursorFor(const Control& c);
    // Runs `fn` from the event loop once the program's first window has been drawn and the
    // display server has taken the drawing (soon after, if that has happened already), unless
    // `context` is gone by then: what the first frame does not show waits for it. A first
    // window that is never drawn (shown minimized) lets it run half a second after it is shown.
    void afterFirstFrame(QObject* context, std::function<void()> fn);
    // A one-line label is widened to its caption as drawn, which loads the caption's face.
    // Before the first frame that waits until a window is first drawn with the label in view,
    // or else until the frame has been shown, so the frame loads no face it does not show.
    bool measuresCaptionsNow() const { return frameShown_; }
    void measureCaptionLater(QWidget* label, std::function<void()> measure);
    // A label about to be drawn whose caption has not been measured yet is measured now.
    void measureCaptionOf(QWidget* label);

  private:
    void measureCaptionsInView(QWidget* window);
    void measureCaptions();
    struct Unmeasured {
        QPointer<QWidget> label;
        std::function<void()> measure;
    };
    std::vector<Unmeasured> unmeasured_;
    void firstFrameShown();
    void watchFirstFrame(QWidget* window);
    QObject* frameContext();
    struct Pending {
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };
    std::vector<Pending> afterFrame_;
    bool frameShown_ = false;
    bool frameWatched_ = false;
    std::unique_ptr<QObject> frameContext_; // the timers' context: they end with the backend

    struct Pointer {
        std::vector<Shape> image;
        int hotX, hotY;
        QCursor cursor;
    };
    std::vector<Pointer> pointers_;
    App* app_ = nullptr;
    int windowStyle_;
    bool firstShown_ = false;
};

// The widget of a control, for tests that look controls up on screen.
QWidget* widgetOf(const Control& c);

// A kind whose widget lives in a library of its own (the plot, with Qt Charts) registers how to
// make it; without a factory the kind gets the plain painted widget.
using WidgetFactory = std::function<QWidget*(QtBackend&, Control&, QWidget* parent)>;
void registerWidgetFactory(Kind kind, WidgetFactory factory);

// A factory-made widget that wants to hear of model changes beyond geometry, visibility,
// enabling and colours (Prop::Plot, Prop::Drawing) implements this.
class ModelWidget {
  public:
    virtual ~ModelWidget() = default;
    virtual void modelChanged(Prop what) = 0;
};

} // namespace forms::qt
