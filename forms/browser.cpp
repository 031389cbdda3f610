#include "forms/browser.h"

#include "forms/app.h"

namespace forms {

Browser::Browser(Form& f, std::string name, int index)
    : Control(f, Kind::Browser, std::move(name), index) {
    setBackColor(common::sys::Window);
}

Browser::~Browser() {
    attachView(nullptr);
}

void Browser::setFolder(std::string folder) {
    folder_ = std::move(folder);
    history_.clear();
    at_ = 0;
    changed(Prop::Page);
}

std::string Browser::page() const {
    return history_.empty() ? std::string() : history_[at_];
}

std::string Browser::pagePath() const {
    std::string p = page();
    if (p.empty()) return p;
    p = p.substr(0, p.find('#'));
    return folder_ + "/" + p;
}

bool Browser::open(const std::string& link) {
    if (link.empty()) return false;
    std::string target;
    if (link[0] == '#') {
        // An anchor of the page shown.
        if (history_.empty()) return false;
        std::string cur = history_[at_];
        target = cur.substr(0, cur.find('#')) + link;
    } else {
        const std::string file = link.substr(0, link.find('#'));
        // Pages of the manual only: no scheme ("http:"), no folders, no way up.
        if (file.empty() || file.find_first_of(":/\\") != std::string::npos || file[0] == '.')
            return false;
        target = link;
    }
    if (!history_.empty() && history_[at_] == target) return true; // already shown
    if (!history_.empty()) history_.resize(at_ + 1);
    history_.push_back(target);
    at_ = history_.size() - 1;
    pageChanged();
    return true;
}

void Browser::back() {
    if (!canGoBack()) return;
    --at_;
    pageChanged();
}

void Browser::forward() {
    if (!canGoForward()) return;
    ++at_;
    pageChanged();
}

void Browser::pageChanged() {
    changed(Prop::Page);
    if (events.Change) form().app().raise(events.Change);
}

} // namespace forms
