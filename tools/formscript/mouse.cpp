// The mouse, timers and windows: clicks, moves, ticks, activation, closing, F1 and links.
#include "tools/formscript/player.h"

#include "forms/browser.h"

namespace formscript {

void Player::cmdClick(const std::string& rest) {
    forms::App& a = app();
    if (forms::Form* f = formNamed(rest)) {
        a.dispatch([f] { f->Form_Click(); });
        return;
    }
    forms::Control& c = control(rest);
    // Lines take no clicks: the click lands on the window under them, as on screen.
    if (c.kind() == forms::Kind::Line) {
        forms::Form* f = &c.form();
        a.dispatch([f] { f->Form_Click(); });
        return;
    }
    if (!c.visible() || !c.enabled()) return out_("(" + c.fullName() + " cannot be clicked)");
    // A click on a control that takes the focus gives it the focus first.
    if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
    if (cmd_ == "click")
        a.dispatch(c.events.Click);
    else {
        a.dispatch(c.events.Click);
        a.dispatch(c.events.DblClick);
    }
    return;
}

void Player::cmdMove(const std::string& rest) {
    forms::App& a = app();
    auto w = words(rest);
    if (w.empty()) error("move NAME [x y]");
    double x = w.size() >= 3 ? std::stod(w[1]) : 0, y = w.size() >= 3 ? std::stod(w[2]) : 0;
    if (forms::Form* f = formNamed(w[0])) {
        a.dispatch([f, x, y] { f->Form_MouseMove(x, y); });
        return;
    }
    forms::Control& c = control(w[0]);
    if (c.events.MouseMove) a.dispatch([&c, x, y] { c.events.MouseMove(x, y); });
    return;
}

void Player::cmdTick(const std::string& rest) {
    forms::App& a = app();
    auto w = words(rest);
    if (w.empty()) error("tick TIMER [count]");
    forms::Control& c = control(w[0]);
    int n = w.size() > 1 ? std::stoi(w[1]) : 1;
    for (int i = 0; i < n && !a.ended(); ++i) {
        // A stopped timer does not tick.
        if (!c.enabled() || c.interval() <= 0) {
            out_("(" + c.fullName() + " is stopped: ticked " + std::to_string(i) + " of " +
                 std::to_string(n) + ")");
            break;
        }
        a.dispatch(c.events.Timer);
    }
    return;
}

void Player::cmdActivate(const std::string& rest) {
    forms::App& a = app();
    forms::Form* f = formNamed(trim(rest));
    if (!f) error("no window " + rest);
    a.deactivated();
    a.dispatch([&a, f] { a.activated(*f); });
    return;
}

void Player::cmdDeactivate(const std::string& /*rest*/) {
    forms::App& a = app();
    a.deactivated();
    return;
}

void Player::cmdClose(const std::string& rest) {
    forms::App& a = app();
    forms::Form* f = formNamed(trim(rest));
    if (!f) error("no window " + rest);
    a.closedByUser(*f);
    return;
}

// F1 in a window (the active one by default).
void Player::cmdHelp(const std::string& rest) {
    forms::Form* f = rest.empty() ? &currentForm() : formNamed(rest);
    if (!f) error("no window " + rest);
    app().dispatch([f] { f->Form_Help(); });
}

// A click on a link of a page: link BROWSER HREF.
void Player::cmdLink(const std::string& rest) {
    auto [name, href] = head(rest);
    auto* br = dynamic_cast<forms::Browser*>(&control(name));
    if (!br) error(name + " is not a browser");
    bool followed = false;
    app().dispatch([br, href = href, &followed] { followed = br->open(href); });
    if (!followed) out_("(" + href + " is not a page of the manual: nothing happens)");
}

// picture FORM... [msgbox]: where the manual's picture of the program's window is taken.
// Headless it only checks that the windows are shown (and that a message box was).
void Player::cmdPicture(const std::string& rest) {
    app();
    std::vector<forms::Form*> shown;
    bool withBox = false;
    for (const auto& w : words(rest)) {
        if (w == "msgbox") {
            if (!dialogs_.boxShown) error("no message box was shown");
            withBox = true;
            continue;
        }
        forms::Form* f = formNamed(w);
        if (!f) error("no window " + w);
        if (!f->visible()) error("the window " + w + " is not shown");
        shown.push_back(f);
    }
    if (shown.empty()) error("picture FORM... [msgbox]");
    if (screen_) screen_->picture(program_, shown, withBox);
}

} // namespace formscript
