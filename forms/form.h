#pragma once
// A window of the forms model: caption, outer geometry in twips (frame included), its controls,
// and its events. Window classes derive from Form and bind their controls' events in the
// constructor. Shows nothing by itself: the App's backend (if any) does.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/steptable.h"
#include "forms/control.h"

namespace forms {

class Grid;
struct GridSpec;

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, ToolWindow = 4 };
// BesideActive: at each show from hidden, beside the window the user was in (a helper window).
enum class StartPosition { Manual, CenterScreen, BesideActive };
enum class FormProp { Caption, Geometry, BackColor, Border, Visible, ZOrder };

class FormView {
  public:
    virtual ~FormView() = default;
    virtual void update(FormProp what) = 0;
    virtual void controlAdded(Control& c) = 0;
    virtual void raise() = 0;
    // Shows a minimized window normal again, in front and active.
    virtual void restore() {}
};

// Keys a window answers for the focused control, as declared (docs/windows.md).
// Working: F2, the window's Working window (forms/working.h).
enum class Key { Enter, Escape, Save, Open, Working };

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
    // Lines of text one under another, `step` apart from a margin at the top left, each label as
    // wide as its text; the client area takes their size and the margin around them.
    void stackLines(std::span<const std::pair<Label*, const char*>> lines, double margin,
                    double step);
    // Moves the window beside `other`, all of it on the screen: to its right (tops level), to
    // its left, below it or above it (left edges level), the first of these with room; where
    // none has, the one that covers the least of `other` once shifted onto the screen.
    void placeBeside(const Form& other);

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
    // The steps behind the answer the window shows, for its Working window; empty when it
    // shows none (or has no method to show).
    virtual const common::StepTable& steps() const;

    // Controls in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // By full name, "Text1(3)" or "cmdFIND"; nullptr when missing.
    Control* find(const std::string& fullName) const;

    Control* focused() const { return focused_; }
    // Moves the focus: LostFocus of the old holder, then GotFocus of the new one.
    void focusTo(Control* c);
    // The next (or previous) control that can take the focus, in tab order.
    Control* nextInTabOrder(Control* from, bool backwards = false) const;

    // Shows the window normal (not minimized), in front and active.
    void restore();

    // Keys. Enter in a text box or combo box presses the first of these buttons that is visible
    // and enabled (the focus moves to it first, as a click would move it).
    void setDefaultButtons(std::vector<Control*> buttons) { defaultButtons_ = std::move(buttons); }
    Control* defaultButton() const;
    // Whether this window keeps the program running when the user closes the others: a helper
    // window (the manual) does not, so closing the last window of the program's own ends it.
    void setKeepsProgram(bool k) { keepsProgram_ = k; }
    bool keepsProgram() const { return keepsProgram_; }
    // Esc closes the window, as its close box does.
    void setCancelCloses(bool c) { cancelCloses_ = c; }
    bool cancelCloses() const { return cancelCloses_; }
    // The text Ctrl+C copies when no text is selected (empty: nothing to copy).
    void setCopyText(std::function<std::string()> f) { copyText_ = std::move(f); }
    std::string copyText() const { return copyText_ ? copyText_() : std::string(); }
    // Grids of entry boxes: block paste and CSV files (forms/grid.h).
    Grid& declareGrid(GridSpec spec);
    Grid* gridOf(const Control& box) const;
    // A key the window answers itself, before any grid (F2, or Ctrl+S in a window with no grid).
    void setKeyAction(Key key, std::function<void()> action);
    // Runs a key for the control that has the focus; true when the window used it. Escape is
    // only answered: the caller closes the window its own way.
    bool keyCommand(Key key, Control* at);
    // A paste into a box: true when a grid took it as a block.
    bool pasteInto(Control& box, const std::string& text);

    // Watchers of the window's boxes: each hears of every change to the text of a text box or
    // combo box of the window (typed, pasted, chosen from a list or set by code), before the
    // box's own Change event runs. forms::Answer is one. Returns an id for unwatchTexts.
    int watchTexts(std::function<void(Control&)> watcher);
    void unwatchTexts(int id);
    // Called by Control when a box's text changes.
    void textChanged(Control& c);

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
    std::vector<Control*> defaultButtons_;
    bool cancelCloses_ = false;
    bool keepsProgram_ = true;
    std::function<std::string()> copyText_;
    std::vector<std::pair<Key, std::function<void()>>> keyActions_;
    std::vector<std::unique_ptr<Grid>> grids_;
    std::vector<std::pair<int, std::function<void(Control&)>>> textWatchers_;
    int nextWatcher_ = 0;
    std::unique_ptr<FormView> view_;
};

} // namespace forms
