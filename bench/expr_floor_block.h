// The compiled-C++ floors of the batch benchmarks, built once per vector width with the
// evaluator's own options for that width (included by expr_floor_sse2.cpp, _avx2.cpp and
// _avx512.cpp, each defining FLOOR_WIDTH). Internal linkage only, as in the evaluator's kernels.
#include "bench/expr_floor.h"
#include "expr/vecmath.h"

namespace floorbench::FLOOR_WIDTH {

namespace {
constexpr double a = 2; // the constant 'a' of the expressions

template <class F> void block(const double* xs, double* ys, std::size_t len, F f) {
#pragma omp simd
    for (std::size_t i = 0; i < len; ++i)
        ys[i] = f(xs[i]);
}
} // namespace

void floorBlock(const void* expression, const double* xs, double* ys, std::size_t len) {
    switch (*static_cast<const Expression*>(expression)) {
    case Expression::SinExp:
        block(xs, ys, len, [](double x) { return sin(x) * exp(x); });
        break;
    case Expression::Square:
        block(xs, ys, len, [](double x) { return x * x - a; });
        break;
    case Expression::Quadratic:
        block(xs, ys, len, [](double x) { return a * x * x + 3 * x - 5; });
        break;
    case Expression::LnCos:
        block(xs, ys, len, [](double x) { return log(x) + cos(x) / x; });
        break;
    }
}

} // namespace floorbench::FLOOR_WIDTH
