// Compiled without the vector-maths options on purpose: they would let the compiler drop the
// correction terms of the compensated sums.
#include "engines/areacore/simpson.h"

#include <cmath>
#include <vector>

namespace simpson {

namespace {

// Neumaier's variant of Kahan summation: the correction also survives terms larger than the sum.
struct Sum {
    double hi = 0;
    double lo = 0;
    void add(double v) {
        double t = hi + v;
        lo += std::fabs(hi) >= std::fabs(v) ? (hi - t) + v : (v - t) + hi;
        hi = t;
    }
    long double value() const { return static_cast<long double>(hi) + lo; }
};

struct Sampler {
    const expr::Program& f;
    expr::Workspace ws;
    std::vector<double> xs, ys;
    explicit Sampler(const expr::Program& f)
        : f(f), ws(f), xs(expr::Program::batchSize), ys(expr::Program::batchSize) {}

    // Evaluates xs[0..len); on a fault, tells the first point where f is undefined.
    bool run(std::size_t len, Outcome& out) {
        if (f.evaluateBatch(xs.data(), ys.data(), len, ws)) return true;
        for (std::size_t i = 0; i < len; ++i) {
            expr::Checked c = f.evaluate(xs[i]);
            if (c.fault != expr::Fault::None) {
                out.kind = Outcome::Undefined;
                out.faultX = xs[i];
                out.fault = c.fault;
                return false;
            }
        }
        return true; // the batch path flagged a value the checked path computes finitely
    }
};

constexpr std::size_t B = expr::Program::batchSize;

// The rule with every sample multiplied by scale (a power of two, so exactly) and the results
// divided by it again in long double.
Outcome integrateScaled(const expr::Program& f, double lower, double upper, long long n,
                        double scale) {
    Outcome out;
    const double width = upper - lower;
    const double count = static_cast<double>(n);
    Sampler s(f);

    // classes[k]: the values at the points i with i % 4 == k, ends included.
    Sum classes[4];
    double f0 = 0, fn = 0;
    static_assert(B % 4 == 0, "blocks keep the class of a point by its index");
    for (long long start = 0; start <= n; start += static_cast<long long>(B)) {
        std::size_t len = static_cast<std::size_t>(std::min<long long>(B, n - start + 1));
        for (std::size_t j = 0; j < len; ++j) {
            long long i = start + static_cast<long long>(j);
            // Each point rounds once or twice on its own, so the rounding errors do not drift.
            s.xs[j] = i == n ? upper : lower + (static_cast<double>(i) * width) / count;
        }
        if (!s.run(len, out)) return out;
        if (scale != 1)
            for (std::size_t j = 0; j < len; ++j)
                s.ys[j] *= scale;
        if (start == 0) f0 = s.ys[0];
        if (start + static_cast<long long>(len) == n + 1) fn = s.ys[len - 1];
        std::size_t j = 0;
        for (; j + 4 <= len; j += 4) {
            classes[0].add(s.ys[j]);
            classes[1].add(s.ys[j + 1]);
            classes[2].add(s.ys[j + 2]);
            classes[3].add(s.ys[j + 3]);
        }
        for (; j < len; ++j)
            classes[j % 4].add(s.ys[j]);
    }

    const long double h = static_cast<long double>(width) / n;
    const long double ends = static_cast<long double>(f0) + fn;
    const long double odd = classes[1].value() + classes[3].value();
    const long double even = classes[0].value() + classes[2].value();
    const long double sn = h / 3 * (4 * odd + 2 * even - ends);

    long double estimate;
    if (n % 4 == 0) {
        // The even points alone form the rule with n/2 intervals.
        long double half = 2 * h / 3 * (4 * classes[2].value() + 2 * classes[0].value() - ends);
        estimate = std::fabs(sn - half) / 15;
    } else {
        // n/2 is odd, so compare with the rule on 2n intervals: the midpoints join in.
        Sum mids;
        for (long long start = 0; start < n; start += static_cast<long long>(B)) {
            std::size_t len = static_cast<std::size_t>(std::min<long long>(B, n - start));
            for (std::size_t j = 0; j < len; ++j) {
                double k = 2 * static_cast<double>(start + static_cast<long long>(j)) + 1;
                s.xs[j] = lower + (k * width) / (2 * count);
            }
            if (!s.run(len, out)) return out;
            for (std::size_t j = 0; j < len; ++j)
                mids.add(s.ys[j] * scale);
        }
        long double doubled = h / 6 * (4 * mids.value() + 2 * (odd + even) - ends);
        estimate = std::fabs(doubled - sn) * 16 / 15;
    }
    out.integral = static_cast<double>(sn / scale);
    out.estimate = static_cast<double>(estimate / scale);
    if (!std::isfinite(out.integral) || !std::isfinite(out.estimate)) out.kind = Outcome::Overflow;
    return out;
}

} // namespace

Outcome integrate(const expr::Program& f, double lower, double upper, long long n) {
    Outcome out = integrateScaled(f, lower, upper, n, 1);
    // Sums of many large finite samples can pass the Double range while the integral, times h,
    // lies well inside it: the rare case pays for a second pass on scaled-down samples.
    if (out.kind == Outcome::Overflow) out = integrateScaled(f, lower, upper, n, 0x1p-600);
    return out;
}

} // namespace simpson
