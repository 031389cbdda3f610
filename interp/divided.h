#pragma once
// Newton's divided-difference interpolation over x values of any spacing, with the table, the
// running product and the sum held in Single precision. Shows no dialogs.
#include "interp/method.h"

namespace interp {

// Refuses equal x values (as stored in Single), builds the divided-difference table, starts at
// the x value nearest x (ascending data only, at most row n - 2) and sums the series; the result
// as single text.
Outcome dividedFind(const DataSet& data, double x);

inline constexpr Method DIVIDED{nullptr, &dividedFind, &storeSingle};

} // namespace interp
