#pragma once
// Simpson's 1/3 rule on a compiled function, with compensated sums and an error estimate made
// only from the rule's own samples. Does no file input.
#include "expr/program.h"

namespace simpson {

struct Outcome {
    enum Kind {
        Value,     // integral, estimate
        Undefined, // f undefined at faultX for fault
        Overflow,  // the sums leave the Double range
        Unbounded, // f grows without bound near faultX, between the samples: no integral
    } kind = Value;
    double integral = 0;
    // The larger of the truncation estimate and the rounding bound of the sums.
    double estimate = 0;
    double truncation = 0; // the estimate from the rule's samples alone
    double rounding = 0;   // bound on the rounding of the samples' weighted sum
    // The samples vary so much that the truncation estimate is a large share of the integral of
    // |f|: a singularity between samples, or far too few intervals.
    bool wild = false;
    // An end where f is undefined but has a finite one-sided limit, which stands for f there.
    bool lowerIsLimit = false, upperIsLimit = false;
    double lowerLimit = 0, upperLimit = 0;
    double faultX = 0;
    expr::Fault fault = expr::Fault::None;
};

// n must be even and positive; lower > upper integrates backwards (a negative width). A value
// is checked for a pole between the samples (expr/blowup.h), which would leave them finite and
// their sum meaningless.
Outcome integrate(const expr::Program& f, double lower, double upper, long long n);
// For tests and benchmarks: the points and the sums run without AVX2 from now on (in this
// process) when plain, as on a processor without it; the results are the same to the bit.
void setPlainBlocks(bool plain);

// The one-sided limit of f at `end`, approached from the side of `inside`, when the values
// there converge; NaN when they do not (a pole, an oscillation, a fault on the way).
double oneSidedLimit(const expr::Program& f, double end, double inside);

} // namespace simpson
