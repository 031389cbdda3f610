// The elimination with partial pivoting as a plain object: systems with their "Solution" texts
// or their zero-divisor reports, the choice of the pivot row, and the overflow failure.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/failure.h"
#include "linear/single/pivotsolver.h"

using linsys::Complex;
using linsys::PivotSolver;

namespace {

// One equation: its coefficients, then its right-hand side.
struct Equation {
    std::vector<Complex> coef;
    Complex rhs;
};

struct Fixture {
    PivotSolver s;
    int reports = 0;
    explicit Fixture(const std::vector<Equation>& rows) {
        s.ZeroDivisor = [this] { ++reports; };
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].coef.size(); ++c)
                s.Coef[r + 1][c + 1] = rows[r].coef[c];
            s.Rhs[r + 1] = rows[r].rhs;
        }
    }
};

const std::string Head = "The values of the variables are :\r\n\r\n";

} // namespace

TEST(PivotSolver, SystemsAndTheirResults) {
    struct Row {
        const char* label;
        std::vector<Equation> rows;
        int reports;      // "Denominator is zero!" reports
        std::string text; // the lines after the heading; only when no division failed
    } rows[] = {
        {"one equation 1+1i, rhs 2", {{{{1, 1}}, {2, 0}}}, 0, "x1 = ( 1 ) + i( -1 )\r\n\r\n"},
        {"one equation 3x = 1", {{{{3, 0}}, {1, 0}}}, 0, "x1 = ( 0.3333333 ) + i( 0 )\r\n\r\n"},
        {"rows exchanged",
         {{{{0, 0}, {1, 0}}, {1, 0}}, {{{1, 0}, {0, 0}}, {2, 0}}},
         0,
         "x1 = ( 2 ) + i( 0 )\r\n\r\nx2 = ( 1 ) + i( 0 )\r\n\r\n"},
        {"complex 2 by 2",
         {{{{1, 0}, {0, 1}}, {2, 3}}, {{{2, 0}, {1, 1}}, {5, 3}}},
         0,
         "x1 = ( 1 ) + i( 1 )\r\n\r\nx2 = ( 2 ) + i( -1 )\r\n\r\n"},
        {"3 by 3 with fractions",
         {{{{4, 0}, {2, 0}, {0, 0}}, {-0.5f, 0}},
          {{{2, 0}, {5, 0}, {2, 0}}, {-1.25f, 0}},
          {{{1, 0}, {1, 0}, {4, 0}}, {7.25f, 0}}},
         0,
         "x1 = ( 0.5 ) + i( 0 )\r\n\r\nx2 = ( -1.25 ) + i( 0 )\r\n\r\nx3 = ( 2 ) + i( 0 )\r\n\r\n"},
        {"last pivot becomes zero",
         {{{{1, 0}, {2, 0}}, {1, 0}}, {{{2, 0}, {4, 0}}, {2, 0}}},
         1,
         ""},
        {"first column all zero", {{{{0, 0}, {1, 0}}, {1, 0}}, {{{0, 0}, {2, 0}}, {1, 0}}}, 1, ""},
        {"one equation 0x = 1", {{{{0, 0}}, {1, 0}}}, 1, ""},
        {"pivot below 1E-23 counts as zero",
         {{{{1e-23f, 1e-23f}, {1, 0}}, {1, 0}}, {{{0, 0}, {1, 0}}, {2, 0}}},
         1,
         ""},
    };
    for (const auto& r : rows) {
        Fixture f(r.rows);
        const int n = static_cast<int>(r.rows.size());
        f.s.SolveSystem(n);
        EXPECT_EQ(f.reports, r.reports) << r.label;
        EXPECT_EQ(f.s.DivFailed, r.reports > 0) << r.label;
        if (r.reports == 0) {
            EXPECT_EQ(f.s.ResultText(n), Head + r.text) << r.label;
        }
    }
}

