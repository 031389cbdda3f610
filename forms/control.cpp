#include "forms/control.h"

#include <cmath>

#include "forms/app.h"
#include "forms/form.h"

namespace forms {

namespace {
ColorRef defaultBack(Kind k) {
    switch (k) {
    case Kind::TextBox:
    case Kind::ComboBox:
        return common::sys::Window;
    default:
        return common::sys::ButtonFace;
    }
}
} // namespace

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index),
      backColor_(defaultBack(kind)) {
    if (kind == Kind::Label) tabStop_ = false;
    form_.addControl(this);
}

Control::~Control() {
    view_.reset();
    form_.removeControl(this);
}

std::string Control::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop what) {
    if (view_) view_->update(what);
}

void Control::setLeft(double v) {
    left_ = v;
    changed(Prop::Geometry);
}
void Control::setTop(double v) {
    top_ = v;
    changed(Prop::Geometry);
}
void Control::setWidth(double v) {
    width_ = v;
    if (autoSize_ && wordWrap_) fitToText();
    changed(Prop::Geometry);
}
void Control::setHeight(double v) {
    height_ = v;
    changed(Prop::Geometry);
}
void Control::setGeometry(double l, double t, double w, double h) {
    left_ = l, top_ = t, width_ = w, height_ = h;
    if (autoSize_) fitToText();
    changed(Prop::Geometry);
}
void Control::move(double l, double t) {
    left_ = l, top_ = t;
    changed(Prop::Geometry);
}

void Control::setContainer(Control* picture) {
    container_ = picture;
    changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (!v && form_.focused() == this) form_.focusTo(nullptr);
    changed(Prop::Visible);
}
void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    // A disabled control cannot keep the focus: it moves along the tab order to the next
    // control that can take it, as the screen moves it, and that control's GotFocus runs.
    if (!v && form_.focused() == this) {
        if (Control* next = form_.nextInTabOrder(this); next && next != this)
            next->setFocus();
        else
            form_.focusTo(nullptr);
    }
    changed(Prop::Enabled);
}

void Control::setText(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    if (autoSize_) fitToText();
    changed(Prop::Text);
    if (kind_ != Kind::TextBox && kind_ != Kind::ComboBox) return;
    form_.textChanged(*this);
    if (events.Change) form_.app().raise(events.Change);
}

void Control::userTyped(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    form_.textChanged(*this);
    if (events.Change) form_.app().raise(events.Change);
}

void Control::setBackColor(ColorRef c) {
    backColor_ = c;
    changed(Prop::BackColor);
}
void Control::setForeColor(ColorRef c) {
    foreColor_ = c;
    changed(Prop::ForeColor);
}
void Control::setTransparent(bool t) {
    transparent_ = t;
    changed(Prop::BackColor);
}

void Control::setFont(const Font& f) {
    font_ = f;
    if (autoSize_) fitToText();
    changed(Prop::Font);
}
void Control::setFontName(const std::string& n) {
    Font f = font_;
    f.name = n;
    setFont(f);
}
void Control::setFontSize(double p) {
    Font f = font_;
    f.size = p;
    setFont(f);
}
void Control::setFontBold(bool b) {
    Font f = font_;
    f.bold = b;
    setFont(f);
}
void Control::setFontItalic(bool i) {
    Font f = font_;
    f.italic = i;
    setFont(f);
}

void Control::setToolTip(const std::string& t) {
    toolTip_ = t;
    changed(Prop::ToolTip);
}

void Control::setAccessibleName(const std::string& n) {
    accessibleName_ = n;
    changed(Prop::Style);
}
void Control::setSelectable(bool s) {
    selectable_ = s;
    changed(Prop::Style);
}

void Control::setAutoSize(bool a) {
    autoSize_ = a;
    if (a) fitToText();
    changed(Prop::Geometry);
}
void Control::setWordWrap(bool w) {
    wordWrap_ = w;
    if (autoSize_) fitToText();
    changed(Prop::Geometry);
}
void Control::setAlignment(Align a) {
    alignment_ = a;
    changed(Prop::Style);
}
void Control::setLocked(bool l) {
    locked_ = l;
    changed(Prop::Style);
}
void Control::setScrolls(bool s) {
    scrolls_ = s;
    changed(Prop::Style);
}
void Control::setDropDownList(bool d) {
    dropDownList_ = d;
    changed(Prop::Style);
}

