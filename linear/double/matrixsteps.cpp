#include "linear/double/matrixsteps.h"

#include <cmath>

#include "common/numrules.h"

namespace matrix {

namespace {

std::string num(double v) {
    return num::doubleText(v);
}

// A term of a sum as written: a negative one in parentheses.
std::string term(double v) {
    return v < 0 ? "(" + num(v) + ")" : num(v);
}

std::string rowName(int i) {
    return "row " + std::to_string(i + 1);
}

} // namespace

common::StepTable sumSteps(const Matrix& A, const Matrix& B, bool subtracting, const Matrix& R) {
    common::StepTable t;
    const std::string op = subtracting ? "A - B" : "A + B";
    t.columns = {"i", "j", "A(i, j)", "B(i, j)", op};
    t.note = "Each entry of " + op + " from the entries of A and B in the same place.";
    for (int i = 0; i < R.rows; ++i)
        for (int j = 0; j < R.cols; ++j)
            t.rows.push_back({std::to_string(i + 1), std::to_string(j + 1), num(A(i, j)),
                              num(B(i, j)), num(R(i, j))});
    return t;
}

common::StepTable productSteps(const Matrix& A, const Matrix& B, const Matrix& R) {
    common::StepTable t;
    t.columns = {"i", "j", "A(i, k) × B(k, j)", "products", "A × B"};
    t.note = "Each entry: row i of A times column j of B, the products summed with compensation.";
    for (int i = 0; i < R.rows; ++i)
        for (int j = 0; j < R.cols; ++j) {
            std::string factors, products;
            for (int k = 0; k < A.cols; ++k) {
                if (k) factors += " + ", products += " + ";
                factors += term(A(i, k)) + " × " + term(B(k, j));
                products += term(A(i, k) * B(k, j));
            }
            t.rows.push_back(
                {std::to_string(i + 1), std::to_string(j + 1), factors, products, num(R(i, j))});
        }
    return t;
}

InverseSteps::InverseSteps(const Matrix& A) : n_(A.rows) {
    table_.columns = {"step", "exchange", "pivot", "row", "operation"};
    for (int j = 1; j <= n_; ++j)
        table_.columns.push_back("A" + std::to_string(j));
    for (int j = 1; j <= n_; ++j)
        table_.columns.push_back("I" + std::to_string(j));
    // One line: the Working window's note holds no more.
    table_.note = "[A | I] as typed (step 0), its rows scaled by powers of two, after each pivot "
                  "step, and the inverse.";
    operation_.assign(static_cast<std::size_t>(n_), "");
    addRows("0", "", "", A, Matrix::identity(n_));
}

void InverseSteps::addRows(const std::string& step, const std::string& exchange,
                           const std::string& pivot, const Matrix& W, const Matrix& X) {
    for (int i = 0; i < n_; ++i) {
        std::vector<std::string> row{i == 0 ? step : "", i == 0 ? exchange : "",
                                     i == 0 ? pivot : "", std::to_string(i + 1),
                                     operation_[static_cast<std::size_t>(i)]};
        for (int j = 0; j < n_; ++j)
            row.push_back(num(W(i, j)));
        for (int j = 0; j < n_; ++j)
            row.push_back(num(X(i, j)));
        table_.rows.push_back(std::move(row));
    }
    operation_.assign(static_cast<std::size_t>(n_), "");
}

void InverseSteps::scaled(const std::vector<int>& shift, const Matrix& W) {
    shift_ = shift;
    for (int i = 0; i < n_; ++i)
        operation_[static_cast<std::size_t>(i)] =
            "× " + num(std::ldexp(1.0, -shift[static_cast<std::size_t>(i)]));
    addRows("scale", "", "", W, Matrix::identity(n_));
}

void InverseSteps::exchanged(int k, int p) {
    exchange_ = "rows " + std::to_string(k + 1) + " and " + std::to_string(p + 1);
}

void InverseSteps::pivoted(int k, double pivot) {
    pivot_ = num(pivot);
    operation_[static_cast<std::size_t>(k)] = "÷ " + pivot_;
}

void InverseSteps::eliminated(int i, int k, double factor) {
    operation_[static_cast<std::size_t>(i)] =
        (factor < 0 ? "+ " + num(-factor) : "- " + num(factor)) + " × " + rowName(k);
}

void InverseSteps::stepDone(int k, const Matrix& W, const Matrix& X) {
    addRows(std::to_string(k + 1), exchange_, pivot_, W, X);
    exchange_.clear();
    pivot_.clear();
}

void InverseSteps::finish(const Matrix& inverse) {
    // Row i names the scale of column i: A^-1 = X R, R the rows' powers of two.
    for (int i = 0; i < n_ && static_cast<std::size_t>(i) < shift_.size(); ++i)
        operation_[static_cast<std::size_t>(i)] =
            "column " + std::to_string(i + 1) + " × " +
            num(std::ldexp(1.0, -shift_[static_cast<std::size_t>(i)]));
    addRows("inverse", "", "", Matrix::identity(n_), inverse);
}

} // namespace matrix