// The flag is looked at after the rows above the last: a failed last division still lets the
// row above be computed, and the failure is reported once.
TEST(PivotSolver, FailedLastDivisionStillComputesTheRowAbove) {
    Fixture f({{{{1, 0}, {2, 0}}, {1, 0}}, {{{2, 0}, {4, 0}}, {2, 0}}});
    f.s.Sol[1] = {9, 9};
    f.s.SolveSystem(2);
    EXPECT_EQ(f.reports, 1);
    EXPECT_EQ(f.s.Sol[2], (Complex{0, 0}));
    EXPECT_EQ(f.s.Sol[1], (Complex{1, 0})); // (2 - 4 times 0) / 2 after the exchange
}

TEST(PivotSolver, ZeroPivotStopsTheEliminationAtOnce) {
    Fixture f({{{{0, 0}, {1, 0}, {1, 0}}, {1, 0}},
               {{{0, 0}, {2, 0}, {3, 0}}, {1, 0}},
               {{{0, 0}, {5, 0}, {7, 0}}, {1, 0}}});
    f.s.SolveSystem(3);
    EXPECT_EQ(f.reports, 1);
    // Row 3 was never touched: the first division of column 1 failed.
    EXPECT_EQ(f.s.Coef[3][2], (Complex{5, 0}));
    EXPECT_EQ(f.s.Coef[3][3], (Complex{7, 0}));
}

TEST(PivotSolver, PivotRowIsTheStrictlyLargestModulus) {
    struct Row {
        const char* label;
        std::vector<Complex> column; // column 1, rows 1 to n
        int pivot;                   // the row that ends as row 1
    } rows[] = {
        {"equal moduli 1 and -1 keep row 1", {{1, 0}, {-1, 0}}, 1},
        {"larger later row wins", {{1, 0}, {2, 0}}, 2},
        {"3+4i ties 0+5i", {{3, 4}, {0, 5}}, 1},
        {"0+5i ties 3-4i", {{0, 5}, {3, -4}}, 1},
        {"equal once rounded to Single", {{1, 0}, {1, 1e-5f}}, 1},
        {"largest of three in the middle", {{1, 0}, {0, -3}, {2, 2}}, 2},
        {"largest of three last", {{1, 0}, {-2, 0}, {0, 2.5f}}, 3},
        {"all zero keeps row 1", {{0, 0}, {0, 0}, {0, 0}}, 1},
    };
    for (const auto& r : rows) {
        std::vector<Equation> eqs;
        const int n = static_cast<int>(r.column.size());
        for (int i = 0; i < n; ++i) {
            Equation e;
            e.coef.assign(static_cast<std::size_t>(n), Complex{1, 0});
            e.coef[0] = r.column[static_cast<std::size_t>(i)];
            e.rhs = {static_cast<float>(i + 1), 0}; // tags the row
            eqs.push_back(e);
        }
        Fixture f(eqs);
        f.s.EliminateForward(n);
        EXPECT_EQ(f.s.Rhs[1], (Complex{static_cast<float>(r.pivot), 0})) << r.label;
        EXPECT_EQ(f.s.Coef[1][1], r.column[static_cast<std::size_t>(r.pivot - 1)]) << r.label;
    }
}

// An exchange in column k leaves columns 1 to k - 1 of the two rows where they were.
TEST(PivotSolver, ExchangeLeavesTheColumnsBeforeThePivot) {
    Fixture f({{{{4, 0}, {0, 0}, {0, 0}}, {1, 0}},
               {{{2, 0}, {1, 0}, {0, 0}}, {2, 0}},
               {{{1, 0}, {-3, 0}, {0, 0}}, {3, 0}}});
    f.s.EliminateForward(3);
    EXPECT_EQ(f.reports, 0);
    // Column 2: row 2 holds 1, row 3 holds -3, so row 3 becomes the pivot row of column 2.
    EXPECT_EQ(f.s.Coef[2][2], (Complex{-3, 0}));
    EXPECT_EQ(f.s.Rhs[2], (Complex{3.0f - 0.25f, 0}));
    EXPECT_EQ(f.s.Coef[2][1], (Complex{2, 0}));
    EXPECT_EQ(f.s.Coef[3][1], (Complex{1, 0}));
}

