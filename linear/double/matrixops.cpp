#include "linear/double/matrixops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "common/failure.h"
#include "common/numrules.h"

namespace matrix {

namespace {

void requireSameSize(const Matrix& A, const Matrix& B) {
    if (A.rows != B.rows || A.cols != B.cols)
        common::fail(common::FailureCode::SubscriptOutOfRange);
}

// Neumaier's compensated sum: the running sum and the rounding errors it dropped.
struct CompensatedSum {
    double s = 0;
    double c = 0;
    void add(double v) {
        const double t = s + v;
        if (std::fabs(s) >= std::fabs(v))
            c += (s - t) + v;
        else
            c += (v - t) + s;
        s = t;
    }
    // The product and its exact rounding error (fma), both summed.
    void addProduct(double x, double y) {
        const double p = x * y;
        add(p);
        add(std::fma(x, y, -p));
    }
    double value() const { return num::checked(s + c); }
};

// Norms and the determinant in the extended type, whose range holds a product of fifteen
// pivots and a column sum of the largest Doubles without overflow.
long double norm1Wide(const Matrix& A) {
    long double best = 0;
    for (int j = 0; j < A.cols; ++j) {
        long double sum = 0;
        for (int i = 0; i < A.rows; ++i)
            sum += std::fabs(static_cast<long double>(A(i, j)));
        best = std::max(best, sum);
    }
    return best;
}

// 2^e from its bits, for e within the normal Double exponents.
double normalPower(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// x times 2^e exactly as ldexp rounds it: while 2^e is a normal Double the product is that one
// correctly rounded multiplication, and far cheaper than the library call per entry.
struct PowerOfTwo {
    explicit PowerOfTwo(int exponent)
        : e(exponent), normal(exponent >= std::numeric_limits<double>::min_exponent - 1 &&
                              exponent <= std::numeric_limits<double>::max_exponent - 1),
          factor(normal ? normalPower(exponent) : 0) {}
    double operator()(double x) const { return normal ? x * factor : std::ldexp(x, e); }
    int e;
    bool normal;
    double factor;
};

// An extended value as a Double, infinite beyond the Double range.
double saturated(long double v) {
    const long double dmax = std::numeric_limits<double>::max();
    if (std::fabs(v) > dmax) return v < 0 ? -HUGE_VAL : HUGE_VAL;
    return static_cast<double>(v);
}

// A determinant as the suite shows numbers; one beyond the Double range in the same E form.
std::string wideText(long double det) {
    const long double mag = std::fabs(det);
    if (mag == 0 || (mag <= static_cast<long double>(std::numeric_limits<double>::max()) &&
                     mag >= static_cast<long double>(std::numeric_limits<double>::min())))
        return num::doubleText(static_cast<double>(det));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14LE", det);
    std::string s = buf;
    const auto e = s.find('E');
    std::string mant = s.substr(0, e), expo = s.substr(e + 1);
    while (!mant.empty() && mant.back() == '0')
        mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    // The exponent as double text writes it: its sign, then at least two digits.
    const char sign = expo[0];
    std::string digits = expo.substr(1);
    while (digits.size() > 2 && digits[0] == '0')
        digits.erase(0, 1);
    return mant + "E" + sign + digits;
}

// Gauss-Jordan in place: the inverse's columns take the places of W's eliminated ones, so each
// step works on n columns rather than on W's n - k and the n of the identity beside it, whose
// entries are zeros until their column is reached. Step k leaves in column k the column col[k]
// of W's inverse, col[k] being the row of the identity now at place k. pivots gets the pivots
// in order, exchanges counts the row exchanges. False for a column with no non-zero pivot left.
// A recorder sees W and X as they stand beside each other: the columns eliminated so far are
// exact unit columns (each entry less itself times the pivot's 1), the identity's columns not
// yet reached hold its rows where the exchanges took them.
// N, when not 0, is the order known when compiling: the loops over a row are then unrolled and
// the pivot row stays in registers.
template <bool kRecord, int N = 0>
bool eliminate(Matrix& M, double* pivots, int& exchanges, int* col, InverseRecorder* recorder) {
    const int n = N ? N : M.rows;
    std::array<int, kMaxOrder> at{}; // the identity's row now at place r
    for (int r = 0; r < n; ++r)
        at[static_cast<std::size_t>(r)] = r;
    for (int k = 0; k < n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(M(i, k)) > std::fabs(M(p, k))) p = i;
        if (M(p, k) == 0) return false;
        if (p != k) {
            for (int j = 0; j < n; ++j)
                std::swap(M(k, j), M(p, j));
            std::swap(at[uk], at[static_cast<std::size_t>(p)]);
            ++exchanges;
            if constexpr (kRecord) recorder->exchanged(k, p);
        }
        col[uk] = at[uk];
        const double pivot = M(k, k);
        pivots[k] = pivot;
        if constexpr (kRecord) recorder->pivoted(k, pivot);
        M(k, k) = 1; // the identity's entry, now in the inverse's column
        // The pivot row apart from the matrix: the compiler then knows no row it updates is it.
        std::array<double, kMaxOrder> row;
        for (int j = 0; j < n; ++j)
            row[static_cast<std::size_t>(j)] = M(k, j) /= pivot;
        for (int i = 0; i < n; ++i) {
            if (i == k) continue;
            double* __restrict target = &M(i, 0);
            const double f = target[k];
            target[k] = 0;
            if (f == 0) continue;
            if constexpr (kRecord) recorder->eliminated(i, k, f);
            for (int j = 0; j < n; ++j)
                target[j] -= f * row[static_cast<std::size_t>(j)];
        }
        if constexpr (kRecord) {
            Matrix W(n, n), X(n, n);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    if (j > k) {
                        W(i, j) = M(i, j);
                    } else {
                        W(i, j) = i == j ? 1 : 0;
                        X(i, col[static_cast<std::size_t>(j)]) = M(i, j);
                    }
                }
                if (i > k) X(i, at[static_cast<std::size_t>(i)]) = 1;
            }
            recorder->stepDone(k, W, X);
        }
    }
    return true;
}

