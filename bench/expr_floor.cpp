// The harness every batch benchmark shares, compiled with the evaluator's vector-maths options.
#include "bench/expr_floor.h"

namespace floorbench {

namespace {
constexpr std::size_t kBatch = 512;
} // namespace

double sweep(double start, double h, long long n, Block fn, const void* context) {
    alignas(64) double xs[kBatch];
    alignas(64) double ys[kBatch];
    double total = 0;
    for (long long s = 0; s < n; s += static_cast<long long>(kBatch)) {
        std::size_t len =
            static_cast<std::size_t>(n - s < static_cast<long long>(kBatch) ? n - s : kBatch);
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

} // namespace floorbench
