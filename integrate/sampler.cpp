// Compiled without the vector-maths options of the evaluator on purpose: an option that lets the
// compiler reassociate would drop the correction terms of the compensated sums. The loops here
// are written to vectorise under the ordinary flags.
#include "integrate/sampler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace integrate {

namespace {

constexpr std::size_t kLanes = kClasses;
// Blocks start at multiples of the lane count, so a lane is the class of its point's index.
constexpr std::size_t kBlock = expr::Program::batchSize / kLanes * kLanes;
static_assert(kBlock >= kLanes && kBlock <= expr::Program::batchSize);

// Knuth's two-sum per lane: hi + lo holds the running sum with the rounding of every addition
// kept in lo. Branch-free, so the lanes run as vector operations.
struct Sums {
    double hi[kLanes] = {}, lo[kLanes] = {}, abs[kLanes] = {};
    [[gnu::always_inline]] inline void add(const double* y, std::size_t len) {
        // On copies the compiler knows y cannot overlap, so they stay in registers.
        double h[kLanes], l[kLanes];
        for (std::size_t c = 0; c < kLanes; ++c)
            h[c] = hi[c], l[c] = lo[c];
        std::size_t j = 0;
        for (; j + kLanes <= len; j += kLanes)
            for (std::size_t c = 0; c < kLanes; ++c) {
                const double v = y[j + c];
                const double s = h[c] + v;
                const double bb = s - h[c];
                l[c] += (h[c] - (s - bb)) + (v - bb);
                h[c] = s;
            }
        for (std::size_t c = 0; j < len; ++j, ++c) {
            const double v = y[j];
            const double s = h[c] + v;
            const double bb = s - h[c];
            l[c] += (h[c] - (s - bb)) + (v - bb);
            h[c] = s;
        }
        for (std::size_t c = 0; c < kLanes; ++c)
            hi[c] = h[c], lo[c] = l[c];
        // Plain sums suffice for a bound; a second pass over the block, which is in the cache,
        // keeps the registers of the first for the two-sums.
        double a[kLanes];
        for (std::size_t c = 0; c < kLanes; ++c)
            a[c] = abs[c];
        j = 0;
        for (; j + kLanes <= len; j += kLanes)
            for (std::size_t c = 0; c < kLanes; ++c)
                a[c] += std::fabs(y[j + c]);
        for (std::size_t c = 0; j < len; ++j, ++c)
            a[c] += std::fabs(y[j]);
        for (std::size_t c = 0; c < kLanes; ++c)
            abs[c] = a[c];
    }
};

// xs[j] = lower + (i * step + i * stepLo) for i = base + j: each point made on its own from its
// index, so the rounding errors do not drift along the interval; no division, and it vectorises.
[[gnu::always_inline]] inline void makePoints(double* xs, int len, double base, double lower,
                                              double step, double stepLo) {
    for (int j = 0; j < len; ++j) {
        // From an int, which converts to a Double in vector registers; exact below 2^53.
        const double i = base + static_cast<double>(j);
        xs[j] = lower + (i * step + i * stepLo);
    }
}

// The two loops again for processors with AVX2: four lanes to a register instead of two, the
// same operations on each lane (no FMA, whose single rounding would change the points and drop
// the sums' corrections), so the results are the same to the bit.
struct BlockWork {
    void (*points)(double*, int, double, double, double, double);
    void (*add)(Sums&, const double*, std::size_t);
};
void pointsPlain(double* xs, int len, double base, double lower, double step, double stepLo) {
    makePoints(xs, len, base, lower, step, stepLo);
}
void addPlain(Sums& sums, const double* y, std::size_t len) {
    sums.add(y, len);
}
#if defined(__x86_64__)
__attribute__((target("avx2"))) void pointsAvx2(double* xs, int len, double base, double lower,
                                                double step, double stepLo) {
    makePoints(xs, len, base, lower, step, stepLo);
}
__attribute__((target("avx2"))) void addAvx2(Sums& sums, const double* y, std::size_t len) {
    sums.add(y, len);
}
#endif
std::atomic<bool> plainBlocks{false};

const BlockWork& blockWork() {
    static const BlockWork plain{&pointsPlain, &addPlain};
#if defined(__x86_64__)
    // The evaluator's own reading of the processor, so both run at the same width.
    static const BlockWork best = expr::bestVectorWidth() != expr::VectorWidth::Sse2
                                      ? BlockWork{&pointsAvx2, &addAvx2}
                                      : plain;
#else
    static const BlockWork& best = plain;
#endif
    return plainBlocks ? plain : best;
}

// The step as hi + lo: lo carries what hi's rounding lost, so the points do not drift by the
// rounding of the step times their index. n * hi in two parts by Dekker's product.
struct Step {
    double hi = 0, lo = 0;
};
Step stepOf(double lower, double upper, long long n) {
    const double width = upper - lower;
    const double count = static_cast<double>(n);
    const double step = width / count;
    constexpr double split = 134217729.0; // 2^27 + 1
    const double p = count * step;
    const double cs = split * count, ss = split * step;
    const double ch = cs - (cs - count), cl = count - ch;
    const double sh = ss - (ss - step), sl = step - sh;
    const double e = ((ch * sh - p) + ch * sl + cl * sh) + cl * sl;
    return {step, std::isfinite(e) ? ((width - p) - e) / count : 0.0};
}

} // namespace