// The two condition numbers of invert, ||A||1 ||A^-1||1 and ||B||1 ||B^-1||1.
struct Conditions {
    long double condition = 0;
    long double scaled = 0;
};

// Both in the extended type, whose range holds them however far the inverse runs past the
// Double range and however small A's entries are: X is the inverse of A with row i times
// 2^-shift[i], before the scales are taken back. B = D_r A D_c: each row of A divided by its
// largest magnitude (no row is zero: every pivot was not), then each column of that by its
// own, so B^-1 = D_c^-1 A^-1 D_r^-1 and B^-1(i, j) = colMax(i) A^-1(i, j) rowMax(j).
Conditions wideConditions(const Matrix& A, const Matrix& X, const int* shift) {
    const int n = A.rows;
    const auto un = static_cast<std::size_t>(n);
    std::vector<long double> power(un), rowMax(un, 0), colMax(un, 0), rowInverse(un);
    for (std::size_t j = 0; j < un; ++j)
        power[j] = std::ldexp(1.0L, -shift[j]);
    for (int i = 0; i < n; ++i) {
        long double big = 0;
        for (int j = 0; j < n; ++j)
            big = std::max(big, std::fabs(static_cast<long double>(A(i, j))));
        rowMax[static_cast<std::size_t>(i)] = big;
        rowInverse[static_cast<std::size_t>(i)] = 1 / big;
    }
    std::vector<long double> sumA(un, 0), sumX(un, 0), sumXScaled(un, 0);
    for (int i = 0; i < n; ++i) {
        const long double r = rowInverse[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const long double a = std::fabs(static_cast<long double>(A(i, j))) * r;
            colMax[static_cast<std::size_t>(j)] = std::max(colMax[static_cast<std::size_t>(j)], a);
            sumA[static_cast<std::size_t>(j)] += a;
        }
    }
    for (int i = 0; i < n; ++i) {
        const long double c = colMax[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const long double x = std::fabs(static_cast<long double>(X(i, j)));
            sumX[static_cast<std::size_t>(j)] += x;
            sumXScaled[static_cast<std::size_t>(j)] += x * c;
        }
    }
    // ||A^-1||1 (A^-1(i, j) = X(i, j) 2^-shift(j)), ||B||1 and ||B^-1||1.
    long double normInverse = 0, normB = 0, normBInverse = 0;
    for (std::size_t j = 0; j < un; ++j) {
        normInverse = std::max(normInverse, sumX[j] * power[j]);
        normB = std::max(normB, sumA[j] / colMax[j]);
        normBInverse = std::max(normBInverse, sumXScaled[j] * power[j] * rowMax[j]);
    }
    return {norm1Wide(A) * normInverse, normB * normBInverse};
}

} // namespace

