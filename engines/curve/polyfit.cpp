#include "engines/curve/polyfit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {

double evalScaled(const std::vector<double>& a, double t) {
    double p = 0;
    for (std::size_t k = a.size(); k-- > 0;)
        p = p * t + a[k];
    return p;
}

bool allFinite(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

} // namespace

double PolyFit::operator()(double x) const {
    return evalScaled(scaled, (x - center) / scale);
}

std::vector<double> toPowers(const std::vector<double>& a, double c, double s) {
    // Horner on polynomials: q <- q * (x/s - c/s) + a[k], in long double to keep a few more
    // digits through the cancellation of the shift.
    const long double u = 1.0L / s, v = -static_cast<long double>(c) / s;
    std::vector<long double> q; // lowest power first
    for (std::size_t k = a.size(); k-- > 0;) {
        std::vector<long double> next(q.size() + 1, 0.0L);
        for (std::size_t i = 0; i < q.size(); ++i) {
            next[i] += q[i] * v;
            next[i + 1] += q[i] * u;
        }
        next[0] += a[k];
        q = std::move(next);
    }
    std::vector<double> out(q.rbegin(), q.rend());
    return out;
}

PolyFit fitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int order) {
    PolyFit f;
    f.order = order;
    const std::size_t n = std::min(x.size(), y.size());
    if (!allFinite(x) || !allFinite(y)) {
        f.status = PolyFit::Status::NotFinite;
        return f;
    }
    std::vector<double> xs(x.begin(), x.begin() + static_cast<long>(n));
    std::sort(xs.begin(), xs.end());
    f.distinctX = static_cast<int>(std::unique(xs.begin(), xs.end()) - xs.begin());
    if (order < 0 || f.distinctX < order + 1) {
        f.status = PolyFit::Status::TooFewPoints;
        return f;
    }
    const double lo = xs.front(), hi = xs[static_cast<std::size_t>(f.distinctX) - 1];
    // Halves first, so neither the centre nor the half-width overflows for huge x.
    f.center = lo / 2 + hi / 2;
    f.scale = hi / 2 - lo / 2;
    if (!(f.scale > 0)) f.scale = 1; // one distinct x: order 0, t is 0 everywhere
    if (!std::isfinite(f.scale) || !std::isfinite(f.center)) {
        f.status = PolyFit::Status::NotFinite;
        return f;
    }

    const int m = order + 1;
    Eigen::MatrixXd A(static_cast<Eigen::Index>(n), m);
    Eigen::VectorXd b(static_cast<Eigen::Index>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = std::clamp((x[i] - f.center) / f.scale, -1.0, 1.0);
        double p = 1;
        for (int k = 0; k < m; ++k) {
            A(static_cast<Eigen::Index>(i), k) = p;
            p *= t;
        }
        b(static_cast<Eigen::Index>(i)) = y[i];
    }
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(A);
    // Columns of A have entries in [-1, 1]; a relative threshold a little above the rounding of
    // the factorisation separates a numerically dependent column from a merely small one.
    qr.setThreshold(std::max<double>(static_cast<double>(n), m) *
                    std::numeric_limits<double>::epsilon() * 16);
    f.rank = static_cast<int>(qr.rank());
    if (f.rank < m) {
        f.status = PolyFit::Status::RankDeficient;
        return f;
    }
    Eigen::VectorXd a = qr.solve(b);
    f.scaled.assign(a.data(), a.data() + m);
    if (!allFinite(f.scaled)) {
        f.status = PolyFit::Status::NotFinite;
        return f;
    }

    double mean = 0;
    for (std::size_t i = 0; i < n; ++i)
        mean += (y[i] - mean) / static_cast<double>(i + 1);
    double tss = 0;
    f.residuals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = y[i] - f(x[i]);
        f.residuals[i] = r;
        f.rss += r * r;
        tss += (y[i] - mean) * (y[i] - mean);
    }
    f.dof = static_cast<int>(n) - m;
    f.rms = std::sqrt(f.rss / static_cast<double>(n));
    f.r2 = tss > 0 ? 1 - f.rss / tss : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(f.rss) || !std::isfinite(tss)) {
        f.status = PolyFit::Status::NotFinite;
        return f;
    }
    f.powers = toPowers(f.scaled, f.center, f.scale);
    double size = 0, worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double p = 0;
        for (double c : f.powers)
            p = p * x[i] + c;
        size = std::max(size, std::fabs(y[i]));
        worst = std::max(worst, std::fabs(p - (y[i] - f.residuals[i])));
    }
    f.powersAccurate = allFinite(f.powers) && worst <= 1e-9 * std::max(size, 1e-300);
    return f;
}

} // namespace curve
