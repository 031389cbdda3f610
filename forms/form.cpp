#include "forms/form.h"

#include <algorithm>

#include "forms/app.h"
#include "forms/grid.h"
#include "forms/helpwindow.h"

namespace forms {

Form::Form(App& app, std::string name) : app_(app), name_(std::move(name)), caption_(name_) {}

Form::~Form() {
    // Controls are members of the derived window and are gone by now; only the view is left.
    grids_.clear();
    view_.reset();
}

int Form::watchTexts(std::function<void(Control&)> watcher) {
    textWatchers_.emplace_back(nextWatcher_, std::move(watcher));
    return nextWatcher_++;
}

void Form::unwatchTexts(int id) {
    std::erase_if(textWatchers_, [id](const auto& w) { return w.first == id; });
}

void Form::textChanged(Control& c) {
    for (const auto& w : textWatchers_)
        w.second(c);
}

void Form::changed(FormProp what) {
    if (view_) view_->update(what);
}

void Form::setCaption(const std::string& c) {
    caption_ = c;
    changed(FormProp::Caption);
}
void Form::setLeft(double v) {
    left_ = v;
    changed(FormProp::Geometry);
}
void Form::setTop(double v) {
    top_ = v;
    changed(FormProp::Geometry);
}
void Form::setWidth(double v) {
    width_ = v;
    changed(FormProp::Geometry);
}
void Form::setHeight(double v) {
    height_ = v;
    changed(FormProp::Geometry);
}
void Form::move(double l, double t) {
    left_ = l, top_ = t;
    changed(FormProp::Geometry);
}

// The design sizes count a 4-pixel border on each side and a 19-pixel caption above.
double Form::frameLeft() const {
    return borderStyle_ == BorderStyle::None ? 0 : 60;
}
double Form::frameRight() const {
    return frameLeft();
}
double Form::frameTop() const {
    return borderStyle_ == BorderStyle::None ? 0 : 345;
}
double Form::frameBottom() const {
    return frameLeft();
}

void Form::setClientSize(double w, double h) {
    width_ = w + frameLeft() + frameRight();
    height_ = h + frameTop() + frameBottom();
    changed(FormProp::Geometry);
}

void Form::stackLines(std::span<const std::pair<Label*, const char*>> lines, double margin,
                      double step) {
    double top = margin, right = 0;
    for (auto [label, text] : lines) {
        label->setText(text);
        label->move(margin, top);
        label->setAutoSize(true);
        right = std::max(right, label->left() + label->width());
        top += step;
    }
    setClientSize(right + margin, top);
}

void Form::placeBeside(const Form& other) {
    const double sw = app_.screenWidth(), sh = app_.screenHeight();
    auto clampX = [&](double x) { return std::max(0.0, std::min(x, sw - width_)); };
    auto clampY = [&](double y) { return std::max(0.0, std::min(y, sh - height_)); };
    const double oL = other.left(), oT = other.top(), oR = oL + other.width(),
                 oB = oT + other.height();
    // Right, left, below, above: the first that needs no shifting on the screen; where none
    // fits, the one shifted onto the screen that covers the least of the other window.
    const std::pair<double, double> wanted[] = {
        {oR, oT}, {oL - width_, oT}, {oL, oB}, {oL, oT - height_}};
    double bestX = 0, bestY = 0, bestCover = -1;
    for (auto [x, y] : wanted) {
        const double cx = clampX(x), cy = clampY(y);
        const double w = std::max(0.0, std::min(cx + width_, oR) - std::max(cx, oL));
        const double h = std::max(0.0, std::min(cy + height_, oB) - std::max(cy, oT));
        const double cover = cx == x && cy == y ? 0 : w * h + 1;
        if (bestCover < 0 || cover < bestCover) {
            bestX = cx, bestY = cy, bestCover = cover;
            if (cover == 0) break;
        }
    }
    left_ = bestX;
    top_ = bestY;
    changed(FormProp::Geometry);
}

void Form::setBackColor(ColorRef c) {
    backColor_ = c;
    changed(FormProp::BackColor);
}
void Form::setBorderStyle(BorderStyle b) {
    borderStyle_ = b;
    changed(FormProp::Border);
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    app_.formLoading(*this);
    app_.raise([this] { Form_Load(); });
}

void Form::show() {
    load();
    if (app_.ended()) return;
    if (visible_) {
        if (view_) view_->raise();
        return;
    }
    if (!shownOnce_ && startPosition_ == StartPosition::CenterScreen) {
        left_ = (app_.screenWidth() - width_) / 2;
        top_ = (app_.screenHeight() - height_) / 2;
        changed(FormProp::Geometry);
    }
    if (startPosition_ == StartPosition::BesideActive) {
        const Form* by = app_.activeForm();
        if (!by || by == this || !by->visible()) {
            by = nullptr;
            for (const Form* f : app_.forms())
                if (f != this && f->visible()) {
                    by = f;
                    break;
                }
        }
        if (by) placeBeside(*by);
    }
    shownOnce_ = true;
    visible_ = true;
    app_.formShown(*this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    app_.formHidden(*this);
}

void Form::unload() {
    if (!loaded_) return;
    app_.raise([this] { Form_Unload(); });
    hide();
    loaded_ = false;
}

Control* Form::find(const std::string& fullName) const {
    for (Control* c : controls_)
        if (c->fullName() == fullName) return c;
    return nullptr;
}

void Form::focusTo(Control* c) {
    if (c == focused_) return;
    Control* old = focused_;
    focused_ = c;
    if (old && old->events.LostFocus) app_.raise(old->events.LostFocus);
    if (c && focused_ == c && c->events.GotFocus) app_.raise(c->events.GotFocus);
}

Control* Form::nextInTabOrder(Control* from, bool backwards) const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->canFocus() && c->tabStop() && c->visible() && c->enabled()) order.push_back(c);
    if (order.empty()) return nullptr;
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) {
        if (!from) return backwards ? order.back() : order.front();
        // From a control that cannot take the focus itself (just disabled, say): the next one
        // after its place in the order, wrapping round.
        if (backwards) {
            for (auto r = order.rbegin(); r != order.rend(); ++r)
                if ((*r)->tabIndex() < from->tabIndex()) return *r;
            return order.back();
        }
        for (Control* c : order)
            if (c->tabIndex() > from->tabIndex()) return c;
        return order.front();
    }
    std::ptrdiff_t i = it - order.begin();
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(order.size());
    i = backwards ? (i + n - 1) % n : (i + 1) % n;
    return order[static_cast<std::size_t>(i)];
}