Matrix Matrix::identity(int n) {
    Matrix I(n, n);
    for (int i = 0; i < n; ++i)
        I(i, i) = 1;
    return I;
}

Matrix Matrix::fromRows(const std::vector<std::vector<double>>& rows) {
    Matrix M(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int i = 0; i < M.rows; ++i) {
        if (static_cast<int>(rows[i].size()) != M.cols)
            common::fail(common::FailureCode::SubscriptOutOfRange);
        for (int j = 0; j < M.cols; ++j)
            M(i, j) = rows[i][j];
    }
    return M;
}

Matrix add(const Matrix& A, const Matrix& B) {
    requireSameSize(A, B);
    Matrix C(A.rows, A.cols);
    for (std::size_t k = 0; k < A.a.size(); ++k)
        C.a[k] = num::checked(A.a[k] + B.a[k]);
    return C;
}

Matrix subtract(const Matrix& A, const Matrix& B) {
    requireSameSize(A, B);
    Matrix C(A.rows, A.cols);
    for (std::size_t k = 0; k < A.a.size(); ++k)
        C.a[k] = num::checked(A.a[k] - B.a[k]);
    return C;
}

Matrix multiply(const Matrix& A, const Matrix& B) {
    if (A.cols != B.rows) common::fail(common::FailureCode::SubscriptOutOfRange);
    Matrix C(A.rows, B.cols);
    for (int i = 0; i < A.rows; ++i)
        for (int j = 0; j < B.cols; ++j) {
            CompensatedSum sum;
            for (int k = 0; k < A.cols; ++k)
                sum.addProduct(A(i, k), B(k, j));
            C(i, j) = sum.value();
        }
    return C;
}

double norm1(const Matrix& A) {
    return num::checked(static_cast<double>(norm1Wide(A)));
}

