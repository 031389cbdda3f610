#include "interp/divided.h"

#include <vector>

#include "common/numrules.h"

namespace interp {

Outcome dividedFind(const DataSet& data, double x) {
    const int n = static_cast<int>(data.x.size());
    std::vector<float> X(n);
    // d[c][r]: divided difference of the points r to r + c - 1, for r from 0 to n - c.
    std::vector<std::vector<float>> d(n + 1);
    d[1].resize(n);
    for (int i = 0; i < n; ++i) {
        X[i] = num::toSingle(data.x[i]);
        d[1][i] = num::toSingle(data.y[i]);
    }
    // The comparison is on the stored Singles: those are what the table divides by.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (X[i] == X[j]) return refused(kEqualXMessage);

    for (int c = 2; c <= n; ++c) {
        d[c].resize(n - c + 1);
        for (int r = 0; r <= n - c; ++r) {
            const double rise = double{d[c - 1][r + 1]} - double{d[c - 1][r]};
            const double span = double{X[r + c - 1]} - double{X[r]};
            d[c][r] = num::toSingle(num::divide(rise, span));
        }
    }

    bool ascending = true;
    for (int i = 0; i + 1 < n; ++i)
        if (!(X[i] < X[i + 1])) ascending = false;
    // The series needs at least the two nearest points; out-of-order data uses all of them.
    int s = 0;
    if (ascending)
        while (s < n - 2 && x >= num::toSingle((double{X[s + 1]} + double{X[s]}) / 2))
            ++s;

    float y = d[1][s];
    float p = 1;
    for (int k = 0; k <= n - 2 - s; ++k) {
        p = num::toSingle(double{p} * num::checked(x - X[s + k]));
        const float term = num::toSingle(double{p} * d[k + 2][s]);
        y = num::toSingle(double{y} + double{term});
    }
    Outcome out = shown(num::singleText(y), s, n - 1);
    std::vector<std::string> xs, names{"y"};
    for (float v : X)
        xs.push_back(num::singleText(v));
    for (int c = 2; c <= n; ++c)
        names.push_back("order " + std::to_string(c - 1));
    out.steps = differenceTable(
        xs, names, [n](int c, int r) { return r <= n - c; },
        [&d](int c, int r) { return num::singleText(d[c][r]); }, s, n - 1);
    out.steps.note = "The divided differences; the series takes the points marked used, with "
                     "the differences on row " +
                     std::to_string(s + 1) + " as its coefficients.";
    return out;
}

} // namespace interp
