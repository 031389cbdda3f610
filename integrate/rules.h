#pragma once
// The Newton-Cotes rules of the suite (trapezoidal, Simpson's 1/3 and 3/8) on a compiled
// function of x: one pass of samples (integrate/sampler.h) gives the chosen rule, the other two
// for comparison and the coarser rules its error estimate is judged from; an end where f is
// undefined stands for its finite one-sided limit. Does no dialogs and reads no files.
#include "expr/program.h"

#include <array>
#include <string_view>

namespace integrate {

enum class Rule { Trapezoid, Simpson13, Simpson38 };
inline constexpr std::array<Rule, 3> kRules{Rule::Trapezoid, Rule::Simpson13, Rule::Simpson38};

// "trapezoidal rule", "Simpson's 1/3 rule", "Simpson's 3/8 rule"
std::string_view ruleName(Rule rule);
// The power of h in the rule's error for a smooth f: 2, 4, 4.
int ruleOrder(Rule rule);
// Whether the rule can be applied with n intervals (n even for 1/3, a multiple of 3 for 3/8).
bool allows(Rule rule, long long n);

// Counts beyond this keep the windows busy for more than a second or two.
inline constexpr long long kMaxIntervals = 100'000'000;

// An end where f is undefined, and the value the rule took there instead.
struct EndLimit {
    bool taken = false;
    double x = 0;
    double value = 0;
    double error = 0; // how far the limit may be off
};

struct Outcome {
    enum Kind {
        Value,     // integral, estimate (estimate is NaN when n is too small to give one)
        Undefined, // f undefined at faultX, inside the interval or with no finite limit at an end
        NoLimit,   // f undefined at the end faultX and its values there do not settle
        Overflow,  // the integral is beyond the Double range
        Unbounded, // f grows without bound near faultX, between the samples: no integral to give
    } kind = Value;
    double integral = 0;
    // The truncation estimate and the rounding bound together, never below half a unit in the
    // last of the fifteen digits the integral is shown with.
    double estimate = 0;
    // False when the coarser rules the estimate comes from do not shrink at the rule's order
    // (or n is too small to tell): the estimate is a rough figure then, not a bound.
    bool trusted = true;
    bool tooFew = false; // untrusted because n is too small to show the rate at all
    // The same samples by every rule that n allows, for comparison (indexed as kRules).
    std::array<double, 3> byRule{};
    std::array<bool, 3> ruleAllowed{};
    EndLimit lower, upper;
    // The nested sums the estimate was judged from, for the working table: the rule on
    // counts[0] intervals and on every second and fourth point of them, over the first range
    // judged (leftOut intervals of n beyond it); levels 0 when n was too small for any.
    struct NestedSums {
        int levels = 0;
        std::array<long long, 3> counts{};
        std::array<double, 3> values{};
        long long leftOut = 0;
    } nested;
    double faultX = 0;
    expr::Fault fault = expr::Fault::None;
};

// n must be allowed for the rule; lower > upper integrates backwards. The limits must lie a
// finite distance apart. A value is checked for a pole between the samples (expr/blowup.h),
// which would leave them finite and their sum meaningless.
Outcome integrate(const expr::Program& f, double lower, double upper, long long n, Rule rule);

// The one-sided limit of f at x approached from the side of inside (the other end), judged on
// points x + (inside - x) 2^-k, so it does not depend on any rule's grid; ok is false when the
// values do not settle to a finite number (a pole, a creep, an oscillation, a fault on the way).
struct Limit {
    bool ok = false;
    double value = 0;
    double error = 0; // how far the limit may be off
};
Limit oneSidedLimit(const expr::Program& f, double x, double inside);

// Half a unit in the last of the fifteen significant digits a value is shown with (0 for 0).
double halfShownUnit(double value);

} // namespace integrate
