#pragma once
// The classical fourth-order Runge-Kutta method for y' = f(x, y) on a compiled function of x and
// y, in Double: the value at the end, a table of (x, y) thinned for long runs, the stop at an
// undefined f, a value beyond the Double range or a blow-up, and the Richardson estimate from a
// run at h/2. Does no dialogs and no drawing.
#include "expr/program.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ode {

inline constexpr long long kMaxSteps = 1'000'000;
// Rows kept at each end of the table; between them every k-th row, about as many again.
inline constexpr long long kEdgeRows = 1000;

struct Row {
    long long step; // 0 for the start
    double x, y;
    // The stages of the step that reached this row, from the run itself (0 on the start row).
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
};

struct Run {
    enum Kind {
        Done,      // y at the end x
        Undefined, // f undefined at (faultX, faultY): the table ends at the last good step
        Overflow,  // y or a slope left the Double range within the step after the last good one
        // The run left the Double range after steps that disagreed with their own two half
        // steps: the table ends at the last step that agreed, and blowUpX estimates where the
        // solution grows without bound.
        BlowUp,
    } kind = Done;
    long long steps = 0; // steps taken to completion
    double x = 0, y = 0; // the last good point: the end x itself when Done
    double faultX = 0, faultY = 0;
    double blowUpX = 0;
    expr::Fault fault = expr::Fault::None;
    std::vector<Row> rows; // ascending steps, the start and the last good point included
    long long stride = 1;  // k: every k-th step between the first and last kEdgeRows
};

// n steps from (x0, y0) to xEnd; the points x0 + i (xEnd - x0) / n, so the last is xEnd
// exactly. n from 1 to kMaxSteps, x0 and xEnd finite and a finite distance apart.
Run solve(const expr::Program& f, double x0, double y0, double xEnd, long long n);

// The number of steps of length at most |h| that reach from x0 to xEnd: the step is then
// (xEnd - x0) / n, h itself when it divides the distance (to a few rounding units).
// 0 when h is zero or the count would pass kMaxSteps.
long long stepsFor(double x0, double xEnd, double h);

// The error of y at the end of a run of n steps, from the run with 2n: (y_h - y_h/2) * 16/15
// (the error of y_h when the fourth-order term dominates).
inline double richardson(double yH, double yHalf) {
    return (yH - yHalf) * 16 / 15;
}

// Why a run stopped before the end, naming the last good step:
// "f(x, y) is undefined at x = 1.5, y = 2 (division by zero); the table ends at x = 1.4.", or
// "The solution grows without bound near x ≈ 1: the table ends at x = 0.9, the last step that
// could be trusted."
std::string stopText(const Run& run);

// The table as tab-separated text: a header line "x\ty", then one line per row in double text.
std::string tableText(const std::vector<Row>& rows);

} // namespace ode
