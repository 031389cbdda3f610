#pragma once
// The forms model: controls with twips geometry, colours and fonts, independent of any toolkit.
// Does no drawing and no event loop: a backend shows the model, formscript plays it headlessly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/colors.h"

namespace forms {

using common::ColorRef;

class Form;
class App;

enum class Kind { Label, TextBox, Button, ComboBox, Picture, Line, Timer, Plot, Table, Browser };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

// A shape of a picture or a pointer image, in twips from the element's top-left corner
// (pointer images: in pixels of a 32 by 32 image).
struct Shape {
    enum class Type { Rect, Ellipse, Line, Polygon, Text };
    Type type = Type::Rect;
    std::vector<double> points; // Rect/Ellipse: x, y, w, h; Line: x1, y1, x2, y2; Polygon: x, y...
    ColorRef fill = 0;
    bool filled = true;
    ColorRef pen = 0;
    double penWidth = 0; // pixels; 0 = no outline
    std::string text;    // Type::Text, drawn at points[0], points[1]
    Font font;
    bool operator==(const Shape&) const = default;
};

// What changed on a control, so a backend updates only that.
enum class Prop {
    Geometry,
    Visible,
    Enabled,
    Text,
    BackColor,
    ForeColor,
    Font,
    ToolTip,
    Items,
    ListIndex,
    Timer,
    LineEnds,
    Pointer,
    Drawing,
    Style,
    Plot,
    Page
};

class ControlView {
  public:
    virtual ~ControlView() = default;
    virtual void update(Prop what) = 0;
    virtual void takeFocus() = 0;
};

// The events a control can raise; windows bind their handlers to these.
struct ControlEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Change;
    std::function<void()> Timer;
    std::function<void(double x, double y)> MouseMove; // twips inside the control
    std::function<void(int& keyAscii)> KeyPress;       // set keyAscii to 0 to swallow the key
};

class Control {
  public:
    // A control of form `form`; index -1 for a single control, 0.. for an element of a set.
    Control(Form& form, Kind kind, std::string name, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string fullName() const; // "Text1(3)" or "cmdFIND"
    Form& form() const { return form_; }

    // Geometry in twips, relative to the containing form's client area (or container).
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setGeometry(double left, double top, double width, double height);
    void move(double left, double top);
    // The picture this control lies in, its position relative to it; nullptr for the form.
    Control* container() const { return container_; }
    void setContainer(Control* picture);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Caption of labels and buttons, text of text boxes and combo boxes.
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    // The user's typing: stores the text and raises Change, without echoing to the view.
    void userTyped(const std::string& t);

    ColorRef backColor() const { return backColor_; }
    void setBackColor(ColorRef c);
    ColorRef foreColor() const { return foreColor_; }
    void setForeColor(ColorRef c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontName(const std::string& n);
    void setFontSize(double points);
    void setFontBold(bool b);
    void setFontItalic(bool i);

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& t);
    // What a screen reader says for the control; empty: its caption (labels, buttons).
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(const std::string& n);
    // Labels: the caption can be selected with the mouse (a result the user may copy).
    bool selectable() const { return selectable_; }
    void setSelectable(bool s);

    // Labels: size to the caption (one line, or wrapped inside the width when wordWrap).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    Align alignment() const { return alignment_; }
    void setAlignment(Align a);
    // Text boxes: a locked box shows its text, which can be selected and copied, but takes no
    // typing (key presses still reach KeyPress).
    bool locked() const { return locked_; }
    void setLocked(bool l);
    // Pictures: controls inside that reach beyond the picture's edges scroll inside it. Set
    // before the window loads.
    bool scrolls() const { return scrolls_; }
    void setScrolls(bool s);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool t) { tabStop_ = t; }

    // Pointer image shown over the control: a drawing of 32 by 32 pixels and its hot spot.
    const std::vector<Shape>& pointerImage() const { return pointerImage_; }
    int pointerHotX() const { return hotX_; }
    int pointerHotY() const { return hotY_; }
    void setPointerImage(std::vector<Shape> image, int hotX, int hotY);

    // Pictures: what they show.
    const std::vector<Shape>& drawing() const { return drawing_; }
    void setDrawing(std::vector<Shape> d);

    // Combo boxes.
    const std::vector<std::string>& items() const { return items_; }
    void addItem(const std::string& item);
    // All items at once: one change for the view, where adding thousands one by one would
    // rebuild it for each.
    void setItems(std::vector<std::string> items);
    void clearItems();
    int listIndex() const { return listIndex_; }
    void setListIndex(int i); // -1 for none; sets the text to the item
    // A drop-down list: the text is always one of the items, which the user picks; nothing can
    // be typed in. Otherwise the box also takes typing. Set before the window loads.
    bool dropDownList() const { return dropDownList_; }
    void setDropDownList(bool d);

    // Lines: end points in twips, pen width in pixels.
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setLine(double x1, double y1, double x2, double y2);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double pixels);
    ColorRef borderColor() const { return borderColor_; }
    void setBorderColor(ColorRef c);

    // Timers: interval in milliseconds; the timer runs while enabled and the interval is > 0.
    int interval() const { return interval_; }
    void setInterval(int ms);

    // Focus: ask for the focus (the form moves it and raises the focus events).
    void setFocus();
    bool hasFocus() const;
    // Whether the control can take the focus at all (text boxes, buttons, combo boxes).
    bool canFocus() const;

    ControlEvents events;

    // Copies kind-independent design properties (size, font, colours, text) from another
    // control; used when an element of a set is loaded as a copy of element 0.
    void copyDesignFrom(const Control& other);

    // Backend hook.
    void attachView(std::unique_ptr<ControlView> v);
    ControlView* view() const { return view_.get(); }
    void changed(Prop what);

  private:
    void fitToText();

    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true, enabled_ = true;
    std::string text_;
    ColorRef backColor_;
    ColorRef foreColor_ = common::sys::WindowText;
    bool transparent_ = false;
    Font font_;
    std::string toolTip_;
    std::string accessibleName_;
    bool selectable_ = false;
    bool autoSize_ = false, wordWrap_ = false;
    Align alignment_ = Align::Left;
    bool locked_ = false, scrolls_ = false;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    std::vector<Shape> pointerImage_;
    int hotX_ = 0, hotY_ = 0;
    std::vector<Shape> drawing_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool dropDownList_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
    ColorRef borderColor_ = common::sys::WindowText;
    int interval_ = 0;
    Control* container_ = nullptr;
    std::unique_ptr<ControlView> view_;
};

// Kind-named conveniences, so a window declares `Label Label1{*this, "Label1"};`.
struct Label : Control {
    Label(Form& f, std::string n, int i = -1) : Control(f, Kind::Label, std::move(n), i) {}
};
struct TextBox : Control {
    TextBox(Form& f, std::string n, int i = -1) : Control(f, Kind::TextBox, std::move(n), i) {}
};
struct Button : Control {
    Button(Form& f, std::string n, int i = -1) : Control(f, Kind::Button, std::move(n), i) {}
};
struct ComboBox : Control {
    ComboBox(Form& f, std::string n, int i = -1) : Control(f, Kind::ComboBox, std::move(n), i) {}
};
struct Picture : Control {
    Picture(Form& f, std::string n, int i = -1) : Control(f, Kind::Picture, std::move(n), i) {}
};
struct Line : Control {
    Line(Form& f, std::string n, int i = -1) : Control(f, Kind::Line, std::move(n), i) {}
};
struct Timer : Control {
    Timer(Form& f, std::string n, int i = -1) : Control(f, Kind::Timer, std::move(n), i) {}
};

} // namespace forms
