#include "linear/double/itersolver.h"

#include <algorithm>
#include <cmath>

namespace linsys {

namespace {

// Whether row r's entry in column c is larger than the rest of the row together.
bool dominantAt(const RealSystem& s, int r, int c) {
    long double others = 0;
    for (int j = 0; j < s.n; ++j)
        if (j != c) others += std::fabs(s.at(r, j));
    return std::fabs(s.at(r, c)) > others;
}

double maxAbs(const std::vector<double>& v) {
    double m = 0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

DominanceCheck checkDominance(const RealSystem& s) {
    DominanceCheck check;
    bool strict = true;
    for (int i = 0; i < s.n; ++i)
        strict = strict && dominantAt(s, i, i);
    if (strict) {
        check.kind = Dominance::Strict;
        return check;
    }
    // A row can dominate only at its largest entry, so each row has at most one place; the rows
    // reorder into a dominant system exactly when those places are all different.
    std::vector<int> order(static_cast<std::size_t>(s.n), -1);
    for (int r = 0; r < s.n; ++r) {
        int c = 0;
        for (int j = 1; j < s.n; ++j)
            if (std::fabs(s.at(r, j)) > std::fabs(s.at(r, c))) c = j;
        if (!dominantAt(s, r, c) || order[static_cast<std::size_t>(c)] != -1) return check;
        order[static_cast<std::size_t>(c)] = r;
    }
    check.kind = Dominance::Reorderable;
    check.order = std::move(order);
    return check;
}

RealSystem reordered(const RealSystem& s, const std::vector<int>& order) {
    RealSystem out = s;
    for (int i = 0; i < s.n; ++i) {
        const int r = order[static_cast<std::size_t>(i)];
        for (int j = 0; j < s.n; ++j)
            out.a[static_cast<std::size_t>(i * s.n + j)] = s.at(r, j);
        out.b[static_cast<std::size_t>(i)] = s.b[static_cast<std::size_t>(r)];
    }
    return out;
}

int zeroDiagonalRow(const RealSystem& s) {
    for (int i = 0; i < s.n; ++i)
        if (s.at(i, i) == 0) return i;
    return -1;
}

double residual(const RealSystem& s, const std::vector<double>& x) {
    double worst = 0;
    for (int i = 0; i < s.n; ++i) {
        long double r = s.b[static_cast<std::size_t>(i)];
        for (int j = 0; j < s.n; ++j)
            r -= static_cast<long double>(s.at(i, j)) * x[static_cast<std::size_t>(j)];
        worst = std::max(worst, static_cast<double>(std::fabs(r)));
    }
    return worst;
}

IterResult gaussSeidel(const RealSystem& s, const std::vector<double>& start, double tolerance,
                       int maxSweeps) {
    IterResult result;
    std::vector<double> x = start;
    x.resize(static_cast<std::size_t>(s.n), 0.0);
    // The data's own size: what one sweep from zero gives each unknown.
    double scale = 0;
    for (int i = 0; i < s.n; ++i)
        scale = std::max(scale, std::fabs(s.b[static_cast<std::size_t>(i)] / s.at(i, i)));
    common::IterLog log(x, scale);
    // Divergence is growth far past anything the data or the start explain (a strictly dominant
    // system with b = 1E200 is not diverging when its iterates reach 1E200).
    const double limit = 1e100 * std::max(maxAbs(x), std::isfinite(scale) ? scale : 0.0);
    for (int sweep = 1; sweep <= maxSweeps; ++sweep) {
        bool blownUp = false;
        for (int i = 0; i < s.n; ++i) {
            long double sum = s.b[static_cast<std::size_t>(i)];
            for (int j = 0; j < s.n; ++j)
                if (j != i)
                    sum -= static_cast<long double>(s.at(i, j)) * x[static_cast<std::size_t>(j)];
            const double next = static_cast<double>(sum / s.at(i, i));
            if (!std::isfinite(next) || std::fabs(next) > limit) blownUp = true;
            x[static_cast<std::size_t>(i)] = next;
        }
        const double change = log.add(x);
        result.sweeps = sweep;
        result.change = change;
        if (blownUp) {
            result.outcome = Outcome::Diverged;
            break;
        }
        if (change <= tolerance) {
            result.outcome = Outcome::Converged;
            break;
        }
    }
    result.estimatedError = log.estimatedError();
    result.work = log.take();
    result.x = x;
    result.residual = residual(s, x);
    return result;
}

} // namespace linsys
