// Sums, products and inverses against exact values; the warning and refusal bounds; block text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/failure.h"
#include "common/numrules.h"
#include "linear/double/matrixops.h"

namespace {

using namespace matrix;
using Rows = std::vector<std::vector<double>>;

Matrix M(const Rows& r) {
    return Matrix::fromRows(r);
}

Matrix constant(int rows, int cols, double v) {
    Matrix m(rows, cols);
    for (double& x : m.a)
        x = v;
    return m;
}

TEST(SumsAndDifferences, ExactEntries) {
    const struct {
        const char* label;
        Matrix A, B, sum, difference;
    } cases[] = {
        {"integers 2x3", M({{1, 2, 3}, {4, 5, 6}}), M({{6, 5, 4}, {3, 2, -1}}),
         M({{7, 7, 7}, {7, 7, 5}}), M({{-5, -3, -1}, {1, 3, 7}})},
        {"fractions", M({{0.5, 0.25}, {-0.125, 1.5}}), M({{0.25, 0.25}, {0.125, -3}}),
         M({{0.75, 0.5}, {0, -1.5}}), M({{0.25, 0}, {-0.25, 4.5}})},
        {"1x1", M({{-7}}), M({{7}}), M({{0}}), M({{-14}})},
        {"1x9 row", constant(1, 9, 2), constant(1, 9, 0.5), constant(1, 9, 2.5),
         constant(1, 9, 1.5)},
        {"9x9", constant(9, 9, 1e15), constant(9, 9, 1), constant(9, 9, 1e15 + 1),
         constant(9, 9, 1e15 - 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(add(c.A, c.B), c.sum) << c.label;
        EXPECT_EQ(subtract(c.A, c.B), c.difference) << c.label;
    }
}

TEST(SumsAndDifferences, DecimalFractionsShowAsTyped) {
    // 0.1 + 0.2 is not 0.3 in Double, but the shown fifteen digits are.
    const Matrix s = add(M({{0.1}}), M({{0.2}}));
    EXPECT_EQ(num::doubleText(s(0, 0)), "0.3");
}

TEST(SumsAndDifferences, BeyondTheDoubleRangeIsOverflow) {
    try {
        add(M({{1e308}}), M({{1e308}}));
        FAIL() << "no failure";
    } catch (const common::RuntimeFailure& f) {
        EXPECT_EQ(f.code(), common::FailureCode::Overflow);
    }
}

TEST(Products, ExactEntries) {
    const struct {
        const char* label;
        Matrix A, B, product;
    } cases[] = {
        {"2x3 by 3x2", M({{1, 2, 3}, {4, 5, 6}}), M({{7, 8}, {9, 10}, {11, 12}}),
         M({{58, 64}, {139, 154}})},
        {"fractions", M({{0.5, -0.25}}), M({{4, 0.5}, {2, -8}}), M({{1.5, 2.25}})},
        {"1x9 by 9x1", constant(1, 9, 3), constant(9, 1, 0.5), M({{13.5}})},
        {"9x1 by 1x9", constant(9, 1, -2), constant(1, 9, 0.25), constant(9, 9, -0.5)},
        {"identity", M({{1, 0}, {0, 1}}), M({{3.5, -1}, {2, 9}}), M({{3.5, -1}, {2, 9}})},
        // A plain running sum loses the 1 between the large terms; the compensated one keeps it.
        {"cancelling terms", M({{1e16, 1, -1e16}}), M({{1}, {1}, {1}}), M({{1}})},
        // The products' own rounding errors are summed too: 0.1 * 10 - 1 is not 0 in Double.
        {"product rounding", M({{0.1, -1}}), M({{10}, {1}}), M({{std::fma(0.1, 10, -1)}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(multiply(c.A, c.B), c.product) << c.label;
}

TEST(Products, BeyondTheDoubleRangeIsOverflow) {
    EXPECT_THROW(multiply(M({{1e200}}), M({{1e200}})), common::RuntimeFailure);
}

// The exact inverse of the Hilbert matrix of order n, whose entries are integers.
std::int64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t b = 1;
    for (int i = 1; i <= k; ++i)
        b = b * (n - k + i) / i;
    return b;
}
Matrix hilbertInverse(int n) {
    Matrix X(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const std::int64_t b = binomial(i + j - 2, i - 1);
            const std::int64_t v =
                (i + j - 1) * binomial(n + i - 1, n - j) * binomial(n + j - 1, n - i) * b * b;
            X(i - 1, j - 1) = ((i + j) % 2 ? -1.0 : 1.0) * static_cast<double>(v);
        }
    return X;
}
Matrix hilbert(int n) {
    Matrix H(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            H(i, j) = 1.0 / (i + j + 1);
    return H;
}

TEST(Inverses, HilbertWithinWhatTheConditionPromises) {
    for (int n = 2; n <= 10; ++n) {
        const Inverse r = invert(hilbert(n));
        ASSERT_EQ(r.status, InverseStatus::Inverted) << "order " << n;
        const Matrix exact = hilbertInverse(n);
        const double cond = norm1(hilbert(n)) * norm1(exact);
        EXPECT_NEAR(r.condition / cond, 1, 0.01) << "order " << n;
        const double error = norm1(subtract(r.inverse, exact)) / norm1(exact);
        EXPECT_LE(error, r.condition * 1e-15) << "order " << n;
        // The warning comes with order 7, the first whose condition number passes 1E+8.
        EXPECT_EQ(conditionWarning(r.scaledCondition).empty(), n < 7) << "order " << n;
    }
}

// The test matrices of the literature, orders 1 to 15: where an inverse is shown plainly ('.'),
// shown with the condition warning ('W') or refused as singular to working precision ('R').
// These are the answers the program gave when its bounds were set on the 1-norm condition number
// of A itself; the measure that row and column scaling does not change keeps every one of them.
double binomialD(int n, int k) {
    double b = 1;
    for (int i = 1; i <= k; ++i)
        b = b * (n - k + i) / i;
    return b;
}
Matrix pascal(int n) { // symmetric: P(i, j) = C(i + j, j), counting from 0
    Matrix P(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            P(i, j) = binomialD(i + j, j);
    return P;
}
Matrix lotkin(int n) { // the Hilbert matrix with its first row all ones
    Matrix L = hilbert(n);
    for (int j = 0; j < n; ++j)
        L(0, j) = 1;
    return L;
}
Matrix frank(int n) { // upper Hessenberg: F(i, j) = n - max(i, j) for j >= i - 1
    Matrix F(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            F(i, j) = j >= i - 1 ? n - std::max(i, j) : 0;
    return F;
}
Matrix kahan(int n) { // diag(s^i) (I - c * strict upper ones), s = sin 1.2, c = cos 1.2
    Matrix K(n, n);
    const double s = std::sin(1.2), c = std::cos(1.2);
    for (int i = 0; i < n; ++i) {
        const double si = std::pow(s, i);
        for (int j = i; j < n; ++j)
            K(i, j) = j == i ? si : -c * si;
    }
    return K;
}

TEST(Inverses, TestMatricesWarnedAndRefusedWhereTheyWere) {
    const struct {
        const char* name;
        Matrix (*make)(int);
        const char* answers; // orders 1 to 15
    } families[] = {
        {"Hilbert", hilbert, "......WWWWWRRRR"}, {"Pascal", pascal, "........WWWWWWW"},
        {"Lotkin", lotkin, "......WWWWWRRRR"},   {"Frank", frank, "..........WWWWW"},
        {"Kahan", kahan, "..............."},
    };
    for (const auto& f : families)
        for (int n = 1; n <= kMaxOrder; ++n) {
            const Inverse r = invert(f.make(n));
            const char answer = r.status == InverseStatus::SingularToPrecision ? 'R'
                                : r.status != InverseStatus::Inverted          ? '?'
                                : conditionWarning(r.scaledCondition).empty()  ? '.'
                                                                               : 'W';
            EXPECT_EQ(answer, f.answers[n - 1]) << f.name << " " << n;
        }
}

// The two condition numbers: of A as typed, and of A scaled, whose warning and refusal stand
// whatever the scale of the rows and columns. Both are 1-norm ones: a lower triangle, where the
// 1-norm and the infinity norm differ (every matrix above is symmetric or 2x2, where they agree).
TEST(Inverses, ConditionNumbers) {
    const struct {
        const char* label;
        Matrix A;
        double condition, scaled; // exact
    } cases[] = {
        // ||A||1 = 3, ||A^-1||1 = 0.5 + 0.125 + 1/64 = 1.7083..: 5.125 (the infinity norm: 4.5).
        // Scaled, the rows are (1 0 0) (0.25 1 0) (0 0.125 1): 1.25 * 1.28125 (infinity: 1.5625).
        {"lower triangle", M({{2, 0, 0}, {1, 4, 0}, {0, 1, 8}}), 5.125, 1.6015625},
        {"identity", Matrix::identity(3), 1, 1},
        {"rows of very different size", M({{1e200, 2}, {1, 1e-200}}), HUGE_VAL, 8},
        {"the same with its columns scaled", M({{1e100, 2e100}, {1e-100, 1e-100}}), 6e200, 8},
        {"a diagonal of every scale", M({{1e300, 0, 0}, {0, 1, 0}, {0, 0, 1e-300}}), HUGE_VAL, 1},
        // ||A||1 = 3a and ||A^-1||1 = 3/a, past the Double range; scaled, the rows are (1 1)
        // (0.5 1): 2 * 4.
        {"inverse column sums beyond the Double range",
         M({{1.5e-308, 1.5e-308}, {1.5e-308, 3e-308}}), 9, 8},
    };
    for (const auto& c : cases) {
        const Inverse r = invert(c.A);
        ASSERT_EQ(r.status, InverseStatus::Inverted) << c.label;
        if (std::isinf(c.condition))
            EXPECT_EQ(r.condition, c.condition) << c.label;
        else
            EXPECT_NEAR(r.condition, c.condition, 1e-15 * c.condition) << c.label;
        EXPECT_NEAR(r.scaledCondition, c.scaled, 1e-15 * c.scaled) << c.label;
        EXPECT_EQ(conditionWarning(r.scaledCondition), "") << c.label;
    }
}

// The bounds on the scaled condition number, each row failing for a bound a decade off.
TEST(Inverses, WarningAndRefusalBounds) {
    // Hilbert 11 (1-norm condition 1.2E+15, scaled 3.4E+14) is inverted with its warning.
    const Inverse h11 = invert(hilbert(11));
    ASSERT_EQ(h11.status, InverseStatus::Inverted);
    EXPECT_EQ(conditionWarning(h11.scaledCondition),
              "Scaled condition number about 3.4E+14: trust about 2 digits of each entry.");
    // 1 beside 1 + 2^-50: scaled condition 4.5E+15, inverted with one digit to trust (exactly:
    // the inverse is 2^50 (1 + 2^-50, -1; -1, 1)).
    const double e = std::ldexp(1.0, -50);
    const Inverse near = invert(M({{1, 1}, {1, 1 + e}}));
    ASSERT_EQ(near.status, InverseStatus::Inverted);
    EXPECT_EQ(near.inverse, M({{1 / e + 1, -1 / e}, {-1 / e, 1 / e}}));
    EXPECT_EQ(conditionWarning(near.scaledCondition),
              "Scaled condition number about 4.5E+15: trust about 1 digit of each entry.");
    // Hilbert 12 (1-norm condition 4E+16, scaled 1.1E+16) and 13 are refused.
    EXPECT_EQ(invert(hilbert(12)).status, InverseStatus::SingularToPrecision);
    // Hilbert 6 has no warning (scaled 1E+07), Hilbert 7 has (3.4E+08).
    EXPECT_EQ(conditionWarning(invert(hilbert(6)).scaledCondition), "");
    EXPECT_EQ(conditionWarning(invert(hilbert(7)).scaledCondition),
              "Scaled condition number about 3.4E+08: trust about 8 digits of each entry.");
}

TEST(Inverses, HilbertThirteenIsSingularToWorkingPrecision) {
    EXPECT_EQ(invert(hilbert(13)).status, InverseStatus::SingularToPrecision);
}

TEST(Inverses, ExactCases) {
    const struct {
        const char* label;
        Matrix A, inverse;
        std::string determinant;
    } cases[] = {
        {"1x1", M({{4}}), M({{0.25}}), "4"},
        {"2x2", M({{4, 7}, {2, 6}}), M({{0.6, -0.7}, {-0.2, 0.4}}), "10"},
        {"swap", M({{0, 1}, {1, 0}}), M({{0, 1}, {1, 0}}), "-1"},
        {"cyclic permutation", M({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}),
         M({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}), "1"},
        {"upper triangular", M({{1, 1, 1}, {0, 1, 1}, {0, 0, 1}}),
         M({{1, -1, 0}, {0, 1, -1}, {0, 0, 1}}), "1"},
        {"lower triangular", M({{2, 0, 0}, {1, 4, 0}, {0, 1, 8}}),
         M({{0.5, 0, 0}, {-0.125, 0.25, 0}, {1.0 / 64, -1.0 / 32, 0.125}}), "64"},
        {"diagonal beyond the Double range", M({{1e300, 0}, {0, 1e300}}),
         M({{1e-300, 0}, {0, 1e-300}}), "1E+600"},
        // Eliminating with entries near the top of the Double range runs past it unless the
        // rows are scaled first; the inverse itself is small but representable.
        {"entries near the top of the range", M({{1e308, 1e308}, {1e308, -1e308}}),
         M({{5e-309, 5e-309}, {5e-309, -5e-309}}), "-2E+616"},
        // Rows and columns of very different size: the 1-norm condition number is 1E+400 and
        // the 2x2 is still inverted to the last digit (it was refused as singular).
        {"rows of very different size", M({{1e200, 2}, {1, 1e-200}}),
         M({{-1e-200, 2}, {1, -1e200}}), "-1"},
        {"the same with its columns scaled", M({{1e100, 2e100}, {1e-100, 1e-100}}),
         M({{-1e-100, 2e100}, {1e-100, -1e100}}), "-1"},
        {"the same with its rows scaled", M({{1e50, 2e-150}, {1e150, 1e-50}}),
         M({{-1e-50, 2e-150}, {1e150, -1e50}}), "-1"},
        // Each entry of the inverse is a Double, the sum of a column's magnitudes is not.
        {"an inverse whose column sums pass the Double range",
         M({{1.5e-308, 1.5e-308}, {1.5e-308, 3e-308}}),
         M({{2 / 1.5e-308, -1 / 1.5e-308}, {-1 / 1.5e-308, 1 / 1.5e-308}}), "2.25E-616"},
    };
    for (const auto& c : cases) {
        const Inverse r = invert(c.A);
        ASSERT_EQ(r.status, InverseStatus::Inverted) << c.label;
        for (std::size_t k = 0; k < c.inverse.a.size(); ++k)
            EXPECT_NEAR(r.inverse.a[k], c.inverse.a[k], 1e-15 * std::fabs(c.inverse.a[k]))
                << c.label << " entry " << k;
        EXPECT_EQ(r.determinantText(), c.determinant) << c.label;
        EXPECT_LE(residual(c.A, r.inverse), 1e-15) << c.label;
    }
}

TEST(Inverses, ExactAtTheEndsOfTheDoubleRange) {
    // Rows and columns are scaled by powers of two, by a multiplication where the power is a
    // normal Double and by ldexp past that; on both sides of the switch 1/d is exactly rounded.
    for (double d : {0x1p-1023, 0x1p-1022, 0x1.8p-1022, -0x1.8p-1021, 0x1p1020, 0x1.8p1020,
                     -0x1.8p1021, 0x1p1022, 0x1p1023}) {
        const Inverse r = invert(M({{d}}));
        ASSERT_EQ(r.status, InverseStatus::Inverted) << d;
        EXPECT_EQ(r.inverse(0, 0), 1 / d) << d;
        EXPECT_EQ(r.determinant, d) << d;
        const Inverse swapped = invert(M({{0, d}, {d, 0}}));
        ASSERT_EQ(swapped.status, InverseStatus::Inverted) << d;
        EXPECT_EQ(swapped.inverse, M({{0, 1 / d}, {1 / d, 0}})) << d;
    }
}

TEST(Inverses, PivotIsTheLargestInItsColumn) {
    // Without the exchange the tiny pivot turns 1 into roundoff: the inverse would be far off.
    const Inverse r = invert(M({{1e-20, 1}, {1, 1}}));
    ASSERT_EQ(r.status, InverseStatus::Inverted);
    EXPECT_NEAR(r.inverse(0, 0), -1, 1e-15);
    EXPECT_NEAR(r.inverse(0, 1), 1, 1e-15);
    EXPECT_NEAR(r.inverse(1, 0), 1, 1e-15);
    EXPECT_NEAR(r.inverse(1, 1), -1e-20, 1e-30);
}

TEST(Inverses, SingularAndSingularThroughRounding) {
    const struct {
        const char* label;
        Matrix A;
        InverseStatus status;
    } cases[] = {
        {"zero", M({{0}}), InverseStatus::Singular},
        {"equal rows", M({{1, 2}, {2, 4}}), InverseStatus::Singular},
        {"zero column", M({{1, 0, 3}, {4, 0, 6}, {7, 0, 9}}), InverseStatus::Singular},
        // Row 3 is 2 * row 2 - row 1; with its rows scaled the elimination meets the exact zero.
        {"dependent rows", M({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), InverseStatus::Singular},
        {"tenths", M({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}),
         InverseStatus::SingularToPrecision},
    };
    for (const auto& c : cases) {
        const Inverse r = invert(c.A);
        EXPECT_EQ(r.status, c.status) << c.label;
        if (c.status == InverseStatus::Singular) {
            EXPECT_EQ(r.determinantText(), "0") << c.label;
        }
    }
}

TEST(Inverses, InverseBeyondTheDoubleRange) {
    // A tiny entry, alone or beside ordinary ones: scaled, the matrix is the identity, and its
    // inverse, 1E+310 on the diagonal, is exact but for the Double range. Said so, not a failure.
    for (const Matrix& A : {M({{1e-310}}), M({{1e-310, 0}, {0, 1}}), M({{0, 2}, {1e-310, 0}})}) {
        const Inverse r = invert(A);
        EXPECT_EQ(r.status, InverseStatus::BeyondRange);
        EXPECT_EQ(r.scaledCondition, 1);
    }
}

TEST(Inverses, Residual) {
    const Matrix A = M({{4, 7}, {2, 6}});
    EXPECT_EQ(residual(A, M({{0.6, -0.7}, {-0.2, 0.4}})) < 1e-15, true);
    // A wrong inverse shows: |A * X - I| has 1 at (1, 1) for X = 0.
    EXPECT_EQ(residual(A, Matrix(2, 2)), 1);
}

TEST(ConditionWarning, Text) {
    const struct {
        double condition;
        const char* expected;
    } cases[] = {
        {1e8, ""},
        {3.2e12, "Scaled condition number about 3.2E+12: trust about 4 digits of each entry."},
        {1.04e8, "Scaled condition number about 1E+08: trust about 8 digits of each entry."},
        {9.96e12, "Scaled condition number about 1E+13: trust about 3 digits of each entry."},
        {4.5e15, "Scaled condition number about 4.5E+15: trust about 1 digit of each entry."},
        {9.99e15, "Scaled condition number about 1E+16: trust about 1 digit of each entry."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conditionWarning(c.condition), c.expected) << c.condition;
}

TEST(BlockText, TabSeparatedRows) {
    EXPECT_EQ(blockText({{"1.5", "-2"}, {"3E+20", ""}}), "1.5\t-2\n3E+20\t\n");
    EXPECT_EQ(blockText({{"7"}}), "7\n");
}

} // namespace