TEST(PivotSolver, OverflowDuringTheSolveIsTheOverflowFailure) {
    Fixture f({{{{1e-20f, 1e-20f}}, {1e20f, 0}}});
    try {
        f.s.SolveSystem(1);
        ADD_FAILURE() << "no failure";
    } catch (const common::RuntimeFailure& e) {
        EXPECT_EQ(e.code(), common::FailureCode::Overflow);
    }
    EXPECT_EQ(f.reports, 0);
}

// The recorder is filled by the elimination as it goes: the solution is bit for bit the one
// without it, and each step's block shows the exchange made and the pivot used.
TEST(PivotSolver, TheWorkingIsTheEliminationTaken) {
    const std::vector<std::vector<Equation>> systems = {
        {{{{1, 1}}, {2, 0}}},
        {{{{0, 0}, {1, 0}}, {1, 0}}, {{{1, 0}, {0, 0}}, {2, 0}}},
        {{{{1, 0}, {0, 1}}, {2, 3}}, {{{2, 0}, {1, 1}}, {5, 3}}},
        {{{{4, 0}, {2, 0}, {0, 0}}, {-0.5f, 0}},
         {{{2, 0}, {5, 0}, {2, 0}}, {-1.25f, 0}},
         {{{1, 0}, {1, 0}, {4, 0}}, {7.25f, 0}}},
        {{{{0, 0}, {0, 0}}, {1, 0}}, {{{0, 0}, {1, 0}}, {2, 0}}}, // a zero divisor
    };
    for (const auto& rows : systems) {
        const int n = static_cast<int>(rows.size());
        SCOPED_TRACE(n);
        Fixture plain(rows), recorded(rows);
        common::StepTable t;
        recorded.s.Working = &t;
        plain.s.SolveSystem(n);
        recorded.s.SolveSystem(n);
        EXPECT_EQ(plain.s.DivFailed, recorded.s.DivFailed);
        EXPECT_EQ(std::memcmp(&plain.s.Sol, &recorded.s.Sol, sizeof plain.s.Sol), 0);
        EXPECT_EQ(std::memcmp(&plain.s.Coef, &recorded.s.Coef, sizeof plain.s.Coef), 0);
        ASSERT_EQ(t.columns.size(), static_cast<std::size_t>(5 + n));
        EXPECT_EQ(t.columns.back(), "b");
        // Step 0 and one block per completed pivot step.
        const std::size_t blocks = recorded.s.DivFailed ? 1 : static_cast<std::size_t>(n);
        EXPECT_EQ(t.rows.size(), blocks * static_cast<std::size_t>(n));
        EXPECT_EQ(recorded.s.DivFailed, t.note.find("zero divisor") != std::string::npos);
    }
    Fixture f({{{{0, 0}, {1, 0}}, {1, 0}}, {{{1, 0}, {0, 0}}, {2, 0}}});
    common::StepTable t;
    f.s.Working = &t;
    f.s.SolveSystem(2);
    const std::vector<std::vector<std::string>> expected = {
        {"0", "", "", "1", "(0) + i(0)", "(1) + i(0)", "(1) + i(0)"},
        {"", "", "", "2", "(1) + i(0)", "(0) + i(0)", "(2) + i(0)"},
        {"1", "rows 1 and 2", "(1) + i(0)", "1", "(1) + i(0)", "(0) + i(0)", "(2) + i(0)"},
        {"", "", "", "2", "(0) + i(0)", "(1) + i(0)", "(1) + i(0)"},
    };
    // The eliminated entry shows as 0 though the solver leaves it as it was.
    EXPECT_EQ(t.rows, expected);
}
