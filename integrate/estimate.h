#pragma once
// The error estimate of a rule from the same rule on every second and fourth point
// (Richardson's), and whether the three agree with the rule's order well enough to trust it.
// Pure arithmetic on the values: no sampling, no texts.
#include <cstddef>

namespace integrate {

struct Nested {
    int order = 2;              // p: the rule's error falls as h^p for a smooth f
    int levels = 0;             // how many of the values are known (1 to 3)
    long double values[3] = {}; // the rule, on every second point, on every fourth point
    long double noise = 0;      // what rounding alone can make of a difference of two values
};

struct ErrorEstimate {
    long double truncation = 0; // the estimate of the rule's truncation error (NaN: none)
    bool trusted = false;       // the values fall at the rule's order, or agree to rounding
    bool roundingOnly = false;  // the values agree to rounding: the truncation is below it
};

ErrorEstimate judge(const Nested& nested);

} // namespace integrate
