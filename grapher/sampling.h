#pragma once
// Sampling a function of x for drawing: values where f is defined, NaN breaks where it is not
// and across poles, so a line never joins the two sides of a singularity. Shows nothing.
#include <string>
#include <vector>

#include "expr/program.h"

namespace grapher {

struct Samples {
    std::vector<double> xs, ys; // ys[i] is NaN where the curve breaks
    int undefined = 0;          // samples where f could not be evaluated
    int poles = 0;              // breaks put in across a sign change through infinity
    expr::Fault firstFault = expr::Fault::None;
    double firstFaultX = 0;
};

// n + 1 equally spaced samples over [a, b] (a < b, both finite, b - a finite).
Samples sample(const expr::Program& f, double a, double b, int n);

// A y range that shows the curve's real extremes, widened by a twentieth on each side; only
// the samples that rise towards a break (a pole, or where f is undefined) are left out, so a
// pole does not flatten everything else. False when no value is finite.
bool robustRange(const std::vector<double>& ys, double& lo, double& hi);

} // namespace grapher
