#include "linear/single/determinant.h"

#include <cmath>
#include <utility>

#include "common/failure.h"
#include "common/numrules.h"

namespace linsys {

namespace {

// The first row from `k` + 1 down whose entry in column k is non-zero, or 0 when there is none.
int firstNonZeroBelow(const DeterminantMatrix& Mat, int k, int n) {
    for (int r = k + 1; r <= n; ++r)
        if (Mat[r][k] != 0.0f) return r;
    return 0;
}

// The first row from `k` down holding the largest magnitude of column k.
int largestFrom(const DeterminantMatrix& Mat, int k, int n) {
    int best = k;
    for (int r = k + 1; r <= n; ++r)
        if (std::fabs(Mat[r][k]) > std::fabs(Mat[best][k])) best = r;
    return best;
}

// A pivot this small beside its column is what Single cancellation leaves of an exact zero:
// dividing by it multiplies rounding noise into every later row.
constexpr float kLostPivotRatio = 1.0f / 4096.0f;

} // namespace

DeterminantResult eliminateDeterminant(DeterminantMatrix& Mat, int n) {
    if (n < 0 || n > 16) common::fail(common::FailureCode::SubscriptOutOfRange);
    DeterminantResult result;
    for (int k = 1; k <= n - 1; ++k) {
        int r = 0;
        if (Mat[k][k] == 0.0f) {
            // Trying only the next row would miss a non-zero entry further down and call a
            // regular matrix singular.
            r = firstNonZeroBelow(Mat, k, n);
            if (r == 0) break; // the column is zero from the diagonal down: the product is 0
        } else {
            const int big = largestFrom(Mat, k, n);
            if (std::fabs(Mat[k][k]) <= kLostPivotRatio * std::fabs(Mat[big][k])) r = big;
        }
        if (r != 0) {
            for (int j = 1; j <= n; ++j)
                std::swap(Mat[k][j], Mat[r][j]);
            ++result.SwapCount;
        }
        for (int i = k + 1; i <= n; ++i) {
            const float f = num::toSingle(num::divide(Mat[i][k], Mat[k][k]));
            for (int j = 1; j <= n; ++j) {
                const float product = num::toSingle(static_cast<double>(Mat[k][j]) * f);
                Mat[i][j] = num::toSingle(static_cast<double>(Mat[i][j]) - product);
            }
        }
    }
    float product = 1;
    for (int i = 1; i <= n; ++i)
        product = num::toSingle(static_cast<double>(product) * Mat[i][i]);
    double Det = num::checked(product * std::pow(-1.0, result.SwapCount));
    // An odd number of exchanges must not turn a zero determinant into -0.
    if (Det == 0.0) Det = 0.0;
    result.Det = Det;
    return result;
}

DeterminantResult determinantOf(const std::vector<std::vector<double>>& rows) {
    const int n = static_cast<int>(rows.size());
    if (n > 16) common::fail(common::FailureCode::SubscriptOutOfRange);
    DeterminantMatrix Mat{};
    for (int i = 1; i <= n; ++i) {
        if (static_cast<int>(rows[i - 1].size()) != n)
            common::fail(common::FailureCode::SubscriptOutOfRange);
        for (int j = 1; j <= n; ++j)
            Mat[i][j] = num::toSingle(rows[i - 1][j - 1]);
    }
    return eliminateDeterminant(Mat, n);
}

} // namespace linsys
