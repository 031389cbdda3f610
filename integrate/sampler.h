#pragma once
// The one pass over a rule's points that every rule of the family uses: the points made from
// their index, f evaluated in blocks with its fault check, and compensated sums of the samples
// by class of their index modulo 24, so that the trapezoidal, 1/3 and 3/8 rules on every first,
// second and fourth point (and on ranges a few points shorter) are all weighted sums of classes.
// Memory stays flat whatever the count. Does no input and shows nothing.
#include "expr/program.h"

#include <array>

namespace integrate {

// 24 = lcm(8, 12): the 1/3 rule on every fourth point repeats its weights every 8 points, the
// 3/8 rule every 12.
inline constexpr int kClasses = 24;
// Samples kept by name at each end, for the ranges that leave a few intervals out.
inline constexpr int kEdge = 24;

struct Samples {
    long long n = 0;
    std::array<long double, kClasses> sum{};  // f at the points i = 0 .. n with i % 24 == class
    std::array<long double, kClasses> size{}; // |f| likewise, for the rounding bound
    std::array<double, kEdge> head{}, tail{}; // f at points k and n - k
    // Where the pass stopped on a point at which f is undefined (index order), and why.
    bool ok = true;
    long long faultIndex = 0;
    double faultX = 0;
    expr::Fault fault = expr::Fault::None;
};

// f at the points x_i = lower + i (upper - lower) / n, i = 0 .. n, times scale; an end given a
// value (a one-sided limit standing for f there) takes it instead of f.
struct EndValues {
    const double* lower = nullptr;
    const double* upper = nullptr;
};
Samples sample(const expr::Program& f, double lower, double upper, long long n, double scale,
               EndValues ends);

// The point x_i as the pass makes it.
double point(double lower, double upper, long long n, long long i);

// For tests and benchmarks: the points and the sums run without AVX2 from now on (in this
// process) when plain, as on a processor without it; the results are the same to the bit.
void setPlainBlocks(bool plain);

} // namespace integrate