namespace {

// invert for an order known when compiling (N), or for A's (N = 0): see eliminate.
template <int N> Inverse invertOrder(const Matrix& A, InverseRecorder* recorder) {
    const int n = N ? N : A.rows;
    const auto un = static_cast<std::size_t>(n);
    Matrix W = A;
    // Each row scaled by a power of two to a largest entry below 1 (exact): no elimination step
    // then runs past the Double range for entries near its ends, and rows of very different
    // size pivot on their own scale. The inverse and the determinant take the scales back.
    // The same pass gathers A's column sums and its rows' equilibration (each row over its
    // largest magnitude) for the condition numbers.
    constexpr std::size_t kSize = N ? N : kMaxOrder;
    std::array<int, kSize> shift{};
    std::array<double, kSize> top{}; // row i of W's largest magnitude, in [0.5, 1)
    std::array<double, kSize> sumA{}, colTop{}, sumB{};
    for (int i = 0; i < n; ++i) {
        double big = 0;
        for (int j = 0; j < n; ++j)
            big = std::max(big, std::fabs(W(i, j)));
        if (big == 0) continue; // a zero row: no pivot for it below
        std::frexp(big, &shift[static_cast<std::size_t>(i)]);
        const PowerOfTwo scale(-shift[static_cast<std::size_t>(i)]);
        const double t = scale(big), r = 1 / t;
        top[static_cast<std::size_t>(i)] = t;
        for (int j = 0; j < n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            sumA[uj] += std::fabs(A(i, j));
            W(i, j) = scale(W(i, j));
            const double b = std::fabs(W(i, j)) * r;
            colTop[uj] = std::max(colTop[uj], b);
            sumB[uj] += b;
        }
    }
    if (recorder) recorder->scaled(std::vector<int>(shift.begin(), shift.begin() + n), W);
    std::array<double, kSize> pivots;
    int exchanges = 0;
    std::array<int, kSize> col;
    Inverse result;
    // Without a recorder the loops see no call that could touch W, and keep its rows in
    // registers.
    if (!(recorder ? eliminate<true, N>(W, pivots.data(), exchanges, col.data(), recorder)
                   : eliminate<false, N>(W, pivots.data(), exchanges, col.data(), nullptr))) {
        result.status = InverseStatus::Singular;
        result.determinant = 0;
        result.wideDeterminant = 0;
        return result;
    }
    // Column k of W is now column col[k] of X, the inverse of R A (R the rows' powers of two),
    // and A^-1 = X R. The equilibrated B = D_r A D_c has B^-1(i, j) = colTop(i) X(i, j) top(j)
    // (see wideConditions). One pass over W puts each column in its place with its scale taken
    // back and gives both inverses' column sums (by W's columns).
    // The determinant: the pivots' product in the extended type, then the rows' scales.
    long double det = exchanges % 2 ? -1 : 1;
    int totalShift = 0;
    for (std::size_t k = 0; k < un; ++k) {
        det *= pivots[k];
        totalShift += shift[k];
    }
    bool normal = true;
    std::array<double, kSize> factor{}, sumX{}, sumXB{};
    for (std::size_t k = 0; k < un; ++k) {
        const PowerOfTwo scale(-shift[static_cast<std::size_t>(col[k])]);
        normal = normal && scale.normal;
        factor[k] = scale.factor;
    }
    Matrix X(n, n);
    for (int i = 0; i < n; ++i) {
        const double c = colTop[static_cast<std::size_t>(i)];
        const double* from = &W(i, 0);
        double* to = &X(i, 0);
        for (std::size_t k = 0; k < un; ++k) {
            const double ax = std::fabs(from[k]);
            sumX[k] += ax;
            sumXB[k] += ax * c;
        }
        if (normal) {
            for (std::size_t k = 0; k < un; ++k)
                to[col[k]] = from[k] * factor[k];
        } else {
            for (std::size_t k = 0; k < un; ++k)
                to[col[k]] = PowerOfTwo(-shift[static_cast<std::size_t>(col[k])])(from[k]);
        }
    }
    // Every entry within the Double range: so when each column's sum times its scale is (a NaN
    // leaves its column's sum a NaN); past that, entry by entry.
    bool finite = normal;
    for (std::size_t k = 0; k < un; ++k)
        finite = finite && sumX[k] * factor[k] <= std::numeric_limits<double>::max();
    if (!finite)
        finite = std::all_of(X.a.begin(), X.a.end(), [](double v) { return std::isfinite(v); });
    // In Double while every sum is finite and no column of the row-equilibrated A is so small
    // that its entries lost digits below the normal range; ||A^-1||1 too while its column sums
    // times their scales are normal Doubles (a product by a power of two is then exact).
    // Otherwise again in the extended type.
    bool inDouble = normal;
    for (std::size_t j = 0; j < un; ++j)
        inDouble = inDouble && std::isfinite(sumA[j] + sumX[j] + sumXB[j]) && colTop[j] >= 0x1p-969;
    double normInverse = 0;
    if (inDouble) {
        for (std::size_t k = 0; k < un; ++k)
            normInverse = std::max(normInverse, sumX[k] * factor[k]);
        inDouble = normInverse <= std::numeric_limits<double>::max() &&
                   normInverse >= std::numeric_limits<double>::min();
    }
    Conditions cond;
    if (inDouble) {
        double normA = 0, normB = 0, normBInverse = 0;
        for (std::size_t k = 0; k < un; ++k) {
            normA = std::max(normA, sumA[k]);
            normB = std::max(normB, sumB[k] / colTop[k]);
            normBInverse = std::max(normBInverse, sumXB[k] * top[static_cast<std::size_t>(col[k])]);
        }
        cond.condition = static_cast<long double>(normA) * normInverse;
        cond.scaled = static_cast<long double>(normB) * normBInverse;
    } else {
        Matrix unscaled(n, n);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k)
                unscaled(i, col[static_cast<std::size_t>(k)]) = W(i, k);
        cond = wideConditions(A, unscaled, shift.data());
    }
    det = std::ldexp(det, totalShift);
    result.wideDeterminant = det;
    result.determinant = saturated(det);
    result.condition = saturated(cond.condition);
    // A NaN (an inverse of W that ran past the range) counts as beyond every bound.
    const long double scaled = cond.scaled;
    result.scaledCondition =
        scaled <= kSingularCondition ? static_cast<double>(scaled) : saturated(scaled);
    if (!(scaled <= kSingularCondition)) {
        result.status = InverseStatus::SingularToPrecision;
        return result;
    }
    if (!finite) {
        // Trustworthy, but not to be held in Double: the matrix has tiny entries beside others.
        result.status = InverseStatus::BeyondRange;
        return result;
    }
    result.status = InverseStatus::Inverted;
    result.inverse = std::move(X);
    return result;
}

