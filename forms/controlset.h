#pragma once
// Indexed control sets: element 0 is designed with the window; Load(i) creates a hidden copy of
// element 0 at run time. A missing element is the subscript-out-of-range failure.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/failure.h"
#include "forms/control.h"

namespace forms {

struct ControlSetEvents {
    std::function<void(int)> Click;
    std::function<void(int)> DblClick;
    std::function<void(int)> GotFocus;
    std::function<void(int)> LostFocus;
    std::function<void(int)> Change;
    std::function<void(int, double, double)> MouseMove;
    std::function<void(int, int&)> KeyPress;
};

class ControlSetBase {
  public:
    virtual ~ControlSetBase() = default;
};

template <class T> class ControlSet : public ControlSetBase {
  public:
    ControlSet(Form& form, std::string name) : form_(form), name_(std::move(name)) {
        bind(create(0));
    }

    const std::string& name() const { return name_; }

    // The element at `index`; the failure 9 when no such element is loaded.
    T& operator[](int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) common::fail(common::FailureCode::SubscriptOutOfRange);
        return *it->second;
    }
    T& operator()(int index) const { return (*this)[index]; }
    bool exists(int index) const { return elements_.count(index) != 0; }

    // Creates element `index` as a hidden copy of element 0 (kind, size, font, colours, text).
    // Indices are 16-bit; loading an element that exists changes nothing.
    T& Load(int index) {
        if (index < 0 || index > 32767) common::fail(common::FailureCode::SubscriptOutOfRange);
        if (auto it = elements_.find(index); it != elements_.end()) return *it->second;
        T& e = create(index);
        e.copyDesignFrom((*this)[0]);
        e.setVisible(false);
        bind(e);
        return e;
    }

    // Highest loaded index.
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int count() const { return static_cast<int>(elements_.size()); }

    ControlSetEvents events;

  private:
    T& create(int index) {
        auto e = std::make_unique<T>(form_, name_, index);
        T& ref = *e;
        elements_.emplace(index, std::move(e));
        return ref;
    }
    // The element's events forward to the set's handlers with the element's index, looked up
    // when the event happens so handlers may be bound after the elements exist.
    void bind(T& e) {
        const int i = e.index();
        auto& ev = events;
        e.events.Click = [&ev, i] {
            if (ev.Click) ev.Click(i);
        };
        e.events.DblClick = [&ev, i] {
            if (ev.DblClick) ev.DblClick(i);
        };
        e.events.GotFocus = [&ev, i] {
            if (ev.GotFocus) ev.GotFocus(i);
        };
        e.events.LostFocus = [&ev, i] {
            if (ev.LostFocus) ev.LostFocus(i);
        };
        e.events.Change = [&ev, i] {
            if (ev.Change) ev.Change(i);
        };
        e.events.MouseMove = [&ev, i](double x, double y) {
            if (ev.MouseMove) ev.MouseMove(i, x, y);
        };
        e.events.KeyPress = [&ev, i](int& k) {
            if (ev.KeyPress) ev.KeyPress(i, k);
        };
    }

    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

} // namespace forms
