#include "forms/answer.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/plot.h"
#include "forms/table.h"

namespace forms {

Answer::Answer(Form& form) : form_(form) {
    watch_ = form_.watchTexts([this](Control& c) {
        if (isInput(c)) drop();
    });
}

Answer::~Answer() {
    form_.unwatchTexts(watch_);
}

Answer& Answer::input(Control& c) {
    inputs_.push_back(&c);
    return *this;
}

Answer& Answer::inputSet(const std::string& name, int first) {
    inputSets_.emplace_back(name, first);
    return *this;
}

Answer& Answer::shownIn(Control& c, Off off) {
    shown_.emplace_back(&c, off);
    return *this;
}

Answer& Answer::actedOnBy(Control& button, Button how) {
    buttons_.emplace_back(&button, how);
    return *this;
}

Answer& Answer::onDrop(std::function<void()> forget) {
    forget_.push_back(std::move(forget));
    return *this;
}

bool Answer::isInput(const Control& c) const {
    if (std::find(inputs_.begin(), inputs_.end(), &c) != inputs_.end()) return true;
    return std::any_of(inputSets_.begin(), inputSets_.end(), [&c](const auto& set) {
        return c.index() >= set.second && c.name() == set.first;
    });
}

void Answer::off(Control& c, Off how) {
    if (how == Off::Hide) {
        c.setVisible(false);
        return;
    }
    switch (c.kind()) {
    case Kind::Table:
        if (static_cast<Table&>(c).rowCount()) static_cast<Table&>(c).clearRows();
        break;
    case Kind::Plot: {
        auto& plot = static_cast<Plot&>(c);
        if (!plot.series().empty()) plot.clearSeries();
        if (!plot.title().empty()) plot.setTitle("");
        break;
    }
    default:
        c.setText("");
        break;
    }
}

void Answer::drop() {
    for (auto& [c, how] : shown_)
        off(*c, how);
    for (const SetPart& part : sets_)
        for (Control* c : form_.controls())
            if (c->name() == part.name && c->index() >= part.first) off(*c, part.off);
    for (auto& [b, how] : buttons_)
        if (how == Button::Hide)
            b->setVisible(false);
        else
            b->setEnabled(false);
    for (const auto& forget : forget_)
        forget();
}

} // namespace forms
