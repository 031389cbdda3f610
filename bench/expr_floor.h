#pragma once
// The harness every batch benchmark shares, and the compiled-C++ baselines of the expressions.
#include <cstddef>
#include <functional>

namespace floorbench {

// Points a + i*h for i < n, in blocks of 512, handed to block(xs, ys, len); returns the sum of
// all ys (so nothing is optimised away).
using Block = void (*)(const void* context, const double* xs, double* ys, std::size_t len);
double sweep(double a, double h, long long n, Block block, const void* context);

// The four expressions as vectorised C++ over a block, for each vector width (built with that
// width's options, as the evaluator's kernels are), and one value at a time.
enum class Expression { SinExp, Square, Quadratic, LnCos };
namespace sse2 {
void floorBlock(const void* expression, const double* xs, double* ys, std::size_t len);
}
namespace avx2 {
void floorBlock(const void* expression, const double* xs, double* ys, std::size_t len);
}
namespace avx512 {
void floorBlock(const void* expression, const double* xs, double* ys, std::size_t len);
}
double floorOne(Expression e, double x);

} // namespace floorbench
