#pragma once
// The Newton-Cotes rules of the suite (trapezoidal, Simpson's 1/3 and 3/8) on a compiled
// function of x, with compensated sums, an error estimate from the rule's own samples and the
// finite one-sided limit at an end where f is undefined. Does no dialogs and reads no files.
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

// Counts beyond this keep the window busy for more than a second or two.
inline constexpr long long kMaxIntervals = 100'000'000;

// An end where f is undefined, and the value the rule took there instead.
struct EndLimit {
    bool taken = false;
    double x = 0;
    double value = 0;
    double error = 0; // how far the extrapolated limit may be off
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
    double estimate = 0;
    // The same samples by every rule that n allows, for comparison (indexed as kRules).
    std::array<double, 3> byRule{};
    std::array<bool, 3> ruleAllowed{};
    EndLimit lower, upper;
    double faultX = 0;
    expr::Fault fault = expr::Fault::None;
};

// n must be allowed for the rule and at most kMaxIntervals; lower > upper integrates backwards.
// The limits must lie a finite distance apart. A value is checked for a pole between the
// samples (expr/blowup.h), which would leave them finite and their sum meaningless.
Outcome integrate(const expr::Program& f, double lower, double upper, long long n, Rule rule);

// The one-sided limit of f at x from the side of x + direction * step (step > 0); ok is false
// when the values do not settle to a finite number.
struct Limit {
    bool ok = false;
    double value = 0;
    double error = 0;
    expr::Fault fault = expr::Fault::None; // the fault that stopped the approach, if any
    double faultX = 0;                     // and where it was met
};
Limit oneSidedLimit(const expr::Program& f, double x, double direction, double step);

} // namespace integrate