double point(double lower, double upper, long long n, long long i) {
    if (i == n) return upper;
    const Step s = stepOf(lower, upper, n);
    const double x = static_cast<double>(i);
    return lower + (x * s.hi + x * s.lo);
}

Samples sample(const expr::Program& f, double lower, double upper, long long n, double scale,
               EndValues ends) {
    Samples out;
    out.n = n;
    const Step step = stepOf(lower, upper, n);
    expr::Workspace ws(f);
    std::vector<double> xs(kBlock), ys(kBlock);
    Sums sums;
    const BlockWork& work = blockWork();
    for (long long start = 0; start <= n; start += static_cast<long long>(kBlock)) {
        const std::size_t len =
            static_cast<std::size_t>(std::min<long long>(kBlock, n - start + 1));
        const long long past = start + static_cast<long long>(len);
        work.points(xs.data(), static_cast<int>(len), static_cast<double>(start), lower, step.hi,
                    step.lo);
        if (past == n + 1) xs[len - 1] = upper;
        const bool hasEnd = (start == 0 && ends.lower) || (past == n + 1 && ends.upper);
        if (hasEnd || !f.evaluateBatch(xs.data(), ys.data(), len, ws)) {
            // Point by point: the ends that stand for their limits, and the first fault.
            for (std::size_t j = 0; j < len; ++j) {
                const long long i = start + static_cast<long long>(j);
                if (i == 0 && ends.lower) {
                    ys[j] = *ends.lower;
                    continue;
                }
                if (i == n && ends.upper) {
                    ys[j] = *ends.upper;
                    continue;
                }
                const expr::Checked c = f.evaluate(xs[j]);
                if (c.fault != expr::Fault::None) {
                    out.ok = false;
                    out.faultIndex = i;
                    out.faultX = xs[j];
                    out.fault = c.fault;
                    return out;
                }
                ys[j] = c.value;
            }
        }
        if (scale != 1)
            for (std::size_t j = 0; j < len; ++j)
                ys[j] *= scale;
        // The samples kept by name: the first and last kEdge.
        if (start < kEdge || past > n - kEdge)
            for (long long k = 0; k < kEdge; ++k) {
                const auto at = static_cast<std::size_t>(k);
                if (k >= start && k < past) out.head[at] = ys[static_cast<std::size_t>(k - start)];
                const long long i = n - k;
                if (i >= start && i < past) out.tail[at] = ys[static_cast<std::size_t>(i - start)];
            }
        work.add(sums, ys.data(), len);
    }
    for (std::size_t c = 0; c < kLanes; ++c) {
        out.sum[c] = static_cast<long double>(sums.hi[c]) + sums.lo[c];
        out.size[c] = sums.abs[c];
    }
    return out;
}

void setPlainBlocks(bool plain) {
    plainBlocks = plain;
}

} // namespace integrate
