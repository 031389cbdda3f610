#pragma once
// Root finding by bisection on a compiled function. Does no file input and shows nothing.
#include "common/steptable.h"
#include "expr/program.h"

namespace bisect {

struct Outcome {
    enum Kind {
        Root,               // root, froot, iterations, converged
        NoSignChange,       // fLeft and fRight have the same sign
        UndefinedAtBracket, // at faultX (the left bracket when atLeft), for fault
        UndefinedInside,    // at faultX, met while halving
        // The sign changes at root, but |f| grows there instead of vanishing: the bracket
        // shrank to adjacent Doubles, or f overflowed (or divided by zero) at root after |f| had
        // grown past its values at the brackets on both sides. When the step limit ended the
        // halving first (converged false), the sign change lies in [lo, hi].
        Discontinuity,
        // The step limit ended the halving with the sign change still in [lo, hi] and |f| there
        // not shrinking with the bracket, nor grown past its values at the brackets.
        NotClosed,
    } kind = Root;
    double root = 0;
    double froot = 0;
    long long iterations = 0;
    bool converged = true; // false when the step limit ended a bracket that could still shrink
    double fLeft = 0, fRight = 0;
    double faultX = 0;
    bool atLeft = false;
    expr::Fault fault = expr::Fault::None;
    double fBelow = 0, fAbove = 0; // f on either side of a discontinuity, or at lo and hi
    double lo = 0, hi = 0;         // the last bracket, when the step limit ended the halving
};

// A root approached by halving has |f| at the bracket's ends shrink with the bracket; the
// largest of the two is compared with its value this many steps before the step limit.
constexpr long long shrinkWindow = 32;

// Enough steps to shrink any bracket of normal-sized roots down to adjacent Doubles.
constexpr long long maxSteps = 1100;

// Halves [left, right] (either order) until the midpoint equals an end or f vanishes there.
// With `working`, each halving is added to it as it is taken (k, the bracket, its midpoint, f
// there and the bracket's width, as double text); the outcome is the same with it or without.
Outcome bisect(const expr::Program& f, double left, double right, long long steps = maxSteps,
               common::StepTable* working = nullptr);

// The columns of the working table.
std::vector<std::string> workingColumns();

} // namespace bisect