// A label that sizes itself takes the measured width of its caption (or, wrapping, keeps its
// width and takes the height of the wrapped lines).
void Control::fitToText() {
    if (kind_ != Kind::Label) return;
    TextMeasure& m = form_.app().measure();
    const double line = m.lineHeight(font_);
    if (!wordWrap_) {
        width_ = m.textWidth(font_, text_);
        height_ = line;
        return;
    }
    // Greedy word wrap inside the current width; runs of blanks stay with the word before.
    int lines = 1;
    std::string current;
    std::size_t i = 0;
    while (i < text_.size()) {
        std::size_t j = i;
        while (j < text_.size() && text_[j] == ' ')
            ++j;
        while (j < text_.size() && text_[j] != ' ')
            ++j;
        std::string word = text_.substr(i, j - i);
        std::string trial = current + word;
        std::size_t end = trial.find_last_not_of(' ');
        std::string visible = end == std::string::npos ? "" : trial.substr(0, end + 1);
        if (!current.empty() && m.textWidth(font_, visible) > width_) {
            ++lines;
            std::size_t first = word.find_first_not_of(' ');
            current = first == std::string::npos ? "" : word.substr(first);
        } else {
            current = trial;
        }
        i = j;
    }
    height_ = lines * line;
}

void Control::setPointerImage(std::vector<Shape> image, int hx, int hy) {
    pointerImage_ = std::move(image);
    hotX_ = hx, hotY_ = hy;
    changed(Prop::Pointer);
}

void Control::setDrawing(std::vector<Shape> d) {
    drawing_ = std::move(d);
    changed(Prop::Drawing);
}

void Control::addItem(const std::string& item) {
    items_.push_back(item);
    changed(Prop::Items);
}
void Control::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    listIndex_ = -1;
    changed(Prop::Items);
}
void Control::clearItems() {
    items_.clear();
    listIndex_ = -1;
    changed(Prop::Items);
}
void Control::setListIndex(int i) {
    if (i < -1 || i >= static_cast<int>(items_.size()))
        common::fail(common::FailureCode::SubscriptOutOfRange);
    listIndex_ = i;
    changed(Prop::ListIndex);
    if (i >= 0) setText(items_[static_cast<std::size_t>(i)]);
}

void Control::setLine(double a, double b, double c, double d) {
    x1_ = a, y1_ = b, x2_ = c, y2_ = d;
    changed(Prop::LineEnds);
}
void Control::setBorderWidth(double p) {
    borderWidth_ = p;
    changed(Prop::LineEnds);
}
void Control::setBorderColor(ColorRef c) {
    borderColor_ = c;
    changed(Prop::LineEnds);
}

void Control::setInterval(int ms) {
    interval_ = ms;
    changed(Prop::Timer);
}

bool Control::canFocus() const {
    return kind_ == Kind::TextBox || kind_ == Kind::Button || kind_ == Kind::ComboBox ||
           kind_ == Kind::Table;
}

void Control::setFocus() {
    form_.focusTo(this);
    if (view_) view_->takeFocus();
}

bool Control::hasFocus() const {
    return form_.focused() == this;
}

void Control::copyDesignFrom(const Control& o) {
    width_ = o.width_, height_ = o.height_;
    left_ = o.left_, top_ = o.top_;
    text_ = o.text_;
    backColor_ = o.backColor_, foreColor_ = o.foreColor_, transparent_ = o.transparent_;
    font_ = o.font_;
    toolTip_ = o.toolTip_;
    selectable_ = o.selectable_;
    autoSize_ = o.autoSize_, wordWrap_ = o.wordWrap_, alignment_ = o.alignment_;
    locked_ = o.locked_;
    enabled_ = o.enabled_;
    tabStop_ = o.tabStop_;
    pointerImage_ = o.pointerImage_, hotX_ = o.hotX_, hotY_ = o.hotY_;
    drawing_ = o.drawing_;
    items_ = o.items_;
    dropDownList_ = o.dropDownList_;
    x1_ = o.x1_, y1_ = o.y1_, x2_ = o.x2_, y2_ = o.y2_;
    borderWidth_ = o.borderWidth_, borderColor_ = o.borderColor_;
    interval_ = o.interval_;
    for (Prop p :
         {Prop::Geometry, Prop::Text, Prop::BackColor, Prop::ForeColor, Prop::Font, Prop::ToolTip,
          Prop::Enabled, Prop::Items, Prop::LineEnds, Prop::Pointer, Prop::Drawing, Prop::Style})
        changed(p);
}

void Control::attachView(std::unique_ptr<ControlView> v) {
    view_ = std::move(v);
}

} // namespace forms
