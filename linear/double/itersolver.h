#pragma once
// Gauss-Seidel iteration for a real linear system of order 1 to 9, in Double: the test for
// strict diagonal dominance (and for a row order that has it), the sweeps with their changes,
// and the stop on convergence, divergence or the sweep limit. No forms, no texts.
#include <vector>

#include "common/iterlog.h"

namespace linsys {

// a is n by n, row by row; b has n entries.
struct RealSystem {
    int n = 0;
    std::vector<double> a;
    std::vector<double> b;
    double at(int r, int c) const { return a[static_cast<std::size_t>(r * n + c)]; }
};

enum class Dominance { Strict, Reorderable, None };

struct DominanceCheck {
    Dominance kind = Dominance::None;
    // Reorderable: order[i] is the row that goes to position i (0-based).
    std::vector<int> order;
};

DominanceCheck checkDominance(const RealSystem& s);

// The system with its rows in the given order (order[i] is the row placed at position i).
RealSystem reordered(const RealSystem& s, const std::vector<int>& order);

// The first row (0-based) whose diagonal entry is zero, or -1.
int zeroDiagonalRow(const RealSystem& s);

// max_i |b_i - (A x)_i|, the products summed in long double.
double residual(const RealSystem& s, const std::vector<double>& x);

// A sweep and its change: max|x_new - x_old| / max(|x_new|, |x_old|, |start|, max|b_i / a_ii|).
using Sweep = common::IterStep;

enum class Outcome { Converged, Diverged, NotConverged };

struct IterResult {
    Outcome outcome = Outcome::NotConverged;
    std::vector<double> x; // the last iterate (the solution when converged)
    int sweeps = 0;
    double change = 0;
    double residual = 0;
    // ρ/(1 − ρ)·max|Δx| from the ratio ρ of the last changes: NaN where unknown or ρ ≥ 1
    double estimatedError = 0;
    std::vector<Sweep> work; // the start (change 0), then each sweep
};

// Sweeps until the change falls to tolerance or below (measured against the larger of the
// iterate, the start and the data's own size max|b_i / a_ii|, so a solution at 0 is reached as
// fast as any other), until the iterate grows past 1E+100 times the data's size (b / a_ii and
// the start) or stops being finite, or maxSweeps have been made. The diagonal must have no zero.
IterResult gaussSeidel(const RealSystem& s, const std::vector<double>& start, double tolerance,
                       int maxSweeps);

} // namespace linsys
