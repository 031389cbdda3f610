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
    return;
}

void Player::cmdKey(const std::string& rest) {
    forms::App& a = app();
    auto [name, ch] = head(rest);
    forms::Control& c = control(name);
    // As on screen, a hidden or disabled control gets no key.
    if (!c.visible() || !c.enabled()) return out_("(" + c.fullName() + " cannot be typed in)");
    if (!c.events.KeyPress || ch.empty()) return;
    int k = static_cast<unsigned char>(ch[0]);
    a.dispatch([&c, &k] { c.events.KeyPress(k); });
    // A locked box or a drop-down list hears the key but takes no text.
    if (k != 0 && !c.locked() && !c.dropDownList())
        a.dispatch([&c, k] { c.userTyped(c.text() + static_cast<char>(k)); });
    return;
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
    else
        error("press Enter|Esc|Ctrl+C|Ctrl+S|Ctrl+O");
    bool used = false;
    a.dispatch([&f, key, &used] { used = f.keyCommand(key, f.focused()); });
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
