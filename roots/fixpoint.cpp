#include "roots/fixpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace roots {

FixedPointResult iterate(const std::vector<expr::Program>& g, const std::vector<double>& start,
                         const FixedPointOptions& options) {
    FixedPointResult result;
    const std::size_t n = g.size();
    std::vector<double> x = start, next(n);
    x.resize(n, 0.0);
    common::IterLog log(x, 0);
    auto done = [&] {
        result.estimatedError = log.estimatedError();
        result.work = log.take();
        result.x = x;
        return result;
    };
    for (int k = 1; k <= options.maxIterations; ++k) {
        next = x;
        bool blownUp = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Seidel-style: each new component is used by the equations after it at once.
            expr::Checked v = g[i].evaluate(options.seidel ? next : x);
            if (v.fault != expr::Fault::None) {
                result.outcome = FixedPointOutcome::Undefined;
                result.equation = static_cast<int>(i);
                result.fault = v.fault;
                result.iterations = k - 1;
                return done();
            }
            if (!std::isfinite(v.value) || std::fabs(v.value) > 1e100) blownUp = true;
            next[i] = v.value;
        }
        x = next;
        const double change = log.add(x);
        result.iterations = k;
        result.change = change;
        if (blownUp) {
            result.outcome = FixedPointOutcome::Diverged;
            break;
        }
        if (change <= options.tolerance) {
            result.outcome = FixedPointOutcome::Converged;
            break;
        }
    }
    return done();
}

double contractionFactor(const std::vector<expr::Program>& g, const std::vector<double>& at) {
    double worst = 0;
    for (const expr::Program& gi : g) {
        double row = 0;
        for (std::size_t j = 0; j < g.size(); ++j) {
            expr::Slope s = gi.derivative(at, j);
            if (s.fault != expr::Fault::None || !std::isfinite(s.slope))
                return std::numeric_limits<double>::quiet_NaN();
            row += std::fabs(s.slope);
        }
        worst = std::max(worst, row);
    }
    return worst;
}

} // namespace roots
