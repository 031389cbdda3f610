#pragma once
// Newton's backward-difference interpolation over equally spaced, ascending x values, with the
// forward method's arithmetic (the step a Single, the rest Double) mirrored from the end of the
// table. Shows no dialogs.
#include "interp/method.h"
#include "interp/stepdiff.h"

namespace interp {

extern const char* const kEndNeighbourhoodMessage;

// Range test one step above the last x, ending-neighbourhood test, the backward-difference
// table, the starting row nearest x counted from the end and the backward series; double text.
Outcome taildiffFind(const DataSet& data, double x);

inline constexpr Method TAILDIFF{&checkEquidistantFromEnd, &taildiffFind};

} // namespace interp
