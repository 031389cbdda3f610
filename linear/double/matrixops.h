#pragma once
// Matrix sums, differences, products and inverses in Double, and the text of a block of cells
// as a spreadsheet copies it. Plain functions on plain data: no forms, no dialogs, no reading of
// boxes. A value beyond the Double range is thrown as the overflow failure (common/failure.h).
#include <string>
#include <vector>

namespace matrix {

// The largest size of an operand of a sum or a product, and the largest order of an inverse.
constexpr int kMaxSize = 9;
constexpr int kMaxOrder = 15;

// A dense matrix, row by row; (i, j) counts from 0.
struct Matrix {
    int rows = 0;
    int cols = 0;
    std::vector<double> a;

    Matrix() = default;
    Matrix(int r, int c) : rows(r), cols(c), a(static_cast<std::size_t>(r) * c, 0.0) {}
    static Matrix identity(int n);
    static Matrix fromRows(const std::vector<std::vector<double>>& rows);

    double& operator()(int i, int j) { return a[static_cast<std::size_t>(i) * cols + j]; }
    double operator()(int i, int j) const { return a[static_cast<std::size_t>(i) * cols + j]; }
    bool operator==(const Matrix&) const = default;
};

// A + B and A - B, entry by entry; the sizes must agree.
Matrix add(const Matrix& A, const Matrix& B);
Matrix subtract(const Matrix& A, const Matrix& B);

// A times B (A's columns = B's rows). Each entry is a compensated sum (Neumaier) of the exact
// products' rounded values and their rounding errors, so it is the exactly rounded dot product
// in all but the most cancelling cases.
Matrix multiply(const Matrix& A, const Matrix& B);

enum class InverseStatus {
    Inverted,
    Singular,            // a column with no non-zero pivot left
    SingularToPrecision, // condition number above 1E+16: no digit could be trusted
};

struct Inverse {
    InverseStatus status = InverseStatus::Singular;
    Matrix inverse; // when inverted
    double determinant = 0;
    // The pivots' signed product in the extended type, whose range holds it where the Double's
    // does not.
    long double determinantWide = 0;
    double condition = 0; // ||A||1 * ||inverse||1 when inverted
    // The determinant's value as text: double text, or, for one beyond the Double range, its
    // decimal form from the pivots' scaled product. Made when asked for: the text costs about
    // as much as inverting a small matrix.
    std::string determinantText() const;
};

// Gauss-Jordan elimination with partial pivoting (largest magnitude in the column, the first
// such row on ties). The determinant is the signed product of the same pivots. A square matrix
// of order 1 to kMaxOrder. An inverse past the Double range is singular to working precision,
// unless A is so small (||A||1 * the largest Double <= 1E+16) that only the overflow failure
// is true of it.
Inverse invert(const Matrix& A);

// The 1-norm: the largest column sum of magnitudes.
double norm1(const Matrix& A);

// The largest entry of |A * X - I| with compensated products (the Check of an inverse).
double residual(const Matrix& A, const Matrix& X);

// The warning line shown under an inverse whose condition number passes 1E+8, or an empty text
// below that: "Condition number about 3.2E+12: trust about 4 digits of each entry." The number
// shows two significant digits; the digits are 16 less its decimal exponent.
std::string conditionWarning(double condition);
constexpr double kWarnCondition = 1e8;
constexpr double kSingularCondition = 1e16;

// The cells as tab-separated rows, each ending in a line feed, as a spreadsheet copies them.
std::string blockText(const std::vector<std::vector<std::string>>& cells);

} // namespace matrix
