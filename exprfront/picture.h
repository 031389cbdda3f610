#pragma once
// What the pictures of the expression front ends' Working windows share: f drawn over an
// interval, and a home view that shows f's shape rather than its extremes. No dialogs.
#include <vector>

#include "common/colors.h"
#include "expr/program.h"
#include "forms/plot.h"

namespace exprfront {

inline constexpr int kCurvePoints = 601;
inline constexpr common::ColorRef kCurveColor = 0x00C00000; // dark blue, as TANGENT's f

// f at kCurvePoints points from a to b, the ends exact, as a line named "f(x)" (NaN where f is
// undefined, so the line breaks there).
forms::PlotSeries curveOf(const expr::Program& f, double a, double b);

// f at x, NaN where it is undefined.
double valueOf(const expr::Program& f, double x);

// x from the smaller of a and b to the larger, y over the spread of most of ys (the 2nd to the
// 98th percentile, 0 included) and 8% more on each side, so a pole's huge values do not flatten
// the rest.
forms::PlotView spreadView(double a, double b, std::vector<double> ys);

} // namespace exprfront
