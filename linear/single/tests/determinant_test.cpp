#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/failure.h"
#include "common/numrules.h"
#include "linear/single/determinant.h"

namespace {

using Rows = std::vector<std::vector<double>>;
using common::FailureCode;
using linsys::determinantOf;

Rows onesPlusIdentity(int n) {
    Rows rows(n, std::vector<double>(n, 1.0));
    for (int i = 0; i < n; ++i)
        rows[i][i] = 2.0;
    return rows;
}

Rows antiDiagonal(int n) {
    Rows rows(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        rows[i][n - 1 - i] = 1.0;
    return rows;
}

struct ValueCase {
    const char* label;
    Rows rows;
    std::string text; // double text of the value
    int swaps;
};

const std::vector<ValueCase> valueCases = {
    {"order 0 is the empty product", {}, "1", 0},
    {"1x1 one tenth shows its Single", {{0.1}}, "0.100000001490116", 0},
    {"1x1 a third shows its Single", {{1.0 / 3}}, "0.333333343267441", 0},
    {"1x1 negative", {{-7}}, "-7", 0},
    {"1x1 zero", {{0}}, "0", 0},
    {"rows (1,2) (3,4)", {{1, 2}, {3, 4}}, "-2", 0},
    {"rows (0,1) (1,0): one exchange", {{0, 1}, {1, 0}}, "-1", 1},
    {"rows (2,1) (1,3)", {{2, 1}, {1, 3}}, "5", 0},
    {"fractions are taken", {{0.5, 1}, {1, 4}}, "1", 0},
    {"negative fractions", {{-1.5, 2.25}, {4, -0.75}}, "-7.875", 0},
    {"rows (0,1) (0,2): zero column", {{0, 1}, {0, 2}}, "0", 0},
    {"zero pivot takes the first non-zero row below", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, "1", 2},
    {"next row already non-zero", {{0, 2, 1}, {3, 1, 0}, {1, 1, 1}}, "-4", 1},
    {"anti-diagonal 3: odd permutation", antiDiagonal(3), "-1", 1},
    {"anti-diagonal 4: even permutation", antiDiagonal(4), "1", 2},
    {"anti-diagonal 15", antiDiagonal(15), "-1", 7},
    {"odd exchanges and a zero value show 0", {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}}, "0", 1},
    {"zero pivot late in the elimination", {{1, 2, 3}, {2, 4, 7}, {1, 3, 3}}, "-1", 1},
    {"singular with equal rows", {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, "0", 0},
    {"Single rounding of tenths", {{0.1, 0.2}, {0.3, 0.4}}, "-0.0200000014156103", 0},
    {"Single rounding of the quotient", {{3, 1}, {1, 3}}, "8", 0},
    {"Single rounding over 15 rows", onesPlusIdentity(15), "16.0000076293945", 0},
    {"Hilbert 4 in Singles",
     {{1, 1.0 / 2, 1.0 / 3, 1.0 / 4},
      {1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5},
      {1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6},
      {1.0 / 4, 1.0 / 5, 1.0 / 6, 1.0 / 7}},
     "1.65344701485992E-07",
     0},
    {"large but within the Single range", {{1e19, 0}, {0, 1e19}}, "9.99999968028569E+37", 0},
    // Every quotient is a Single: 8/5 and 1/5 round, and the product shows it.
    {"quotients held as Singles", {{5, 9, 4}, {8, 3, 3}, {1, 1, 9}}, "-481.000030517578", 0},
    // Column 4 cancels to about 1E-7 where the exact pivot is 0; dividing by that noise gave 760.
    {"a pivot lost to rounding is exchanged",
     {{-3, -2, -1, 2, -1},
      {1, 2, 2, 2, 0},
      {-2, 0, 1, -1, 3},
      {-2, 3, 0, -3, 3},
      {-1, 0, -2, 0, -2}},
     "-11.9999361038208",
     1},
    // An exact zero pivot cancels to residue; dividing by it gave 0.
    {"a 6-by-6 integer matrix with a lost pivot",
     {{-3, 1, -3, 0, 1, 1},
      {-3, 2, 0, 0, 3, -1},
      {2, -1, 1, 2, 0, -3},
      {3, 1, -2, -2, 1, 3},
      {0, 0, -3, 3, 1, -2},
      {-2, -3, -1, 2, 2, 0}},
     "520.000549316406",
     1},
    // A typed pivot is divided by however small it stands beside its column: the quotients
    // 4500 and 0.001 leave every later entry exact.
    {"a small typed pivot over a large column keeps the exact value",
     {{2, 1, 0}, {9000, 5000, 9000}, {-1, 0, 2}},
     "-7000",
     0},
    {"a typed pivot left whole by elimination keeps the exact value",
     {{0, 3, 3}, {1, 9000, 9000}, {2, 1, 2}},
     "-3",
     1},
    // No quotient by a typed pivot fits a Single here: the huge entry becomes the pivot instead.
    {"a tiny pivot under a huge entry is exchanged",
     {{1e-38, 1}, {1e38, 1}},
     "-9.99999968028569E+37",
     1},
};

TEST(DeterminantValue, TableOfMatrices) {
    for (const auto& c : valueCases) {
        SCOPED_TRACE(c.label);
        const auto r = determinantOf(c.rows);
        EXPECT_EQ(num::doubleText(r.Det), c.text);
        EXPECT_EQ(r.SwapCount, c.swaps);
        if (r.Det == 0) {
            EXPECT_FALSE(std::signbit(r.Det)) << "negative zero";
        }
    }
}

// The exact determinant of an integer matrix by fraction-free elimination: every division is
// exact, and 128 bits hold the products for orders up to 15 with entries of magnitude 3.
__int128 exactDeterminant(std::vector<std::vector<__int128>> a) {
    const int n = static_cast<int>(a.size());
    __int128 sign = 1, previous = 1;
    for (int k = 0; k < n - 1; ++k) {
        if (a[k][k] == 0) {
            int r = k + 1;
            while (r < n && a[r][k] == 0)
                ++r;
            if (r == n) return 0;
            std::swap(a[k], a[r]);
            sign = -sign;
        }
        for (int i = k + 1; i < n; ++i)
            for (int j = k + 1; j < n; ++j)
                a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / previous;
        previous = a[k][k];
    }
    return n == 0 ? 1 : sign * a[n - 1][n - 1];
}

// Small integer matrices often cancel a pivot to rounding noise instead of 0; a value that
// divides by that noise is far from the exact integer.
TEST(DeterminantValue, RandomIntegerMatricesMatchTheExactValue) {
    std::mt19937 random(20240607);
    for (int n = 3; n <= 15; ++n) {
        for (int sample = 0; sample < 40; ++sample) {
            Rows rows(n, std::vector<double>(n));
            std::vector<std::vector<__int128>> exact(n, std::vector<__int128>(n));
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const int v = static_cast<int>(random() % 7) - 3;
                    rows[i][j] = v;
                    exact[i][j] = v;
                }
            const double want = static_cast<double>(exactDeterminant(exact));
            const double got = determinantOf(rows).Det;
            // A non-zero integer determinant is at least 1 in magnitude.
            EXPECT_LE(std::fabs(got - want), 1e-3 * std::max(1.0, std::fabs(want)))
                << "order " << n << " sample " << sample << ": exact " << want;
        }
    }
}

struct FailureCase {
    const char* label;
    Rows rows;
};

TEST(DeterminantValue, OverflowIsTheFailure) {
    const std::vector<FailureCase> cases = {
        {"entry beyond the Single range", {{1e39}}},
        {"elimination product beyond the range", {{1, 1e38}, {10, 1}}},
        {"difference beyond the range", {{1, 3e38}, {-1, 3e38}}},
        {"diagonal product beyond the range", {{1e38, 0}, {0, 1e38}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            determinantOf(c.rows);
            ADD_FAILURE() << "no failure";
        } catch (const common::RuntimeFailure& f) {
            EXPECT_EQ(f.code(), FailureCode::Overflow);
        }
    }
}

// The working matrix is eliminated in place: the window reads a fresh one for every Find.
TEST(DeterminantElimination, LeavesTheUpperTriangle) {
    linsys::DeterminantMatrix Mat{};
    const double rows[3][3] = {{0, 1, 0}, {0, 0, 1}, {2, 0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            Mat[i][j] = static_cast<float>(rows[i - 1][j - 1]);
    const auto r = linsys::eliminateDeterminant(Mat, 3);
    EXPECT_EQ(num::doubleText(r.Det), "2");
    EXPECT_EQ(Mat[1][1], 2.0f);
    EXPECT_EQ(Mat[2][2], 1.0f);
    EXPECT_EQ(Mat[3][3], 1.0f);
    EXPECT_EQ(Mat[2][1], 0.0f);
    EXPECT_EQ(Mat[3][1], 0.0f);
    EXPECT_EQ(Mat[3][2], 0.0f);
}

TEST(DeterminantElimination, OrderOutsideTheMatrixIsASubscriptFailure) {
    linsys::DeterminantMatrix Mat{};
    for (int n : {-1, 17}) {
        try {
            linsys::eliminateDeterminant(Mat, n);
            ADD_FAILURE() << "order " << n << " accepted";
        } catch (const common::RuntimeFailure& f) {
            EXPECT_EQ(f.code(), FailureCode::SubscriptOutOfRange);
        }
    }
}

} // namespace

// The working is recorded by the elimination itself: the value, the exchanges and the matrix
// left are bit for bit those of the run without it, and the table's last block is that matrix.
TEST(DeterminantWorking, IsTheEliminationTaken) {
    for (const auto& c : valueCases) {
        SCOPED_TRACE(c.label);
        const auto plain = determinantOf(c.rows);
        common::StepTable t;
        const auto recorded = determinantOf(c.rows, &t);
        EXPECT_EQ(std::memcmp(&plain.Det, &recorded.Det, sizeof plain.Det), 0);
        EXPECT_EQ(plain.SwapCount, recorded.SwapCount);
        const std::size_t n = c.rows.size();
        ASSERT_EQ(t.columns.size(), 4 + n);
        EXPECT_EQ(t.rows.size() % std::max<std::size_t>(n, 1), 0u);
        std::size_t exchanges = 0;
        for (const auto& r : t.rows)
            exchanges += r[1].rfind("rows ", 0) == 0;
        EXPECT_EQ(exchanges, recorded.SwapCount);
    }
    // A 2 by 2 whose zero pivot is exchanged: step 0 as given, step 1 after the exchange.
    common::StepTable t;
    determinantOf({{0, 2}, {3, 1}}, &t);
    const std::vector<std::vector<std::string>> expected = {
        {"0", "", "", "1", "0", "2"},
        {"", "", "", "2", "3", "1"},
        {"1", "rows 1 and 2", "3", "1", "3", "1"},
        {"", "", "", "2", "0", "2"},
    };
    EXPECT_EQ(t.rows, expected);
    // A column zero from the diagonal down ends it, and the note says so.
    determinantOf({{0, 1}, {0, 2}}, &t);
    EXPECT_NE(t.note.find("Column 1 is zero"), std::string::npos) << t.note;
    EXPECT_EQ(t.rows.size(), 2u);
}
