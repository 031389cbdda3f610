#pragma once
// The fit's passes over the points in double-double, built for three vector widths
// (ddpasses_impl.h). Every width runs the same operations on the same eight streams of points
// (point i in stream i mod 8), so each gives the same bits; only how many streams share a
// register differs. The products' rounding errors come from a fused multiply-add where the
// processor has one, else from Dekker's splitting: both exact, so both the same.
#include <cstddef>

#include "fit/ddouble.h"

namespace curve::ddpasses {

constexpr int kMaxTerms = 11; // order 10

struct Passes {
    // t = (x - c) / s in double-double into th, tl; the moments S[p] = sum t^p for p < 2m - 1
    // and b[k] = sum t^k y for k < m.
    void (*moments)(const double* x, const double* y, std::size_t n, double c, double s, int m,
                    double* th, double* tl, DD* S, DD* b);
    // r = y - sum a[k] t^k into r, point by point, and g[k] = sum t^k r for k < m.
    void (*residuals)(const DD* a, int m, const double* th, const double* tl, const double* y,
                      std::size_t n, DD* r, DD* g);
    // The residuals y - p(x) of the power form c (count Doubles, highest power first) at the
    // exact x, rounded to Doubles into out, and the sums of squares of those residuals (in
    // double-double) and of r.
    void (*shown)(const double* c, int count, const double* x, const double* y, std::size_t n,
                  const DD* r, double* out, DD& squaresOut, DD& squaresR);
    // sum r^2 and sum (y - mean)^2.
    void (*squares)(const DD* r, const double* y, std::size_t n, DD mean, DD& rss, DD& tss);
};

enum class Width { Sse2, Avx2, Avx512 };

// The widest the processor runs.
Width widest();
const Passes& passes(Width w);

namespace sse2 {
const Passes& table();
}
namespace avx2 {
const Passes& table();
}
namespace avx512 {
const Passes& table();
}

} // namespace curve::ddpasses
