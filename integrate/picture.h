#pragma once
// The Working window's picture of a Newton-Cotes rule: f over the limits, and the rule's panels
// shaded under the polynomial it puts through its samples, so a student sees what the sum adds.
#include <optional>
#include <string>

#include "exprfront/frontend.h"
#include "forms/working.h"
#include "integrate/rules.h"

namespace integrate {

// Intervals (panels) up to which each one is drawn; beyond, they would be too narrow to tell
// apart on the window, and the picture shades the area under f and says their count.
inline constexpr long long kDrawnPanels = 60;

// The rule on n intervals of [a, b] (n allowed for the rule): f at 601 points; up to
// kDrawnPanels intervals each interval shaded between the axis and the rule's polynomial through
// its samples (the chord of the trapezoidal rule, the parabola through three samples of
// Simpson's 1/3 rule, the cubic through four of the 3/8 rule), and the samples marked (an end
// where f is undefined at its finite one-sided limit, as the rule takes it); beyond, the area
// under f, with the count in the series' name and the title. `typed` is f as typed.
forms::WorkingPage::Picture panelsPicture(const expr::Program& f, const std::string& typed,
                                          double a, double b, long long n, Rule rule);

// The same for a front end's answer (numbers: the lower limit, the upper limit and the count);
// nothing when they are no problem the rule takes.
std::optional<forms::WorkingPage::Picture> panelsPicture(const exprfront::Worked& w, Rule rule);

} // namespace integrate
