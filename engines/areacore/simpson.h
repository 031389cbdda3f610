#pragma once
// Simpson's 1/3 rule on a compiled function, with compensated sums and an error estimate from
// the rule with half (or, when that count is odd, twice) the intervals. Does no file input.
#include "expr/program.h"

namespace simpson {

struct Outcome {
    enum Kind {
        Value,     // integral, estimate
        Undefined, // f undefined at faultX for fault
        Overflow,  // the sums leave the Double range
    } kind = Value;
    double integral = 0;
    double estimate = 0;
    double faultX = 0;
    expr::Fault fault = expr::Fault::None;
};

// n must be even and positive; lower > upper integrates backwards (a negative width).
Outcome integrate(const expr::Program& f, double lower, double upper, long long n);

} // namespace simpson
