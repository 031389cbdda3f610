// Compiled with the evaluator's vector-maths options, so the baselines get the same libmvec.
#include "bench/expr_floor.h"
#include "expr/vecmath.h"

namespace floorbench {

namespace {
constexpr std::size_t B = 512;
constexpr double a = 2; // the constant 'a' of the expressions

template <class F> void block(const double* xs, double* ys, std::size_t len, F f) {
#pragma omp simd
    for (std::size_t i = 0; i < len; ++i)
        ys[i] = f(xs[i]);
}
} // namespace

double sweep(double start, double h, long long n, Block fn, const void* context) {
    alignas(64) double xs[B];
    alignas(64) double ys[B];
    double total = 0;
    for (long long s = 0; s < n; s += static_cast<long long>(B)) {
        std::size_t len = static_cast<std::size_t>(n - s < static_cast<long long>(B) ? n - s : B);
#pragma omp simd
        for (std::size_t j = 0; j < len; ++j)
            xs[j] = start + static_cast<double>(s + static_cast<long long>(j)) * h;
        fn(context, xs, ys, len);
#pragma omp simd reduction(+ : total)
        for (std::size_t j = 0; j < len; ++j)
            total += ys[j];
    }
    return total;
}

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

} // namespace floorbench
