#pragma once
// An answer shown in a window belongs to the inputs it was computed from. Declared once in the
// window's constructor: the controls whose change outdates it (a box, a grid of boxes, a list),
// the controls that show it, the buttons that act on it and the window's own record of it. Any
// change to an input (typed, pasted, loaded from a file or set by the window itself, as Reorder
// Rows does) takes the answer off the screen at once; a new request takes it off before it reads
// anything, so a request that is refused or cancelled leaves nothing of an earlier answer.
#include <functional>
#include <string>
#include <vector>

#include "forms/controlset.h"

namespace forms {

class Form;

class Answer {
  public:
    explicit Answer(Form& form);
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    ~Answer();

    // A control whose text or choice the answer was computed from.
    Answer& input(Control& c);
    // Every element of a set from `first` on, those loaded later included (element 0 is the
    // design, or, in some windows, a box of its own such as an order box).
    template <class T> Answer& inputs(const ControlSet<T>& set, int first = 1) {
        return inputSet(set.name(), first);
    }

    // How a control shows the answer, and so how it is taken off: emptied (a label's caption, a
    // box's text, a table's rows, a plot's series and title), or hidden.
    enum class Off { Empty, Hide };
    Answer& shownIn(Control& c, Off off = Off::Empty);
    template <class T>
    Answer& shownIn(const ControlSet<T>& set, int first = 1, Off off = Off::Empty) {
        sets_.push_back({set.name(), first, off});
        return *this;
    }
    // A button that acts on the answer (Check, Error (h/2)): disabled, or hidden, with it.
    enum class Button { Disable, Hide };
    Answer& actedOnBy(Control& button, Button how = Button::Disable);
    // The window's own record of the answer (the problem last solved), dropped with it.
    Answer& onDrop(std::function<void()> forget);

    // Takes the answer off the screen now: at the start of every request, and on any input
    // change. Touches only controls that still show something.
    void drop();

  private:
    struct SetPart {
        std::string name;
        int first;
        Off off;
    };
    Answer& inputSet(const std::string& name, int first);
    bool isInput(const Control& c) const;
    void off(Control& c, Off how);

    Form& form_;
    int watch_ = -1;
    std::vector<Control*> inputs_;
    std::vector<std::pair<std::string, int>> inputSets_;
    std::vector<std::pair<Control*, Off>> shown_;
    std::vector<SetPart> sets_;
    std::vector<std::pair<Control*, Button>> buttons_;
    std::vector<std::function<void()>> forget_;
};

} // namespace forms
