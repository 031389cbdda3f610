#include "linear/double/matrixops.h"

#include <algorithm>
#include <cmath>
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

// x times 2^e exactly as ldexp rounds it: while 2^e is a normal Double the product is that one
// correctly rounded multiplication, and far cheaper than the library call per entry.
struct PowerOfTwo {
    explicit PowerOfTwo(int exponent)
        : e(exponent), normal(exponent >= std::numeric_limits<double>::min_exponent - 1 &&
                              exponent <= std::numeric_limits<double>::max_exponent - 1),
          factor(normal ? std::ldexp(1.0, exponent) : 0) {}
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
std::string determinantText(long double det) {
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

Inverse invert(const Matrix& A, InverseRecorder* recorder) {
    const int n = A.rows;
    if (n < 1 || n > kMaxOrder || A.cols != n)
        common::fail(common::FailureCode::SubscriptOutOfRange);
    Matrix W = A;
    // Each row scaled by a power of two to a largest entry below 1 (exact): no elimination step
    // then runs past the Double range for entries near its ends, and rows of very different
    // size pivot on their own scale. The inverse and the determinant take the scales back.
    std::vector<int> shift(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        double big = 0;
        for (int j = 0; j < n; ++j)
            big = std::max(big, std::fabs(W(i, j)));
        if (big == 0) continue;
        std::frexp(big, &shift[static_cast<std::size_t>(i)]);
        const PowerOfTwo scale(-shift[static_cast<std::size_t>(i)]);
        for (int j = 0; j < n; ++j)
            W(i, j) = scale(W(i, j));
    }
    if (recorder) recorder->scaled(shift, W);
    Matrix X = Matrix::identity(n);
    long double det = 1;
    Inverse result;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(W(i, k)) > std::fabs(W(p, k))) p = i;
        if (W(p, k) == 0) {
            result.status = InverseStatus::Singular;
            result.determinant = 0;
            result.determinantText = "0";
            return result;
        }
        if (p != k) {
            for (int j = 0; j < n; ++j) {
                std::swap(W(k, j), W(p, j));
                std::swap(X(k, j), X(p, j));
            }
            det = -det;
            if (recorder) recorder->exchanged(k, p);
        }
        const double pivot = W(k, k);
        det *= pivot;
        if (recorder) recorder->pivoted(k, pivot);
        for (int j = k; j < n; ++j)
            W(k, j) /= pivot;
        for (int j = 0; j < n; ++j)
            X(k, j) /= pivot;
        for (int i = 0; i < n; ++i) {
            const double f = W(i, k);
            if (i == k || f == 0) continue;
            if (recorder) recorder->eliminated(i, k, f);
            for (int j = k; j < n; ++j)
                W(i, j) -= f * W(k, j);
            for (int j = 0; j < n; ++j)
                X(i, j) -= f * X(k, j);
        }
        if (recorder) recorder->stepDone(k, W, X);
    }
    // X is now the inverse of W = R A, R the rows' powers of two: A^-1 = X R. The condition
    // numbers come from it in the extended type, whose range holds them however far the
    // inverse itself runs past the Double range. One pass over A and X, no division or ldexp
    // per entry: the cost stays beside the elimination's.
    const auto un = static_cast<std::size_t>(n);
    std::vector<long double> power(un), rowMax(un, 0), colMax(un, 0);
    for (std::size_t j = 0; j < un; ++j)
        power[j] = std::ldexp(1.0L, -shift[j]);
    // The equilibrated B = D_r A D_c: each row of A divided by its largest magnitude (no row is
    // zero: every pivot was not), then each column of that by its own. B^-1 = D_c^-1 A^-1 D_r^-1,
    // so B^-1(i, j) = colMax(i) A^-1(i, j) rowMax(j).
    std::vector<long double> rowInverse(un);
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
    const long double scaled = normB * normBInverse;

    int totalShift = 0;
    for (int j = 0; j < n; ++j) {
        const int sj = shift[static_cast<std::size_t>(j)];
        totalShift += sj;
        const PowerOfTwo scale(-sj);
        for (int i = 0; i < n; ++i)
            X(i, j) = scale(X(i, j));
    }
    det = std::ldexp(det, totalShift);
    result.determinantText = determinantText(det);
    result.determinant = saturated(det);
    result.condition = saturated(norm1Wide(A) * normInverse);
    // A NaN (an inverse of W that ran past the range) counts as beyond every bound.
    result.scaledCondition =
        scaled <= kSingularCondition ? static_cast<double>(scaled) : saturated(scaled);
    if (!(scaled <= kSingularCondition)) {
        result.status = InverseStatus::SingularToPrecision;
        return result;
    }
    if (!std::all_of(X.a.begin(), X.a.end(), [](double v) { return std::isfinite(v); })) {
        // Trustworthy, but not to be held in Double: the matrix has tiny entries beside others.
        result.status = InverseStatus::BeyondRange;
        return result;
    }
    result.status = InverseStatus::Inverted;
    result.inverse = std::move(X);
    return result;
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
