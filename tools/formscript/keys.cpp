// Typing and keys: what the keyboard does to a window, as on screen.
#include "tools/formscript/player.h"

namespace formscript {

void Player::cmdType(const std::string& rest) {
    forms::App& a = app();
    auto [name, text] = head(rest);
    forms::Control& c = control(name);
    if (!c.visible() || !c.enabled() || c.locked() || c.dropDownList())
        return out_("(" + c.fullName() + " cannot be typed in)");
    if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
    a.dispatch([&c, text = text] { c.userTyped(text); });
    shownOnScreen(c);
}

void Player::shownOnScreen(forms::Control& c) {
    if (screen_ && !app_->ended()) c.changed(forms::Prop::Text);
}

namespace {

// A drop-down list answers a typed character as a list view does after a pause: the next item
// after the current one (wrapping round, the current one last) whose text starts with it, in
// either case; true when the choice changed.
bool searchList(forms::Control& c, char ch) {
    const auto& items = c.items();
    const int n = static_cast<int>(items.size()), current = c.listIndex();
    auto lower = [](char x) { return x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x; };
    for (int step = 1; step <= n; ++step) {
        const int r = current < 0 ? step - 1 : (current + step) % n;
        const std::string& item = items[static_cast<std::size_t>(r)];
        if (!item.empty() && lower(item[0]) == lower(ch)) {
            if (r == current) return false;
            c.setListIndex(r);
            return true;
        }
    }
    return false;
}

} // namespace

void Player::cmdKey(const std::string& rest) {
    forms::App& a = app();
    auto [name, ch] = head(rest);
    forms::Control& c = control(name);
    // As on screen, a hidden or disabled control gets no key.
    if (!c.visible() || !c.enabled()) return out_("(" + c.fullName() + " cannot be typed in)");
    if (ch.empty()) error("key CONTROL CHAR");
    // The key goes where the focus is, so the control takes it first.
    if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
    int k = static_cast<unsigned char>(ch[0]);
    if (c.events.KeyPress) a.dispatch([&c, &k] { c.events.KeyPress(k); });
    if (k == 0) return;
    const char typed = static_cast<char>(k);
    if (c.kind() == forms::Kind::ComboBox && c.dropDownList()) {
        a.dispatch([&c, typed] {
            if (searchList(c, typed) && c.events.Click) c.events.Click();
        });
        return;
    }
    // A box takes the character at the end of its text; a locked box hears the key only.
    if ((c.kind() == forms::Kind::TextBox || c.kind() == forms::Kind::ComboBox) && !c.locked())
        a.dispatch([&c, typed] { c.userTyped(c.text() + typed); });
    shownOnScreen(c);
}

void Player::cmdPaste(const std::string& rest) {
    forms::App& a = app();
    auto [name, text] = head(rest);
    forms::Control& c = control(name);
    if (!c.visible() || !c.enabled() || c.locked() || c.dropDownList())
        return out_("(" + c.fullName() + " cannot be pasted into)");
    std::string block;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char e = text[++i];
            block += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        } else {
            block += text[i];
        }
    }
    if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
    bool used = false;
    a.dispatch([&c, &block, &used] { used = c.form().pasteInto(c, block); });
    // Not a block: the box takes the text as typed at its end.
    if (!used) a.dispatch([&c, &block] { c.userTyped(c.text() + block); });
    shownOnScreen(c);
}

void Player::cmdPress(const std::string& rest) {
    forms::App& a = app();
    const std::string k = trim(rest);
    forms::Form& f = currentForm();
    if (k == "Ctrl+C") {
        // With nothing selected (a script selects nothing), the window's copy text.
        const std::string t = f.copyText();
        return out_(t.empty() ? "(Ctrl+C copies nothing here)" : "copied " + q(t));
    }
    forms::Key key;
    if (k == "Enter")
        key = forms::Key::Enter;
    else if (k == "Esc")
        key = forms::Key::Escape;
    else if (k == "Ctrl+S")
        key = forms::Key::Save;
    else if (k == "Ctrl+O")
        key = forms::Key::Open;
    else if (k == "F2")
        key = forms::Key::Working;
    else
        error("press Enter|Esc|Ctrl+C|Ctrl+S|Ctrl+O|F2");
    forms::Control* at = f.focused();
    if (key == forms::Key::Enter && at) {
        // The focused control hears the key first, as any key (Enter is character 13).
        int code = 13;
        if (at->events.KeyPress) a.dispatch([at, &code] { at->events.KeyPress(code); });
        if (code == 0) return;
        // Enter on a focused button presses it, as the platform's button does.
        if (at->kind() == forms::Kind::Button && at->visible() && at->enabled()) {
            a.dispatch(at->events.Click);
            return;
        }
    }
    bool used = false;
    a.dispatch([&f, key, at, &used] { used = f.keyCommand(key, at); });
    if (!used) return out_("(" + k + " does nothing here)");
    if (key == forms::Key::Escape) {
        a.closedByUser(f);
    }
}

void Player::cmdSelect(const std::string& rest) {
    forms::App& a = app();
    auto [name, index] = head(rest);
    forms::Control& c = control(name);
    int i = std::stoi(index);
    a.dispatch([&c, i] {
        c.setListIndex(i);
        if (c.events.Click) c.events.Click();
    });
    return;
}

void Player::cmdFocus(const std::string& rest) {
    forms::App& a = app();
    forms::Control& c = control(trim(rest));
    a.dispatch([&c] { c.form().focusTo(&c); });
    return;
}

void Player::cmdTab(const std::string& /*rest*/) {
    forms::App& a = app();
    forms::Form& f = currentForm();
    forms::Control* to = f.nextInTabOrder(f.focused(), cmd_ == "backtab");
    if (to) a.dispatch([&f, to] { f.focusTo(to); });
    out_("focus " + (f.focused() ? f.focused()->fullName() : std::string("(none)")));
    return;
}

} // namespace formscript
