// The plain rules on sin(x)*exp(x): points and sums vectorised with the evaluator's options, the
// function by the compiled floor of the width the batch path runs (bench/expr_floor_block.h).
#include "bench/methods_floor.h"

#include "bench/expr_floor.h"
#include "expr/program.h"

#include <cmath>
#include <cstddef>

namespace methodsfloor {

namespace {

constexpr std::size_t B = 512;

floorbench::Block widestBlock() {
    switch (expr::vectorWidth()) {
    case expr::VectorWidth::Avx512:
        return floorbench::avx512::floorBlock;
    case expr::VectorWidth::Avx2:
        return floorbench::avx2::floorBlock;
    case expr::VectorWidth::Sse2:
        break;
    }
    return floorbench::sse2::floorBlock;
}

// The interior points 1 .. n-1: the sum of all f, and of those whose index is a multiple of 3.
struct Interior {
    double all = 0;
    double thirds = 0;
};

Interior interior(double lower, double width, long long n) {
    const floorbench::Block block = widestBlock();
    const floorbench::Expression e = floorbench::Expression::SinExp;
    alignas(64) double xs[B];
    alignas(64) double ys[B];
    const double count = static_cast<double>(n);
    Interior s;
    for (long long start = 1; start < n; start += static_cast<long long>(B)) {
        const std::size_t len =
            static_cast<std::size_t>(n - start < static_cast<long long>(B) ? n - start : B);
#pragma omp simd
        for (std::size_t j = 0; j < len; ++j)
            xs[j] =
                lower + (static_cast<double>(start + static_cast<long long>(j)) * width) / count;
        block(&e, xs, ys, len);
        double all = 0;
#pragma omp simd reduction(+ : all)
        for (std::size_t j = 0; j < len; ++j)
            all += ys[j];
        s.all += all;
        for (std::size_t j = static_cast<std::size_t>((3 - start % 3) % 3); j < len; j += 3)
            s.thirds += ys[j];
    }
    return s;
}

double f(double x) {
    return std::sin(x) * std::exp(x);
}

} // namespace

double trapezoid(double lower, double upper, long long n) {
    const double h = (upper - lower) / static_cast<double>(n);
    const Interior s = interior(lower, upper - lower, n);
    return h * ((f(lower) + f(upper)) / 2 + s.all);
}

double simpson38(double lower, double upper, long long n) {
    const double h = (upper - lower) / static_cast<double>(n);
    const Interior s = interior(lower, upper - lower, n);
    return 3 * h / 8 * (f(lower) + f(upper) + 3 * s.all - s.thirds);
}

} // namespace methodsfloor
