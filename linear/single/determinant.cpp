#include "linear/single/determinant.h"

#include <algorithm>
#include <cmath>
#include <string>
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

// What Single cancellation leaves of an exact zero is a few units in the last place of the
// magnitudes that met in it; a typed entry, however small beside its column, is never this.
constexpr float kLostPivotRatio = 0x1p-20f;

// Halfway between the largest Single and 2^128: a quotient this large rounds to infinity.
constexpr double kFirstInfiniteSingle = 0x1.ffffffp+127;

// Whether dividing some entry below the pivot by it leaves the Single range.
bool quotientOverflows(const DeterminantMatrix& Mat, int k, int n) {
    const double pivot = std::fabs(Mat[k][k]);
    for (int i = k + 1; i <= n; ++i)
        if (std::fabs(Mat[i][k]) / pivot >= kFirstInfiniteSingle) return true;
    return false;
}

void record(common::StepTable& t, const DeterminantMatrix& Mat, int n, int k,
            const std::string& exchange) {
    for (int i = 1; i <= n; ++i) {
        std::vector<std::string> row{i == 1 ? std::to_string(k) : "", i == 1 ? exchange : "",
                                     i == 1 && k > 0 ? num::singleText(Mat[k][k]) : "",
                                     std::to_string(i)};
        for (int j = 1; j <= n; ++j)
            row.push_back(num::singleText(Mat[i][j]));
        t.rows.push_back(std::move(row));
    }
}
} // namespace

DeterminantResult eliminateDeterminant(DeterminantMatrix& Mat, int n, common::StepTable* working) {
    if (n < 0 || n > 16) common::fail(common::FailureCode::SubscriptOutOfRange);
    DeterminantResult result;
    if (working) {
        *working = {{"step", "exchange", "pivot", "row"}, {}, ""};
        for (int j = 1; j <= n; ++j)
            working->columns.push_back(std::to_string(j));
        working->note = "The matrix as given (step 0) and after each pivot step; the "
                        "determinant is the product of the diagonal, its sign changed once "
                        "per exchange.";
        record(*working, Mat, n, 0, "");
    }
    // For each entry, the largest magnitude it has held or had subtracted from it: an entry far
    // below its own peak is what elimination left of it, not what the user typed.
    DeterminantMatrix peak{};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            peak[i][j] = std::fabs(Mat[i][j]);
    for (int k = 1; k <= n - 1; ++k) {
        int r = 0;
        if (Mat[k][k] == 0.0f) {
            // Trying only the next row would miss a non-zero entry further down and call a
            // regular matrix singular.
            r = firstNonZeroBelow(Mat, k, n);
            if (r == 0) { // the column is zero from the diagonal down: the product is 0
                if (working)
                    working->note += " Column " + std::to_string(k) +
                                     " is zero from the diagonal down: the determinant is 0.";
                break;
            }
        } else {
            // A pivot lost to rounding would multiply rounding noise into every later row; a
            // typed one is divided by, unless no quotient by it fits a Single.
            const bool lost = std::fabs(Mat[k][k]) <= kLostPivotRatio * peak[k][k];
            if (lost || quotientOverflows(Mat, k, n)) {
                const int big = largestFrom(Mat, k, n);
                if (big != k) r = big;
            }
        }
        if (r != 0) {
            std::swap(Mat[k], Mat[r]);
            std::swap(peak[k], peak[r]);
            ++result.SwapCount;
        }
        for (int i = k + 1; i <= n; ++i) {
            const float f = num::toSingle(num::divide(Mat[i][k], Mat[k][k]));
            for (int j = 1; j <= n; ++j) {
                const float product = num::toSingle(static_cast<double>(Mat[k][j]) * f);
                Mat[i][j] = num::toSingle(static_cast<double>(Mat[i][j]) - product);
                peak[i][j] = std::max({peak[i][j], std::fabs(product), std::fabs(Mat[i][j])});
            }
        }
        if (working)
            record(*working, Mat, n, k,
                   r != 0 ? "rows " + std::to_string(k) + " and " + std::to_string(r) : "");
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

DeterminantResult determinantOf(const std::vector<std::vector<double>>& rows,
                                common::StepTable* working) {
    const int n = static_cast<int>(rows.size());
    if (n > 16) common::fail(common::FailureCode::SubscriptOutOfRange);
    DeterminantMatrix Mat{};
    for (int i = 1; i <= n; ++i) {
        if (static_cast<int>(rows[i - 1].size()) != n)
            common::fail(common::FailureCode::SubscriptOutOfRange);
        for (int j = 1; j <= n; ++j)
            Mat[i][j] = num::toSingle(rows[i - 1][j - 1]);
    }
    return eliminateDeterminant(Mat, n, working);
}

} // namespace linsys
