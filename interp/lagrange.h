#pragma once
// Lagrange interpolation through all points, any spacing: Double basis values, a Single sum.
// Shows no dialogs.
#include "interp/method.h"

namespace interp {

// Refuses equal x values, then sums y(j) times the basis value L(j) at x, rounding the sum to
// Single after every addition; the result as single text.
Outcome lagrangeFind(const DataSet& data, double x);

inline constexpr Method LAGRANGE{nullptr, &lagrangeFind};

} // namespace interp
