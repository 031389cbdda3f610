#pragma once
// Whether a compiled function of x grows without bound somewhere strictly between two limits,
// where the samples of a rule need not show it (tan x on [0, 3] sampled at 0, 1, 2 and 3). Looks
// at f on a fine grid of its own, follows each sign change and each peak of |f| there to the
// point it closes in on, and calls that point a blow-up only when |f| beside it keeps growing by
// a steady power of the distance down to the resolution of the Doubles: a steep but finite f
// (exp(10x), 1/(x + 0.001)) levels off long before, a root or a jump does not grow, and a bounded
// oscillation (sin(1/x)) does not grow steadily. Points where f is undefined are passed over:
// the rules report the ones their own samples meet; only a value beyond the Double range, met
// anywhere, is reported. Shows nothing, reads no files.
#include "expr/program.h"

namespace expr {

struct Blowup {
    bool found = false;
    double x = 0; // where |f| grows without bound, to the Doubles' resolution
    // Overflow when no pole was found but f passed the Double range at x, a point the search
    // met between the limits: f is as good as undefined there.
    Fault fault = Fault::None;
};

// The limits may come in either order and must lie a finite distance apart.
Blowup findBlowup(const Program& f, double lower, double upper);

} // namespace expr