// invert without a recorder, compiled once for each order.
template <int... N> Inverse invertByOrder(std::integer_sequence<int, N...>, const Matrix& A) {
    Inverse r;
    ((A.rows == N + 1 && (r = invertOrder<N + 1>(A, nullptr), true)) || ...);
    return r;
}

} // namespace

Inverse invert(const Matrix& A, InverseRecorder* recorder) {
    const int n = A.rows;
    if (n < 1 || n > kMaxOrder || A.cols != n)
        common::fail(common::FailureCode::SubscriptOutOfRange);
    return recorder ? invertOrder<0>(A, recorder)
                    : invertByOrder(std::make_integer_sequence<int, kMaxOrder>(), A);
}

std::string Inverse::determinantText() const {
    return wideText(wideDeterminant);
}

double residual(const Matrix& A, const Matrix& X) {
    if (A.cols != X.rows || A.rows != X.cols)
        common::fail(common::FailureCode::SubscriptOutOfRange);
    double worst = 0;
    for (int i = 0; i < A.rows; ++i)
        for (int j = 0; j < X.cols; ++j) {
            CompensatedSum sum;
            for (int k = 0; k < A.cols; ++k)
                sum.addProduct(A(i, k), X(k, j));
            if (i == j) sum.add(-1.0);
            worst = std::max(worst, std::fabs(sum.value()));
        }
    return worst;
}

std::string conditionWarning(double condition) {
    if (!(condition > kWarnCondition)) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1E", condition);
    std::string s = buf;
    const auto e = s.find('E');
    std::string mant = s.substr(0, e);
    if (mant.size() > 2 && mant.compare(mant.size() - 2, 2, ".0") == 0)
        mant.resize(mant.size() - 2);
    const int exponent = std::stoi(s.substr(e + 1));
    // One digit at the least: a number just under the refusal's bound still rounds to 1E+16.
    const int digits = std::max(1, 16 - exponent);
    return "Scaled condition number about " + mant + s.substr(e) + ": trust about " +
           std::to_string(digits) + (digits == 1 ? " digit" : " digits") + " of each entry.";
}

std::string blockText(const std::vector<std::vector<std::string>>& cells) {
    std::string out;
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j) out += '\t';
            out += row[j];
        }
        out += '\n';
    }
    return out;
}

} // namespace matrix
