#pragma once
// The working of the matrix programs as tables of texts for their Working window: the entries
// of a sum or a product as they were computed, and the Gauss-Jordan steps of an inverse as
// invert took them (an InverseRecorder). Numbers in double text, as the result grid shows them.
#include <string>
#include <vector>

#include "common/steptable.h"
#include "linear/double/matrixops.h"

namespace matrix {

// One row per entry of A + B (or A - B when `subtracting`): i, j, the two operands and R(i, j).
common::StepTable sumSteps(const Matrix& A, const Matrix& B, bool subtracting, const Matrix& R);

// One row per entry of A × B: i, j, the factors of each product, the products and R(i, j).
common::StepTable productSteps(const Matrix& A, const Matrix& B, const Matrix& R);

// The rows of [A | I] as given, scaled, after each pivot step (the row exchanged, the pivot, the
// operation on each row), and the inverse with the scales taken back. Hand it to invert, then
// call finish with invert's inverse.
class InverseSteps : public InverseRecorder {
  public:
    explicit InverseSteps(const Matrix& A);

    void scaled(const std::vector<int>& shift, const Matrix& W) override;
    void exchanged(int k, int p) override;
    void pivoted(int k, double pivot) override;
    void eliminated(int i, int k, double factor) override;
    void stepDone(int k, const Matrix& W, const Matrix& X) override;

    // The last rows: the inverse as shown, each column's scale named.
    void finish(const Matrix& inverse);
    const common::StepTable& table() const { return table_; }

  private:
    // The n rows of [W | X], the first with step, exchange and pivot.
    void addRows(const std::string& step, const std::string& exchange, const std::string& pivot,
                 const Matrix& W, const Matrix& X);

    int n_;
    common::StepTable table_;
    std::vector<int> shift_;
    std::vector<std::string> operation_; // per row, for the step under way
    std::string exchange_, pivot_;
};

} // namespace matrix
