#pragma once
// The value of an n-by-n real determinant by Gaussian elimination in single precision: every
// quotient, product and difference is stored as a Single, so rounding shows as the suite's
// Single arithmetic gives it. Does no input and shows nothing; overflow beyond the Single range
// is thrown as the run-time failure.
#include <array>
#include <cstdint>
#include <vector>

#include "common/steptable.h"

namespace linsys {

// The highest order the window accepts.
constexpr int kMaxDeterminantOrder = 15;

// The working matrix of one evaluation: Singles, both indices 0 to 16, the first index the row;
// rows and columns 1 to n are used.
using DeterminantMatrix = std::array<std::array<float, 17>, 17>;

struct DeterminantResult {
    double Det = 1;             // the signed product of the diagonal, a Single widened to Double
    std::uint8_t SwapCount = 0; // row exchanges made
};

// Eliminates `Mat` in place (order n, 0 to 16) and returns the determinant. A zero pivot is
// exchanged with the first row below it that has a non-zero entry in that column; when there
// is none the determinant is 0. A non-zero pivot of at most 2^-20 times the largest magnitude
// that entry held or had subtracted from it is rounding residue of a zero, and is exchanged
// with the first row holding the largest magnitude of its column (from the diagonal down). Any
// other pivot, a typed one above all, is divided by, unless a quotient by it would leave the
// Single range; then it too gives way to that row. Order 0 gives 1. A zero value is never
// negative.
// With `working`, the elimination fills it as it goes: the matrix as given (step 0), then after
// each pivot step the whole matrix, its first row naming the rows exchanged and the pivot, in
// single text; the arithmetic is the same with it or without.
DeterminantResult eliminateDeterminant(DeterminantMatrix& Mat, int n,
                                       common::StepTable* working = nullptr);

// The same for a square matrix given as rows of Doubles, each entry first stored as a Single.
DeterminantResult determinantOf(const std::vector<std::vector<double>>& rows,
                                common::StepTable* working = nullptr);

} // namespace linsys
