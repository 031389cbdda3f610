#pragma once
// Matrix sums, differences, products and inverses in Double, and the text of a block of cells
// as a spreadsheet copies it. Plain functions on plain data: no forms, no dialogs, no reading of
// boxes. A sum, difference or product beyond the Double range is thrown as the overflow failure
// (common/failure.h); an inverse beyond it is told by its status.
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
    SingularToPrecision, // scaled condition number above 1E+16: no digit could be trusted
    BeyondRange,         // a trustworthy inverse with an entry beyond the Double range
};

struct Inverse {
    InverseStatus status = InverseStatus::Singular;
    Matrix inverse; // when inverted
    double determinant = 0;
    // The pivots' signed and scaled product, in the extended type: held beyond the Double range.
    long double wideDeterminant = 0;
    // The determinant's value as text: double text, or, for one beyond the Double range, its
    // decimal form from wideDeterminant. Made when asked: the elimination does not wait for it.
    std::string determinantText() const;
    // ||A||1 * ||inverse||1, the 1-norm condition number of A as typed (infinite beyond the
    // Double range). Scaling a row or a column of A changes it at will: [[1E200, 2], [1, 1E-200]]
    // has 1E+400 and an inverse exact in Double.
    double condition = 0;
    // The 1-norm condition number of A with its rows and then its columns scaled to a largest
    // magnitude of 1 (the equilibration of LAPACK's xGEEQU): ||B||1 * ||B^-1||1 for B = R A C.
    // Scaling the rows of A leaves it as it is, scaling the columns nearly so; the warning and
    // the refusal are read from it. Found for every matrix with no zero pivot.
    double scaledCondition = 0;
};

// Watches invert's elimination for the Working window. Told what was done, it changes nothing:
// the inverse is the same, bit for bit, with a recorder and without.
class InverseRecorder {
  public:
    virtual ~InverseRecorder() = default;
    // W is A with row i times 2^-shift[i]; the identity stands beside it.
    virtual void scaled(const std::vector<int>& shift, const Matrix& W) = 0;
    // Column k (from 0): row p exchanged with row k (before the pivot's division).
    virtual void exchanged(int k, int p) = 0;
    // Row k divided by the pivot W(k, k).
    virtual void pivoted(int k, double pivot) = 0;
    // `factor` times row k taken from row i (rows with a factor of 0 are left as they are).
    virtual void eliminated(int i, int k, double factor) = 0;
    // Column k done: W and the matrix X beside it, which ends as W's inverse.
    virtual void stepDone(int k, const Matrix& W, const Matrix& X) = 0;
};

// Gauss-Jordan elimination with partial pivoting (largest magnitude in the column, the first
// such row on ties) on A with its rows scaled by powers of two. The determinant is the signed
// product of the same pivots. A square matrix of order 1 to kMaxOrder. A matrix whose scaled
// condition number passes kSingularCondition is singular to working precision; an inverse that
// can be trusted but has an entry beyond the Double range is BeyondRange (its determinant and
// condition numbers are still given).
// A recorder, when given, is told each step.
Inverse invert(const Matrix& A, InverseRecorder* recorder = nullptr);

// The 1-norm: the largest column sum of magnitudes.
double norm1(const Matrix& A);

// The largest entry of |A * X - I| with compensated products (the Check of an inverse).
double residual(const Matrix& A, const Matrix& X);

// The warning line shown under an inverse whose scaled condition number passes 1E+8, or an
// empty text below that: "Scaled condition number about 3.2E+12: trust about 4 digits of each
// entry." The number shows two significant digits; the digits are 16 less its
// decimal exponent.
std::string conditionWarning(double scaledCondition);
constexpr double kWarnCondition = 1e8;
constexpr double kSingularCondition = 1e16;

// The cells as tab-separated rows, each ending in a line feed, as a spreadsheet copies them.
std::string blockText(const std::vector<std::vector<std::string>>& cells);

} // namespace matrix
