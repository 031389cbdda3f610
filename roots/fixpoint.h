#pragma once
// Fixed-point iteration for a system x = G(x) of two or three unknowns (x, y[, z]): the
// iterates with their changes, all components at once or each new value used at once (Seidel),
// the stop on convergence, divergence, an undefined value or the limit, and the contraction
// factor (the max-row-sum norm of G's Jacobian, by the language's exact derivatives). No forms.
#include <vector>

#include "common/iterlog.h"
#include "expr/program.h"

namespace roots {

// An iterate and its change: max|x_new - x_old| / max(|x_new|, |x_old|, |start|).
using FixedPointStep = common::IterStep;

enum class FixedPointOutcome { Converged, Diverged, Undefined, NotConverged };

struct FixedPointResult {
    FixedPointOutcome outcome = FixedPointOutcome::NotConverged;
    std::vector<double> x; // the last iterate
    int iterations = 0;
    double change = 0;
    // ρ/(1 − ρ)·max|Δx| from the ratio ρ of the last changes: NaN where unknown or ρ ≥ 1
    double estimatedError = 0;
    std::vector<FixedPointStep> work; // the start (change 0), then each iterate
    // Undefined: which equation (0-based) could not be evaluated, and why.
    int equation = -1;
    expr::Fault fault = expr::Fault::None;
};

struct FixedPointOptions {
    double tolerance = 1e-10;
    int maxIterations = 500;
    bool seidel = false;
};

// g[i] gives the new value of unknown i; every program reads the unknowns as its variables.
// Stops when the change is at most the tolerance (measured against the larger of the iterate,
// the one before and the start, so a fixed point at 0 is reached as fast as any other), when a
// value grows past 1E+100 or is not finite, when some g is undefined, or at the limit.
FixedPointResult iterate(const std::vector<expr::Program>& g, const std::vector<double>& start,
                         const FixedPointOptions& options);

// max_i sum_j |dg_i/dx_j| at the point; below 1 the iteration contracts there (in the max norm).
// Not defined (NaN) where some g or its derivative is not.
double contractionFactor(const std::vector<expr::Program>& g, const std::vector<double>& at);

} // namespace roots
