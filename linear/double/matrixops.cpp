#include "linear/double/matrixops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// The same norm for the condition number, in Double where no column sum passes its range
// (a relative error of at most 15 units in the last place, nothing beside the digits the
// condition number is shown with). Every column at once, row by row, so the sums vectorise.
// Infinite or NaN where an entry is: sums of magnitudes carry either through.
double norm1Double(const Matrix& A) {
    const auto cols = static_cast<std::size_t>(A.cols);
    if (cols > static_cast<std::size_t>(kMaxOrder)) return static_cast<double>(norm1Wide(A));
    double sum[kMaxOrder] = {};
    for (int i = 0; i < A.rows; ++i) {
        const double* row = &A.a[static_cast<std::size_t>(i) * cols];
        for (std::size_t j = 0; j < cols; ++j)
            sum[j] += std::fabs(row[j]);
    }
    double best = 0, bad = 0;
    for (std::size_t j = 0; j < cols; ++j) {
        best = std::max(best, sum[j]);
        bad += sum[j] * 0; // NaN for a sum that is infinite or NaN
    }
    return bad == 0 ? best : HUGE_VAL;
}

// The norm, from the Double sums unless one of them passed the range.
long double norm1Fast(const Matrix& A) {
    const double d = norm1Double(A);
    return std::isfinite(d) ? d : norm1Wide(A);
}

// The exponent frexp gives a non-zero finite v (v = m 2^e, 0.5 <= |m| < 1), from its bits where
// v is normal: the library call per row was a measurable part of a small inverse.
int frexpExponent(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0) {
        int e = 0;
        std::frexp(v, &e);
        return e;
    }
    return biased - 1022;
}

// x times 2^e exactly as ldexp rounds it: while 2^e is a normal Double the product is that one
// correctly rounded multiplication, and far cheaper than the library call per entry.
struct PowerOfTwo {
    explicit PowerOfTwo(int exponent)
        : e(exponent), normal(exponent >= std::numeric_limits<double>::min_exponent - 1 &&
                              exponent <= std::numeric_limits<double>::max_exponent - 1),
          factor(normal ? twoTo(exponent) : 0) {}
    double operator()(double x) const { return normal ? x * factor : std::ldexp(x, e); }
    // 2^e for a normal power, from its bits (the library call per row and column was a
    // measurable part of a small inverse).
    static double twoTo(int exponent) {
        const std::uint64_t bits = static_cast<std::uint64_t>(exponent + 1023) << 52;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    int e;
    bool normal;
    double factor;
};

// 2^e in the extended type (x87's 80 bits: a 64-bit significand with its leading 1, a 15-bit
// exponent), from its bits: |e| below 16383, which fifteen rows' scales never reach. The
// library's ldexp was a measurable part of a small inverse.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the extended type is x87's");
long double wideTwoTo(int e) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = std::uint64_t{1} << 63;
    const auto exponent = static_cast<std::uint16_t>(e + 16383);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &exponent, sizeof exponent);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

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

} // namespace

std::string Inverse::determinantText() const {
    return wideText(determinantWide);
}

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

Inverse invert(const Matrix& A) {
    const int n = A.rows;
    if (n < 1 || n > kMaxOrder || A.cols != n)
        common::fail(common::FailureCode::SubscriptOutOfRange);
    Matrix W = A;
    // Each row scaled by a power of two to a largest entry below 1 (exact): no elimination step
    // then runs past the Double range for entries near its ends, and rows of very different
    // size pivot on their own scale. The inverse and the determinant take the scales back.
    int shift[kMaxOrder] = {};
    for (int i = 0; i < n; ++i) {
        double big = 0;
        for (int j = 0; j < n; ++j)
            big = std::max(big, std::fabs(W(i, j)));
        if (big == 0) continue;
        shift[i] = frexpExponent(big);
        if (shift[i] == 0) continue; // a factor of 1
        const PowerOfTwo scale(-shift[i]);
        double* row = &W.a[static_cast<std::size_t>(i) * static_cast<std::size_t>(n)];
        if (scale.normal) // one multiplication per entry, which vectorises
            for (int j = 0; j < n; ++j)
                row[j] *= scale.factor;
        else
            for (int j = 0; j < n; ++j)
                row[j] = scale(row[j]);
    }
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
            result.determinantWide = 0;
            return result;
        }
        if (p != k) {
            for (int j = 0; j < n; ++j) {
                std::swap(W(k, j), W(p, j));
                std::swap(X(k, j), X(p, j));
            }
            det = -det;
        }
        const double pivot = W(k, k);
        det *= pivot;
        for (int j = k; j < n; ++j)
            W(k, j) /= pivot;
        for (int j = 0; j < n; ++j)
            X(k, j) /= pivot;
        for (int i = 0; i < n; ++i) {
            const double f = W(i, k);
            if (i == k || f == 0) continue;
            for (int j = k; j < n; ++j)
                W(i, j) -= f * W(k, j);
            for (int j = 0; j < n; ++j)
                X(i, j) -= f * X(k, j);
        }
    }
    int totalShift = 0;
    bool allNormal = true, anyShift = false;
    double factor[kMaxOrder];
    for (int j = 0; j < n; ++j) {
        totalShift += shift[j];
        anyShift = anyShift || shift[j] != 0;
        const PowerOfTwo scale(-shift[j]);
        allNormal = allNormal && scale.normal;
        factor[j] = scale.factor;
    }
    if (allNormal && anyShift) {
        // Row by row, every column's factor at once (1 where a row needed no scale).
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                X(i, j) *= factor[j];
    } else if (!allNormal) {
        for (int j = 0; j < n; ++j) {
            const PowerOfTwo scale(-shift[j]);
            for (int i = 0; i < n; ++i)
                X(i, j) = scale(X(i, j));
        }
    }
    // The product's scale, exactly as ldexp rounds it: a multiplication by a power of two that
    // is itself a normal extended value is that one correctly rounded operation.
    if (totalShift != 0) det *= wideTwoTo(totalShift);
    const long double normA = norm1Fast(A);
    // Finite column sums of |X|: every entry finite, and the norm at once.
    const double normXDouble = norm1Double(X);
    if (!std::isfinite(normXDouble) &&
        !std::all_of(X.a.begin(), X.a.end(), [](double v) { return std::isfinite(v); })) {
        // The inverse ran past the Double range. For a matrix of ordinary size that puts its
        // condition number far beyond the refusal's bound; only a matrix of tiny entries can have
        // so large an inverse and a fair condition number, and that inverse cannot be shown.
        const long double dmax = std::numeric_limits<double>::max();
        if (normA * dmax <= kSingularCondition) common::fail(common::FailureCode::Overflow);
        result.status = InverseStatus::SingularToPrecision;
        result.determinantWide = det;
        result.determinant = saturated(det);
        result.condition = static_cast<double>(dmax);
        return result;
    }
    const long double condition = normA * (std::isfinite(normXDouble) ? normXDouble : norm1Wide(X));
    result.determinantWide = det;
    result.determinant = saturated(det);
    if (condition > kSingularCondition) {
        result.status = InverseStatus::SingularToPrecision;
        result.condition = saturated(condition);
        return result;
    }
    result.status = InverseStatus::Inverted;
    result.condition = static_cast<double>(condition);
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
    return "Condition number about " + mant + s.substr(e) + ": trust about " +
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
