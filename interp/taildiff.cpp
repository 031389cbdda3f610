#include "interp/taildiff.h"

#include <cstdint>

#include "common/numrules.h"

namespace interp {

const char* const kEndNeighbourhoodMessage =
    "In Newton's Backward Interpolation the interpolated value of x must be in the ending "
    "neighbourhood of x-set. To interpolate this value of 'x' you will have to call Newton's "
    "Forward Interpolation or Lagrange Interpolation.";

Outcome taildiffFind(const DataSet& data, double x) {
    const auto& X = data.x;
    const int n = static_cast<int>(X.size());
    const int last = n - 1;
    if (n == 1) {
        if (x > X[0]) return refused(kOutOfRangeMessage);
        if (x < X[0]) return refused(kEndNeighbourhoodMessage);
        return shown(num::doubleText(data.y[0]), 0, 0);
    }

    // The step is held as a Single, as in the forward method.
    const double a = num::toSingle(num::checked(X[last] - X[last - 1]));
    if (x > num::checked(X[last] + a)) return refused(kOutOfRangeMessage);
    const int m = num::toLong((n - 1) / 2.0);
    if (x < X[last - m]) return refused(kEndNeighbourhoodMessage);

    // d[c][r]: backward differences of order c - 1 at row r, for r from c - 1 to n - 1.
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(n, 0.0));
    d[1] = data.y;
    for (int c = 2; c <= n; ++c)
        for (int r = c - 1; r <= last; ++r)
            d[c][r] = num::checked(d[c - 1][r] - d[c - 1][r - 1]);

    // Nearest x counted from the end; halfway between two x values the earlier one is taken.
    int s = last;
    while (s > 0 && x <= num::checked(X[s - 1] + X[s]) / 2)
        --s;

    const double u = num::divide(num::checked(x - X[s]), a);
    double p = 1;
    double y = d[1][s];
    // Row s has backward differences up to order s.
    for (int k = 0; k + 1 <= s; ++k) {
        p = num::checked(p * (u + k));
        const auto f = static_cast<double>(Factorial(static_cast<std::int16_t>(k + 1)));
        y = num::checked(y + num::divide(num::checked(p * d[k + 2][s]), f));
    }
    Outcome out = shown(num::doubleText(y), 0, s);
    std::vector<std::string> xs;
    for (double v : X)
        xs.push_back(num::doubleText(v));
    out.steps = differenceTable(
        xs, orderNames(n, "\xE2\x88\x87"), [](int c, int r) { return r >= c - 1; },
        [&d](int c, int r) { return num::doubleText(d[c][r]); }, s, s);
    out.steps.note = "The backward differences; the series starts at row " + std::to_string(s + 1) +
                     ", the nearest x from the end, with u = " + num::doubleText(u) + ".";
    return out;
}

} // namespace interp
