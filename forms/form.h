#pragma once
// A window of the forms model: caption, outer geometry in twips (frame included), its controls,
// and its events. Window classes derive from Form and bind their controls' events in the
// constructor. Shows nothing by itself: the App's backend (if any) does.
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, ToolWindow = 4 };
enum class StartPosition { Manual, CenterScreen };
enum class FormProp { Caption, Geometry, BackColor, Border, Visible, ZOrder };

class FormView {
  public:
    virtual ~FormView() = default;
    virtual void update(FormProp what) = 0;
    virtual void controlAdded(Control& c) = 0;
    virtual void raise() = 0;
};

class Form {
  public:
    Form(App& app, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    App& app() const { return app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

    // Outer geometry in twips, frame and caption included.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);

    // The frame around the client area for the current border style, in twips.
    double frameLeft() const;
    double frameTop() const;
    double frameRight() const;
    double frameBottom() const;
    double clientWidth() const { return width_ - frameLeft() - frameRight(); }
    double clientHeight() const { return height_ - frameTop() - frameBottom(); }
    // Sets the outer size from a client size.
    void setClientSize(double width, double height);

    ColorRef backColor() const { return backColor_; }
    void setBackColor(ColorRef c);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    StartPosition startPosition() const { return startPosition_; }
    void setStartPosition(StartPosition p) { startPosition_ = p; }
    bool minimized() const { return minimized_; }
    void setMinimized(bool m) { minimized_ = m; }

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool shownOnce() const { return shownOnce_; }

    // Loads the window once (its Load event), then shows it non-modal; centred on the screen
    // at its first show when its start position says so. Showing a visible window brings it to
    // the front only.
    void show();
    void load();
    void hide();
    // Closes the window: Unload event, hidden, unloaded (a later show loads it again).
    void unload();

    // Events; windows override these.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Click() {}
    virtual void Form_MouseMove(double /*x*/, double /*y*/) {}
    virtual void Form_Unload() {}
    // F1: the manual's page of this program (the help window's own page for it may differ).
    virtual void Form_Help();

    // Controls in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // By full name, "Text1(3)" or "cmdFIND"; nullptr when missing.
    Control* find(const std::string& fullName) const;

    Control* focused() const { return focused_; }
    // Moves the focus: LostFocus of the old holder, then GotFocus of the new one.
    void focusTo(Control* c);
    // The next (or previous) control that can take the focus, in tab order.
    Control* nextInTabOrder(Control* from, bool backwards = false) const;

    // Backend hook.
    void attachView(std::unique_ptr<FormView> v);
    FormView* view() const { return view_.get(); }
    void changed(FormProp what);

    // Called by Control.
    void addControl(Control* c);
    void removeControl(Control* c);

  private:
    App& app_;
    std::string name_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    ColorRef backColor_ = common::sys::ButtonFace;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    StartPosition startPosition_ = StartPosition::Manual;
    bool minimized_ = false;
    bool loaded_ = false, visible_ = false, shownOnce_ = false;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    std::unique_ptr<FormView> view_;
};

} // namespace forms
