// The Working tables of the matrix programs, and the recorder that watches invert: it must not
// change a bit of the answer, and its last rows must be the inverse shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "linear/double/matrixops.h"
#include "linear/double/matrixsteps.h"

namespace {

using namespace matrix;

Matrix M(const std::vector<std::vector<double>>& r) {
    return Matrix::fromRows(r);
}

Matrix hilbert(int n) {
    Matrix h(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            h(i, j) = 1.0 / (i + j + 1);
    return h;
}

Matrix random(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> d(-1e3, 1e3);
    Matrix m(n, n);
    for (double& v : m.a)
        v = d(gen);
    return m;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBits(const Matrix& a, const Matrix& b) {
    if (a.rows != b.rows || a.cols != b.cols || a.a.size() != b.a.size()) return false;
    for (std::size_t k = 0; k < a.a.size(); ++k)
        if (!sameBits(a.a[k], b.a[k])) return false;
    return true;
}

TEST(InverseRecorder, LeavesEveryResultBitIdentical) {
    const struct {
        const char* label;
        Matrix A;
    } cases[] = {
        {"2x2", M({{4, 7}, {2, 6}})},
        {"exchange first", M({{0, 1}, {1, 0}})},
        {"singular exactly", M({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})},
        {"singular to precision", M({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}})},
        {"rows 400 decades apart", M({{1e200, 2}, {1, 1e-200}})},
        {"beyond the range", M({{1e-300, 0}, {0, 1e-300}})},
        {"Hilbert 11", hilbert(11)},
        {"random 15", random(15, 7)},
        {"random 9", random(9, 35)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Inverse plain = invert(c.A);
        InverseSteps steps(c.A);
        const Inverse watched = invert(c.A, &steps);
        EXPECT_EQ(plain.status, watched.status);
        EXPECT_TRUE(sameBits(plain.inverse, watched.inverse));
        EXPECT_TRUE(sameBits(plain.determinant, watched.determinant));
        EXPECT_EQ(plain.determinantText(), watched.determinantText());
        EXPECT_TRUE(sameBits(plain.condition, watched.condition));
        EXPECT_TRUE(sameBits(plain.scaledCondition, watched.scaledCondition));
    }
}

// The cells of row r of the table from column `first` on, n of them.
std::vector<std::string> cells(const common::StepTable& t, std::size_t r, std::size_t first,
                               int n) {
    return {t.rows[r].begin() + static_cast<long>(first),
            t.rows[r].begin() + static_cast<long>(first) + n};
}

TEST(InverseSteps, RecordsGivenScaledEachPivotStepAndTheInverse) {
    const Matrix A = M({{2, 6}, {4, 7}}); // the larger pivot is in row 2: one exchange
    InverseSteps steps(A);
    const Inverse r = invert(A, &steps);
    ASSERT_EQ(r.status, InverseStatus::Inverted);
    steps.finish(r.inverse);
    const common::StepTable& t = steps.table();
    ASSERT_EQ(t.columns, (std::vector<std::string>{"step", "exchange", "pivot", "row", "operation",
                                                   "A1", "A2", "I1", "I2"}));
    // Given, scaled, two pivot steps, the inverse: two rows each.
    ASSERT_EQ(t.rows.size(), 10u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"0", "", "", "1", "", "2", "6", "1", "0"}));
    // Row 1's largest entry 6 is scaled by 1/8, row 2's 7 by 1/8 too.
    EXPECT_EQ(t.rows[2], (std::vector<std::string>{"scale", "", "", "1", "× 0.125", "0.25", "0.75",
                                                   "1", "0"}));
    EXPECT_EQ(t.rows[3][4], "× 0.125");
    // Column 1: rows exchanged, pivot 0.5 (4/8), row 2 cleared with half of row 1.
    EXPECT_EQ(t.rows[4][0], "1");
    EXPECT_EQ(t.rows[4][1], "rows 1 and 2");
    EXPECT_EQ(t.rows[4][2], "0.5");
    EXPECT_EQ(t.rows[4][4], "÷ 0.5");
    EXPECT_EQ(t.rows[5][4], "- 0.25 × row 1");
    EXPECT_EQ(cells(t, 4, 5, 2), (std::vector<std::string>{"1", "1.75"}));
    EXPECT_EQ(cells(t, 5, 5, 2), (std::vector<std::string>{"0", "0.3125"}));
    // Column 2: no exchange; row 1 cleared with a negative factor's row.
    EXPECT_EQ(t.rows[6][0], "2");
    EXPECT_EQ(t.rows[6][1], "");
    EXPECT_EQ(t.rows[7][4], "÷ 0.3125");
    EXPECT_EQ(t.rows[6][4], "- 1.75 × row 2");
    EXPECT_EQ(cells(t, 6, 5, 2), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(cells(t, 7, 5, 2), (std::vector<std::string>{"0", "1"}));
    // The inverse rows are the answer as the result grid shows it.
    EXPECT_EQ(t.rows[8][0], "inverse");
    EXPECT_EQ(t.rows[8][4], "column 1 × 0.125");
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(t.rows[8 + static_cast<std::size_t>(i)][7 + static_cast<std::size_t>(j)],
                      num::doubleText(r.inverse(i, j)));
    EXPECT_EQ(cells(t, 9, 5, 2), (std::vector<std::string>{"0", "1"}));
}

TEST(InverseSteps, NegativeFactorIsAdded) {
    const Matrix A = M({{1, 0}, {-1, 1}});
    InverseSteps steps(A);
    invert(A, &steps);
    // Row 2 (scaled: -1, 1 by 1/2) gets 0.5 × row 1 added.
    EXPECT_EQ(steps.table().rows[5][4], "+ 0.5 × row 1");
}

TEST(MatrixSteps, SumAndProductEntries) {
    const Matrix A = M({{1, -2}, {3, 4}}), B = M({{5, 6}, {7, -8}});
    const common::StepTable d = sumSteps(A, B, true, subtract(A, B));
    EXPECT_EQ(d.columns, (std::vector<std::string>{"i", "j", "A(i, j)", "B(i, j)", "A - B"}));
    ASSERT_EQ(d.rows.size(), 4u);
    EXPECT_EQ(d.rows[1], (std::vector<std::string>{"1", "2", "-2", "6", "-8"}));
    EXPECT_EQ(sumSteps(A, B, false, add(A, B)).columns[4], "A + B");
    EXPECT_EQ(sumSteps(A, B, false, add(A, B)).rows[3][4], "-4");

    const common::StepTable p = productSteps(A, B, multiply(A, B));
    ASSERT_EQ(p.rows.size(), 4u);
    EXPECT_EQ(p.rows[0],
              (std::vector<std::string>{"1", "1", "1 × 5 + (-2) × 7", "5 + (-14)", "-9"}));
    EXPECT_EQ(p.rows[3],
              (std::vector<std::string>{"2", "2", "3 × 6 + 4 × (-8)", "18 + (-32)", "-14"}));
    // A row times a column: one entry, every product listed.
    const common::StepTable dot = productSteps(M({{1, 2, 3}}), M({{4}, {5}, {6}}),
                                               multiply(M({{1, 2, 3}}), M({{4}, {5}, {6}})));
    ASSERT_EQ(dot.rows.size(), 1u);
    EXPECT_EQ(dot.rows[0][3], "4 + 10 + 18");
    EXPECT_EQ(dot.rows[0][4], "32");
}

} // namespace
