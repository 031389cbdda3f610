#include "interp/stepdiff.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "common/failure.h"
#include "common/numrules.h"

namespace interp {

const char* const kNotEquidistantMessage =
    "x-data points are not equidistant. For this type of values you will have to call "
    "Lagrange's Interpolation.";
const char* const kOutOfRangeMessage =
    "The given value of 'x' for interpolation is out of range. Now it becomes Extrapolation, "
    "Which is not supported here.";
const char* const kStartNeighbourhoodMessage =
    "In Newton's Forward Interpolation the interpolated value of x must be in the starting "
    "neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's "
    "Backward Interpolation or Lagrange Interpolation.";

std::int64_t Factorial(std::int16_t k) {
    if (k < 0 || k > 20) common::fail(common::FailureCode::Overflow);
    if (k == 0) return 1;
    return k * Factorial(static_cast<std::int16_t>(k - 1));
}

namespace {

// The spacing test; `held` is the row of the step the method holds as a Single
// (x(held) - x(held + 1)).
std::optional<Refusal> checkSteps(const DataSet& data, std::size_t held) {
    const auto& x = data.x;
    if (x.size() < 2) return std::nullopt;
    const Refusal refusal{kNotEquidistantMessage, "Range Error", 64};
    // The held step is stored first: beyond the Single range it is the overflow failure, before
    // the x box is looked at.
    const double heldStep = num::checked(x[held] - x[held + 1]);
    const float heldSingle = num::toSingle(heldStep);
    // A step that the Single holds as 0 or as a subnormal has lost its digits: the phase
    // would divide by 0 or by a rounded remnant of the step.
    if (heldStep != 0 && std::fabs(heldSingle) < std::numeric_limits<float>::min()) return refusal;
    const double h = num::checked(x[0] - x[1]);
    // (For the backward method a first step beyond the Single range differs from the held one.)
    const double hSingle =
        std::fabs(h) <= std::numeric_limits<float>::max() ? num::toSingle(h) : std::nan("");
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double step = num::checked(x[i] - x[i + 1]);
        if (step == 0) return refusal;
        // Steps that match the first step's Single rounding exactly were always accepted.
        if (step != hSingle && std::fabs(step - h) > 1e-9 * std::fabs(h)) return refusal;
    }
    return std::nullopt;
}

} // namespace

std::optional<Refusal> checkEquidistant(const DataSet& data) {
    return checkSteps(data, 0);
}

std::optional<Refusal> checkEquidistantFromEnd(const DataSet& data) {
    return checkSteps(data, data.x.size() < 2 ? 0 : data.x.size() - 2);
}

Outcome stepdiffFind(const DataSet& data, double x) {
    const auto& X = data.x;
    const int n = static_cast<int>(X.size());
    // One point has no step: only its own x is answered. Read literally, the step would be
    // x(0) minus the empty cell below it, 0, which refuses x(0) itself for a positive x(0) and
    // answers the one y value over a range below a negative one.
    if (n == 1) {
        if (x < X[0]) return refused(kOutOfRangeMessage);
        if (x > X[0]) return refused(kStartNeighbourhoodMessage);
        return shown(num::doubleText(data.y[0]), 0, 0);
    }

    // The step is held as a Single, here and in the phase below.
    const double h = num::toSingle(num::checked(X[0] - X[1]));
    if (x < num::checked(X[0] + h)) return refused(kOutOfRangeMessage);
    const int m = num::toLong((n - 1) / 2.0);
    if (x > X[m]) return refused(kStartNeighbourhoodMessage);

    // d[c][r]: differences of order c - 1 at row r, for r from 0 to n - c.
    std::vector<std::vector<double>> d(n + 1);
    d[1] = data.y;
    for (int c = 2; c <= n; ++c) {
        d[c].resize(n - c + 1);
        for (int r = 0; r <= n - c; ++r)
            d[c][r] = num::checked(d[c - 1][r + 1] - d[c - 1][r]);
    }

    int s = 0;
    while (s < n - 1 && x >= num::checked(X[s] + X[s + 1]) / 2)
        ++s;

    const double a = num::toSingle(num::checked(X[1] - X[0]));
    const double u = num::divide(num::checked(x - X[s]), a);
    double p = 1;
    double y = d[1][s];
    // Row s has differences up to order n - 1 - s; the series ends with the last of them.
    for (int k = 0; k + 2 <= n - s; ++k) {
        p = num::checked(p * (u - k));
        const auto f = static_cast<double>(Factorial(static_cast<std::int16_t>(k + 1)));
        y = num::checked(y + num::divide(num::checked(p * d[k + 2][s]), f));
    }
    Outcome out = shown(num::doubleText(y), s, n - 1);
    std::vector<std::string> xs;
    for (double v : X)
        xs.push_back(num::doubleText(v));
    out.steps = differenceTable(
        xs, orderNames(n, "\xCE\x94"), [n](int c, int r) { return r <= n - c; },
        [&d](int c, int r) { return num::doubleText(d[c][r]); }, s, s);
    out.steps.note = "The forward differences; the series starts at row " + std::to_string(s + 1) +
                     ", the nearest x, with u = " + num::doubleText(u) + ".";
    return out;
}

} // namespace interp
