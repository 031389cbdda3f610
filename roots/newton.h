#pragma once
// Every real root of f in [a, b] by Newton's method: a scan of the interval for sign changes and
// for local minima of |f| (roots of even multiplicity do not change sign), each candidate
// polished by Newton's iteration with the exact derivative, kept inside its bracket by bisection,
// its multiplicity estimated from the rate of convergence. Pure computation: no forms, no texts
// beyond the remarks it returns.
#include <optional>
#include <string>
#include <vector>

#include "expr/program.h"

namespace roots {

struct NewtonStep {
    enum class Kind { Newton, Bisection };
    double x;    // the iterate
    double fx;   // f(x)
    double dfx;  // f'(x)
    double step; // the next iterate minus this one
    Kind kind;
    int m; // the multiplicity the step used: x - m f/f'
};

struct Root {
    double x = 0;
    double fx = 0;
    int iterations = 0;
    // 1 for a simple root; more where Newton's iteration converged linearly, estimated from its
    // rate ((m-1)/m) or, for a root met exactly by the scan, from the growth of f beside it.
    // 0 where f is flat to the Doubles about the root (x exp(-1/x^2) underflows to 0 about 0).
    int multiplicity = 1;
    std::vector<NewtonStep> work;
    // Set where rounding blurs the root: f cannot be told from 0 on [blurLo, blurHi], wider than
    // a few hundred Doubles (a multiple root of an expanded polynomial, whose sign flickers
    // there). The sign changes found inside are this one root.
    bool blurred = false;
    double blurLo = 0, blurHi = 0;
};

// Something the user should know about a place in the interval that gave no root.
struct Remark {
    double x;
    std::string text;
};

struct RootSearch {
    std::vector<Root> roots; // ascending
    std::vector<Remark> remarks;
    // Set where the scan could not follow f: beside a simple root found, f at the next point
    // tried is far below what its slope at the root says, so f turns back between the points
    // tried and may cross zero there unseen. The list of roots may then be incomplete.
    std::optional<Remark> unresolved;
};

struct SearchOptions {
    int subintervals = 4000;
    int maxIterations = 100;
};

// a < b, both finite.
RootSearch findRoots(const expr::Program& f, double a, double b, SearchOptions options = {});

} // namespace roots
