#pragma once
// Gaussian elimination with partial pivoting on the modulus, in single-precision complex
// arithmetic, for n equations (n from 1 to 9). Does no input and shows no dialogs: a zero divisor
// is reported through ZeroDivisor, and the result is returned as the text the window shows.
#include <array>
#include <functional>
#include <string>

#include "common/steptable.h"
#include "linear/single/complex.h"

namespace linsys {

class PivotSolver {
  public:
    // Indices 0 to 11; rows and columns 1 to n are used.
    std::array<std::array<Complex, 12>, 12> Coef{};
    std::array<Complex, 12> Rhs{};
    std::array<Complex, 12> Sol{};
    // Set by the first zero divisor of a division; only the caller clears it.
    bool DivFailed = false;
    // Called once for every division by a zero divisor.
    std::function<void()> ZeroDivisor;
    // When set, EliminateForward fills it as it goes: the system as given (step 0), then after
    // each pivot step k the whole augmented matrix, its first row naming the rows exchanged and
    // the pivot. Cells in single text; the arithmetic is the same with it or without.
    common::StepTable* Working = nullptr;

    // EliminateForward, then BackSubstitute unless a division failed.
    void SolveSystem(int n);
    // Forward elimination column by column; stops at once on a failed division.
    void EliminateForward(int n);
    // Makes the row with the strictly largest modulus in column k (rows k to the order of the
    // running elimination) the pivot row; ties keep the earlier row. Columns 1 to k - 1 are not
    // exchanged.
    void PivotRows(int k);
    void BackSubstitute(int n);

    // "The values of the variables are :", an empty line, then "xi = ( re ) + i( im )" lines each
    // followed by an empty line, with CR LF line ends and the parts in single text.
    std::string ResultText(int n) const;

  private:
    void record(int k, const std::string& exchange);
    void Div(const Complex& a, const Complex& b, Complex& result);
    int n_ = 0;         // the order of the running elimination, for PivotRows
    int exchanged_ = 0; // the row PivotRows last exchanged with its pivot row (0: none)
};

} // namespace linsys