void Form::restore() {
    minimized_ = false;
    if (view_) view_->restore();
}

Control* Form::defaultButton() const {
    for (Control* b : defaultButtons_)
        if (b->visible() && b->enabled()) return b;
    return nullptr;
}

Grid& Form::declareGrid(GridSpec spec) {
    grids_.push_back(std::make_unique<Grid>(*this, std::move(spec)));
    return *grids_.back();
}

Grid* Form::gridOf(const Control& box) const {
    int r = 0, c = 0;
    for (auto& g : grids_)
        if (g->find(box, r, c)) return g.get();
    return nullptr;
}

void Form::setKeyAction(Key key, std::function<void()> action) {
    for (auto& [k, a] : keyActions_)
        if (k == key) {
            a = std::move(action);
            return;
        }
    keyActions_.emplace_back(key, std::move(action));
}

bool Form::keyCommand(Key key, Control* at) {
    for (auto& [k, a] : keyActions_)
        if (k == key && a) {
            app_.raise(a);
            return true;
        }
    switch (key) {
    case Key::Working:
        return false;
    case Key::Enter: {
        if (!at || (at->kind() != Kind::TextBox && at->kind() != Kind::ComboBox)) return false;
        Control* b = defaultButton();
        if (!b) return false;
        b->setFocus();
        // The focus move may have run handlers that changed the window.
        if (b->visible() && b->enabled() && b->events.Click) app_.raise(b->events.Click);
        return true;
    }
    case Key::Escape:
        return cancelCloses_;
    case Key::Save:
    case Key::Open: {
        if (grids_.empty()) return false;
        Grid* g = at ? gridOf(*at) : nullptr;
        if (!g) g = grids_.front().get();
        if (key == Key::Save)
            g->save();
        else
            g->open();
        return true;
    }
    }
    return false;
}

bool Form::pasteInto(Control& box, const std::string& text) {
    Grid* g = gridOf(box);
    return g && g->paste(box, text);
}

void Form::attachView(std::unique_ptr<FormView> v) {
    view_ = std::move(v);
}

void Form::addControl(Control* c) {
    // New controls, loaded elements included, join the end of the tab order.
    c->setTabIndex(static_cast<int>(controls_.size()));
    controls_.push_back(c);
    if (view_) view_->controlAdded(*c);
}

void Form::removeControl(Control* c) {
    if (focused_ == c) focused_ = nullptr;
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

const common::StepTable& Form::steps() const {
    static const common::StepTable none;
    return none;
}

void Form::Form_Help() {
    showManual(app_, manualPageOf(app_.program()));
}

} // namespace forms
