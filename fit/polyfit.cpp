#include "fit/polyfit.h"

#include "common/numrules.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

#include "fit/ddouble.h"
#include "fit/ddpasses.h"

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

bool finite(DD v) {
    return std::isfinite(v.hi) && std::isfinite(v.lo);
}

// v times 2^e for every v of a vector, as ldexp rounds it: while 2^e is a normal Double the
// product is that one correctly rounded multiplication, and far cheaper than a million calls.
void scaleByPowerOfTwo(std::vector<double>& v, int e) {
    if (e >= std::numeric_limits<double>::min_exponent - 1 &&
        e <= std::numeric_limits<double>::max_exponent - 1) {
        const double factor = std::ldexp(1.0, e);
        for (double& d : v)
            d *= factor;
    } else {
        for (double& d : v)
            d = std::ldexp(d, e);
    }
}

// The polynomial sum a[k] ((x - c)/s)^k in powers of x, lowest power first: Horner on
// polynomials, q <- q * (u x + v) + a[k] with u = 1/s, v = -c/s.
std::vector<DD> powersDD(const std::vector<DD>& a, double c, double s) {
    const DD u = DD(1) / DD(s), v = -(DD(c) / DD(s));
    std::vector<DD> q;
    for (std::size_t k = a.size(); k-- > 0;) {
        std::vector<DD> next(q.size() + 1);
        for (std::size_t i = 0; i < q.size(); ++i) {
            next[i] += q[i] * v;
            next[i + 1] += q[i] * u;
        }
        next[0] += a[k];
        q = std::move(next);
    }
    return q;
}

// The same conversion on absolute values: for errors e[k] of the scaled coefficients, a bound on
// the errors of the power coefficients, lowest first (the sum of |M[j][k]| e[k]).
// In long double, whose range also holds the intermediate powers of 1/s for data whose x span
// is near the ends of the Double range, where double-double's products overflow.
std::vector<long double> powersLong(const std::vector<long double>& a, double c, double s,
                                    bool absolute) {
    long double u = 1.0L / s, v = -static_cast<long double>(c) / s;
    if (absolute) {
        u = std::fabs(u);
        v = std::fabs(v);
    }
    std::vector<long double> q;
    for (std::size_t k = a.size(); k-- > 0;) {
        std::vector<long double> next(q.size() + 1, 0.0L);
        for (std::size_t i = 0; i < q.size(); ++i) {
            next[i] += q[i] * v;
            next[i + 1] += q[i] * u;
        }
        next[0] += a[k];
        q = std::move(next);
    }
    return q;
}

// The same conversion on absolute values: for errors e[k] of the scaled coefficients, a bound on
// the errors of the power coefficients, lowest first (the sum of |M[j][k]| e[k]).
// For y fitted in units of 2^unit, the bound in y's own size.
std::vector<double> powersBound(const std::vector<double>& e, double c, double s, int unit) {
    const std::vector<long double> q =
        powersLong(std::vector<long double>(e.begin(), e.end()), c, s, true);
    // Each step rounds; a margin well above the rounding of at most a few dozen operations.
    std::vector<double> out;
    for (long double b : q)
        out.push_back(static_cast<double>(std::ldexp(b * (1 + 1e-13L), unit)));
    return out;
}

// One pass over the points in double-double: f = y - r - A a (into f, when given) and
// g += A^T r. Points go in blocks whose chains of dependent operations interleave, which is most
// of the speed of the pass.
void residualPass(const std::vector<DD>& a, const std::vector<DD>& t, const std::vector<double>& y,
                  const std::vector<DD>& r, double* f, std::vector<DD>& g) {
    constexpr std::size_t kLanes = 8;
    const std::size_t n = y.size(), m = a.size();
    std::vector<DD> acc(m * kLanes);
    for (std::size_t i0 = 0; i0 < n; i0 += kLanes) {
        const std::size_t len = std::min(kLanes, n - i0);
        DD p[kLanes], power[kLanes];
        if (f) {
            for (std::size_t k = m; k-- > 0;)
                for (std::size_t j = 0; j < len; ++j)
                    p[j] = p[j] * t[i0 + j] + a[k];
            for (std::size_t j = 0; j < len; ++j)
                f[i0 + j] = (DD(y[i0 + j]) - r[i0 + j] - p[j]).value();
        }
        for (std::size_t j = 0; j < len; ++j)
            power[j] = 1;
        for (std::size_t k = 0; k < m; ++k)
            for (std::size_t j = 0; j < len; ++j) {
                acc[k * kLanes + j] += power[j] * r[i0 + j];
                power[j] = power[j] * t[i0 + j];
            }
    }
    for (std::size_t k = 0; k < m; ++k)
        for (std::size_t j = 0; j < kLanes; ++j)
            g[k] += acc[k * kLanes + j];
}

// r = y - A a, by blocks as above.
void residuals(const std::vector<DD>& a, const std::vector<DD>& t, const std::vector<double>& y,
               std::vector<DD>& r) {
    constexpr std::size_t kLanes = 8;
    const std::size_t n = y.size(), m = a.size();
    for (std::size_t i0 = 0; i0 < n; i0 += kLanes) {
        const std::size_t len = std::min(kLanes, n - i0);
        DD p[kLanes];
        for (std::size_t k = m; k-- > 0;)
            for (std::size_t j = 0; j < len; ++j)
                p[j] = p[j] * t[i0 + j] + a[k];
        for (std::size_t j = 0; j < len; ++j)
            r[i0 + j] = DD(y[i0 + j]) - p[j];
    }
}

// The least-squares solution refined in double-double. Björck's refinement of the augmented
// system [I A; A^T 0] [r; a] = [y; 0]: both residuals, y - r - A a and -A^T r, are formed in
// double-double from the exact x, and the corrections are solved with the Double factorisation.
// The second residual is what lets it converge for data far from any polynomial, where refining
// against y - A a alone stalls at the Double solution's error.
struct Refined {
    std::vector<DD> a;         // scaled coefficients, lowest first
    std::vector<DD> r;         // residuals by point
    std::vector<double> error; // estimated error of each scaled coefficient
    bool ok = false;
    bool hasSum = false; // the sum of y below was formed on the way
    DD ySum;
};

Refined refine(const Eigen::ColPivHouseholderQR<Eigen::MatrixXd>& qr, const std::vector<double>& x,
               const std::vector<double>& y, double center, double scale,
               const Eigen::VectorXd& start) {
    using Eigen::Index;
    using Eigen::VectorXd;
    Refined out;
    const std::size_t n = y.size();
    const Index m = start.size();
    std::vector<DD> t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = (DD(x[i]) - DD(center)) / DD(scale);

    out.a.assign(start.data(), start.data() + m);
    out.r.resize(n);
    residuals(out.a, t, y, out.r);

    const Eigen::MatrixXd R = qr.matrixR().topLeftCorner(m, m).triangularView<Eigen::Upper>();
    const auto& P = qr.colsPermutation();
    const auto Q = qr.householderQ();

    VectorXd f(static_cast<Index>(n)), g(m), dx(m), w(static_cast<Index>(n));
    std::vector<double> last(static_cast<std::size_t>(m), 0.0);
    double previous = std::numeric_limits<double>::infinity();
    for (int iteration = 0; iteration < 12; ++iteration) {
        std::vector<DD> gd(static_cast<std::size_t>(m));
        residualPass(out.a, t, y, out.r, f.data(), gd);
        for (Index k = 0; k < m; ++k)
            g(k) = -gd[static_cast<std::size_t>(k)].value();
        // With A P = Q R: R^T h = P^T g, d = Q1^T f, a correction P R^-1 (d - h), and the
        // residual's correction f + Q1 (h - d).
        const VectorXd h = R.transpose().triangularView<Eigen::Lower>().solve(P.transpose() * g);
        // Q is applied in place in w: a million points need no further vectors of their size.
        w = f;
        w.applyOnTheLeft(Q.transpose());
        const VectorXd qf = w.head(m);
        const VectorXd z = R.triangularView<Eigen::Upper>().solve(qf - h);
        dx = P * z;
        w.setZero();
        w.head(m) = h - qf;
        w.applyOnTheLeft(Q);
        w += f; // the residual's correction
        if (!dx.allFinite() || !w.allFinite()) return out;
        for (Index k = 0; k < m; ++k)
            out.a[static_cast<std::size_t>(k)] += DD(dx(k));
        for (std::size_t i = 0; i < n; ++i)
            out.r[i] += DD(w(static_cast<Index>(i)));
        const double size = dx.cwiseAbs().maxCoeff();
        for (Index k = 0; k < m; ++k)
            last[static_cast<std::size_t>(k)] = std::fabs(dx(k));
        // Stop once the correction is below the double-double rounding of the coefficients, or
        // no longer halves: what is left is the rounding of the residuals.
        double top = 0;
        for (const DD& v : out.a)
            top = std::max(top, std::fabs(v.hi));
        if (size <= 0x1p-96 * top || size > previous / 2) break;
        previous = size;
    }
    // The last correction bounds what the iteration could still change; below it lies the
    // double-double rounding, amplified by the conditioning of the scaled problem.
    const Eigen::MatrixXd Rinv =
        R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(m, m));
    const double kappa =
        R.cwiseAbs().colwise().sum().maxCoeff() * Rinv.cwiseAbs().colwise().sum().maxCoeff();
    double size = 0;
    for (const DD& v : out.a)
        size = std::max(size, std::fabs(v.hi));
    double rnorm = 0;
    for (const DD& v : out.r)
        rnorm += v.hi * v.hi;
    const double floor = 0x1p-100 * kappa * (size + kappa * std::sqrt(rnorm) / R.norm());
    out.error.resize(static_cast<std::size_t>(m));
    for (Index k = 0; k < m; ++k)
        out.error[static_cast<std::size_t>(k)] = last[static_cast<std::size_t>(k)] + floor;
    // The residuals of the final coefficients themselves, for the statistics.
    residuals(out.a, t, y, out.r);
    out.ok =
        std::all_of(out.a.begin(), out.a.end(), finite) &&
        std::all_of(out.r.begin(), out.r.end(), finite) &&
        std::all_of(out.error.begin(), out.error.end(), [](double e) { return std::isfinite(e); });
    return out;
}

// The passes over many points run in parts at once. The parts are fixed by the number of points
// alone (at multiples of the passes' 32-point groups) and their sums added part after part, so
// the bits do not depend on how many processors there are; below kPartPoints one part.
constexpr std::size_t kPartPoints = 100000;
constexpr std::size_t kParts = 4;

std::size_t partsFor(std::size_t n) {
    return n >= kPartPoints ? kParts : 1;
}

std::size_t partStart(std::size_t n, std::size_t parts, std::size_t part) {
    return part >= parts ? n : n * part / parts / 32 * 32;
}

template <class Work> void inParts(std::size_t n, Work work) {
    const std::size_t parts = partsFor(n);
    std::vector<std::jthread> others;
    for (std::size_t q = 1; q < parts; ++q)
        others.emplace_back(
            [&work, n, parts, q] { work(q, partStart(n, parts, q), partStart(n, parts, q + 1)); });
    work(0, 0, partStart(n, parts, 1));
}

// sums[q * stride + k] for each part q, added in order into out[k], k < used.
void addParts(const std::vector<DD>& sums, std::size_t stride, std::size_t used, DD* out) {
    for (std::size_t k = 0; k < used; ++k) {
        out[k] = sums[k];
        for (std::size_t q = 1; q * stride < sums.size(); ++q)
            out[k] += sums[q * stride + k];
    }
}

// ddpasses::Passes over parts of the points.
struct PartedPasses {
    const ddpasses::Passes& p = ddpasses::passes(ddpasses::widest());

    void moments(const double* x, const double* y, std::size_t n, double c, double s, int m,
                 double* th, double* tl, DD* S, DD* b) const {
        constexpr std::size_t kS = 2 * ddpasses::kMaxTerms - 1, kB = ddpasses::kMaxTerms;
        std::vector<DD> Sp(partsFor(n) * kS), bp(partsFor(n) * kB);
        inParts(n, [&](std::size_t q, std::size_t from, std::size_t to) {
            p.moments(x + from, y + from, to - from, c, s, m, th + from, tl + from, &Sp[q * kS],
                      &bp[q * kB]);
        });
        addParts(Sp, kS, static_cast<std::size_t>(2 * m - 1), S);
        addParts(bp, kB, static_cast<std::size_t>(m), b);
    }
    void residuals(const DD* a, int m, const double* th, const double* tl, const double* y,
                   std::size_t n, DD* r, DD* g) const {
        constexpr std::size_t kG = ddpasses::kMaxTerms;
        std::vector<DD> gp(partsFor(n) * kG);
        inParts(n, [&](std::size_t q, std::size_t from, std::size_t to) {
            p.residuals(a, m, th + from, tl + from, y + from, to - from, r + from, &gp[q * kG]);
        });
        addParts(gp, kG, static_cast<std::size_t>(m), g);
    }
    void shown(const double* c, int count, const double* x, const double* y, std::size_t n,
               const DD* r, double* out, DD& squaresOut, DD& squaresR) const {
        std::vector<DD> sums(partsFor(n) * 2);
        inParts(n, [&](std::size_t q, std::size_t from, std::size_t to) {
            p.shown(c, count, x + from, y + from, to - from, r + from, out + from, sums[2 * q],
                    sums[2 * q + 1]);
        });
        DD both[2];
        addParts(sums, 2, 2, both);
        squaresOut = both[0];
        squaresR = both[1];
    }
    void squares(const DD* r, const double* y, std::size_t n, DD mean, DD& rss, DD& tss) const {
        std::vector<DD> sums(partsFor(n) * 2);
        inParts(n, [&](std::size_t q, std::size_t from, std::size_t to) {
            p.squares(r + from, y + from, to - from, mean, sums[2 * q], sums[2 * q + 1]);
        });
        DD both[2];
        addParts(sums, 2, 2, both);
        rss = both[0];
        tss = both[1];
    }
};

// The largest condition number of the scaled problem solved by its normal equations: each
// correction then gains at least 6 digits of the 32 (kappa^2 2^-104 below 1E-19, and well
// below where the sums' rounding could matter), and the pivoted QR would find full rank.
constexpr double kNormalCondition = 1e6;

// The 1-norm condition number of an upper triangular R (m by m, row by row).
double conditionOf(const std::vector<double>& R, int m) {
    std::vector<double> inv(static_cast<std::size_t>(m * m), 0.0);
    auto at = [m](std::vector<double>& v, int i, int j) -> double& {
        return v[static_cast<std::size_t>(i * m + j)];
    };
    for (int j = 0; j < m; ++j) {
        at(inv, j, j) = 1 / R[static_cast<std::size_t>(j * m + j)];
        for (int i = j; i-- > 0;) {
            double s = 0;
            for (int k = i + 1; k <= j; ++k)
                s += R[static_cast<std::size_t>(i * m + k)] * at(inv, k, j);
            at(inv, i, j) = -s / R[static_cast<std::size_t>(i * m + i)];
        }
    }
    double normR = 0, normInv = 0;
    for (int j = 0; j < m; ++j) {
        double a = 0, b = 0;
        for (int i = 0; i <= j; ++i) {
            a += std::fabs(R[static_cast<std::size_t>(i * m + j)]);
            b += std::fabs(at(inv, i, j));
        }
        normR = std::max(normR, a);
        normInv = std::max(normInv, b);
    }
    return normR * normInv;
}

// The normal equations of the scaled problem formed and solved in double-double: A^T A is the
// Hankel matrix of the moments sum t^p, so one pass over the points gives it and A^T y, and its
// L D L^T factorisation in double-double solves them to about kappa^2 2^-104. The solution is
// then refined as below, both residuals in double-double, each correction solved with the same
// factorisation (a step gains about -log10(kappa^2 2^-104) digits, so two or three passes reach
// the last bits). Taken only where the scaled problem is well enough conditioned that the
// pivoted QR below would find full rank and the refinement converges at once; false otherwise
// (and for anything not finite on the way), and the QR decides.
bool normalFit(const std::vector<double>& x, const std::vector<double>& y, double center,
               double scale, int m, double rankThreshold, Refined& out) {
    const std::size_t n = y.size();
    const auto um = static_cast<std::size_t>(m);
    if (m > ddpasses::kMaxTerms || n < um) return false;
    const PartedPasses passes;
    std::vector<double> th(n), tl(n);
    DD S[2 * ddpasses::kMaxTerms - 1], b[ddpasses::kMaxTerms];
    passes.moments(x.data(), y.data(), n, center, scale, m, th.data(), tl.data(), S, b);
    for (int p = 0; p < 2 * m - 1; ++p)
        if (!finite(S[p])) return false;
    // G = L D L^T, L unit lower triangular (column k below the diagonal in L[i][k]).
    std::vector<DD> L(um * um), d(um);
    auto l = [&](int i, int k) -> DD& { return L[static_cast<std::size_t>(i * m + k)]; };
    for (int j = 0; j < m; ++j) {
        DD v = S[2 * j];
        for (int k = 0; k < j; ++k)
            v = v - l(j, k) * l(j, k) * d[static_cast<std::size_t>(k)];
        if (!(v.hi > 0)) return false;
        d[static_cast<std::size_t>(j)] = v;
        for (int i = j + 1; i < m; ++i) {
            DD w = S[i + j];
            for (int k = 0; k < j; ++k)
                w = w - l(i, k) * l(j, k) * d[static_cast<std::size_t>(k)];
            l(i, j) = w / v;
        }
    }
    // R = D^(1/2) L^T, A's own triangular factor (R^T R = A^T A), for the condition number.
    std::vector<double> R(um * um, 0.0);
    double frobenius = 0;
    for (int i = 0; i < m; ++i) {
        const double root = std::sqrt(d[static_cast<std::size_t>(i)].hi);
        for (int j = i; j < m; ++j) {
            const double v = root * (j == i ? 1.0 : l(j, i).hi);
            R[static_cast<std::size_t>(i * m + j)] = v;
            frobenius += v * v;
        }
    }
    frobenius = std::sqrt(frobenius);
    const double kappa = conditionOf(R, m);
    // The pivoted QR counts a column as dependent where its pivot falls below rankThreshold of
    // the largest, which needs a 2-norm condition number (at most m times the 1-norm one) of at
    // least 1 / rankThreshold; well below that its rank is full.
    if (!std::isfinite(kappa) || kappa > kNormalCondition || kappa * m * 64 > 1 / rankThreshold)
        return false;
    auto solve = [&](const DD* rhs, std::vector<DD>& z) {
        z.assign(rhs, rhs + m);
        for (int i = 0; i < m; ++i)
            for (int k = 0; k < i; ++k)
                z[static_cast<std::size_t>(i)] =
                    z[static_cast<std::size_t>(i)] - l(i, k) * z[static_cast<std::size_t>(k)];
        for (int i = 0; i < m; ++i)
            z[static_cast<std::size_t>(i)] =
                z[static_cast<std::size_t>(i)] / d[static_cast<std::size_t>(i)];
        for (int i = m; i-- > 0;)
            for (int k = i + 1; k < m; ++k)
                z[static_cast<std::size_t>(i)] =
                    z[static_cast<std::size_t>(i)] - l(k, i) * z[static_cast<std::size_t>(k)];
    };
    solve(b, out.a);
    out.r.resize(n);
    std::vector<DD> g(um), dx;
    std::vector<double> last(um, 0.0);
    double previous = std::numeric_limits<double>::infinity(), floor = 0;
    bool settled = false;
    for (int iteration = 0; iteration < 12; ++iteration) {
        passes.residuals(out.a.data(), m, th.data(), tl.data(), y.data(), n, out.r.data(),
                         g.data());
        solve(g.data(), dx);
        double size = 0, top = 0;
        for (int k = 0; k < m; ++k) {
            last[static_cast<std::size_t>(k)] = std::fabs(dx[static_cast<std::size_t>(k)].hi);
            size = std::max(size, last[static_cast<std::size_t>(k)]);
            top = std::max(top, std::fabs(out.a[static_cast<std::size_t>(k)].hi));
        }
        double rnorm = 0;
        for (const DD& v : out.r)
            rnorm += v.hi * v.hi;
        // The double-double rounding of the coefficients and residuals, amplified by the
        // conditioning: no correction can resolve anything below it.
        floor = 0x1p-100 * kappa * (top + kappa * std::sqrt(rnorm) / frobenius);
        if (!std::isfinite(size) || !std::isfinite(floor)) return false;
        // The correction is left out once it is below that rounding or no longer halves: the
        // residuals of the pass are then those of the coefficients kept, and the correction
        // their error.
        if (size <= std::max(0x1p-96 * top, floor) || size > previous / 2) {
            // Stalled far above a Double's rounding: not the problem this route is for.
            if (size > 0x1p-60 * top) return false;
            settled = true;
            break;
        }
        for (std::size_t k = 0; k < um; ++k)
            out.a[k] += dx[k];
        previous = size;
    }
    if (!settled) return false;
    out.error.resize(um);
    for (std::size_t k = 0; k < um; ++k)
        out.error[k] = last[k] + floor;
    out.ySum = b[0];
    out.hasSum = true;
    out.ok =
        std::all_of(out.a.begin(), out.a.end(), finite) &&
        std::all_of(out.r.begin(), out.r.end(), finite) &&
        std::all_of(out.error.begin(), out.error.end(), [](double e) { return std::isfinite(e); });
    return out.ok;
}

int significantDigits(double value, double error) {
    if (error == 0) return 15;
    if (!(std::fabs(value) > error)) return 0;
    const double d = std::floor(std::log10(std::fabs(value) / error));
    return static_cast<int>(std::clamp(d, 1.0, 15.0));
}

} // namespace

double roundToDigits(double v, int digits) {
    if (digits < 1) return 0;
    if (!std::isfinite(v) || v == 0 || digits >= 17) return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    return std::strtod(buf, nullptr);
}

double PolyFit::operator()(double x) const {
    return evalScaled(scaled, (x - center) / scale);
}

std::vector<double> toPowers(const std::vector<double>& a, double c, double s) {
    std::vector<DD> q = powersDD(std::vector<DD>(a.begin(), a.end()), c, s);
    std::vector<double> out;
    for (std::size_t i = q.size(); i-- > 0;)
        out.push_back(q[i].value());
    return out;
}

namespace {

PolyFit fitUnits(const std::vector<double>& x, const std::vector<double>& y, int order, int e,
                 FitRoute route);

} // namespace

PolyFit fitPolynomial(const std::vector<double>& x, const std::vector<double>& yData, int order,
                      FitRoute route) {
    const std::size_t n = std::min(x.size(), yData.size());
    if (!allFinite(x) || !allFinite(yData)) {
        PolyFit f;
        f.order = order;
        f.status = PolyFit::Status::NotFinite;
        return f;
    }
    // y in units of a power of two near its largest size: the squares and the double-double
    // products of y near either end of the Double range stay in range (1E300 squared overflows,
    // 1E-300 squared vanishes), and the scaling is exact, so data of ordinary size fits to the
    // same bits as unscaled.
    double top = 0;
    for (std::size_t i = 0; i < n; ++i)
        top = std::max(top, std::fabs(yData[i]));
    const int e = top > 0 ? std::ilogb(top) : 0;
    std::vector<double> y(yData.begin(), yData.begin() + static_cast<long>(n));
    if (e != 0) scaleByPowerOfTwo(y, -e);
    PolyFit f = fitUnits(x, y, order, e, route);
    f.yExponent = e;
    f.rssUnits = f.rss;
    if (!f.ok() || e == 0) return f;
    f.rss = std::ldexp(f.rss, 2 * e);
    // The power coefficients and their bounds are in y's own size already.
    for (std::vector<double>* v : {&f.scaled, &f.residuals})
        scaleByPowerOfTwo(*v, e);
    f.rms = std::ldexp(f.rms, e);
    f.sd = std::ldexp(f.sd, e);
    // Coefficients in t beyond the Double range would draw nothing; the power form may pass it
    // and is shown as it is.
    if (!allFinite(f.scaled)) f.status = PolyFit::Status::NotFinite;
    if (!allFinite(f.powers)) f.powersAccurate = false;
    return f;
}

namespace {

// y in units of 2^e.
PolyFit fitUnits(const std::vector<double>& x, const std::vector<double>& y, int order, int e,
                 FitRoute route) {
    PolyFit f;
    f.order = order;
    const std::size_t n = std::min(x.size(), y.size());
    if (order < 0) {
        f.status = PolyFit::Status::TooFewPoints;
        return f;
    }
    const int m = order + 1;
    // The x range, and the distinct x counted only as far as the fit needs: one pass, where
    // sorting a copy would cost a million points more than the fit's first pass.
    double lo = n > 0 ? x[0] : 0, hi = lo;
    std::vector<double> seen;
    for (std::size_t i = 0; i < n; ++i) {
        lo = std::min(lo, x[i]);
        hi = std::max(hi, x[i]);
        if (static_cast<int>(seen.size()) < m &&
            std::find(seen.begin(), seen.end(), x[i]) == seen.end())
            seen.push_back(x[i]);
    }
    f.distinctX = static_cast<int>(seen.size());
    if (f.distinctX < m) {
        f.status = PolyFit::Status::TooFewPoints;
        return f;
    }
    // Halves first, so neither the centre nor the half-width overflows for huge x.
    f.center = lo / 2 + hi / 2;
    f.scale = hi / 2 - lo / 2;
    if (!(f.scale > 0)) f.scale = 1; // one distinct x: order 0, t is 0 everywhere
    if (!std::isfinite(f.scale) || !std::isfinite(f.center)) {
        f.status = PolyFit::Status::NotFinite;
        return f;
    }
    // Columns of A have entries in [-1, 1]; a relative threshold a little above the rounding of
    // the factorisation separates a numerically dependent column from a merely small one.
    const double rankThreshold =
        std::max<double>(static_cast<double>(n), m) * std::numeric_limits<double>::epsilon() * 16;

    double tss = 0;
    std::vector<DD> scaledDD;
    std::vector<double> scaledError;
    Refined refined;
    if (route == FitRoute::ByCondition &&
        normalFit(x, y, f.center, f.scale, m, rankThreshold, refined)) {
        f.rank = m;
        scaledDD = refined.a;
        scaledError = refined.error;
        for (const DD& v : scaledDD)
            f.scaled.push_back(v.value());
        f.residuals.resize(n);
    } else {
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
        A.resize(0, 0); // the factorisation holds its own copy
        qr.setThreshold(rankThreshold);
        f.rank = static_cast<int>(qr.rank());
        if (f.rank < m) {
            f.status = PolyFit::Status::RankDeficient;
            return f;
        }
        Eigen::VectorXd a = qr.solve(b);
        b.resize(0);
        f.scaled.assign(a.data(), a.data() + m);
        if (!allFinite(f.scaled)) {
            f.status = PolyFit::Status::NotFinite;
            return f;
        }

        double mean = 0;
        for (std::size_t i = 0; i < n; ++i)
            mean += (y[i] - mean) / static_cast<double>(i + 1);
        f.residuals.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double r = y[i] - f(x[i]);
            f.residuals[i] = r;
            f.rss += r * r;
            tss += (y[i] - mean) * (y[i] - mean);
        }
        if (!std::isfinite(f.rss) || !std::isfinite(tss)) {
            f.status = PolyFit::Status::NotFinite;
            return f;
        }

        // The Double fit and its conversion stand where the refinement cannot run (products
        // beyond the range of the exact splitting), with a rough error from the Double rounding.
        scaledDD.assign(f.scaled.begin(), f.scaled.end());
        scaledError.resize(f.scaled.size());
        refined = refine(qr, std::vector<double>(x.begin(), x.begin() + static_cast<long>(n)),
                         std::vector<double>(y.begin(), y.begin() + static_cast<long>(n)), f.center,
                         f.scale, a);
        if (refined.ok) {
            scaledDD = refined.a;
            scaledError = refined.error;
            for (std::size_t k = 0; k < scaledDD.size(); ++k)
                f.scaled[k] = scaledDD[k].value();
        } else {
            double size = 0;
            for (double v : f.scaled)
                size = std::max(size, std::fabs(v));
            for (double& v : scaledError)
                v = size * static_cast<double>(m) * std::numeric_limits<double>::epsilon() * 16;
        }
    }
    f.dof = static_cast<int>(n) - m;

    // The power coefficients in y's own size (2^e times those in its units): in long double
    // where the units' Double would pass the range while the coefficient itself does not (x and
    // y both near 1E-320 make a slope of 1 from 6E319 units).
    const std::vector<DD> powersInUnits = powersDD(scaledDD, f.center, f.scale);
    std::vector<double> powers(powersInUnits.size());
    if (std::all_of(powersInUnits.begin(), powersInUnits.end(), finite)) {
        for (std::size_t j = 0; j < powers.size(); ++j)
            powers[j] = std::ldexp(powersInUnits[j].value(), e);
    } else {
        std::vector<long double> a(scaledDD.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            a[k] = static_cast<long double>(scaledDD[k].hi) + scaledDD[k].lo;
        const std::vector<long double> q = powersLong(a, f.center, f.scale, false);
        for (std::size_t j = 0; j < q.size(); ++j)
            powers[j] = static_cast<double>(std::ldexp(q[j], e));
    }
    const std::vector<double> bound = powersBound(scaledError, f.center, f.scale, e);
    double xMax = 0, yMax = 0;
    for (std::size_t i = 0; i < n; ++i) {
        xMax = std::max(xMax, std::fabs(x[i]));
        yMax = std::max(yMax, std::fabs(y[i]));
    }
    // Scaling by a power of two keeps the order of sizes: the largest in y's own size at once.
    yMax = std::ldexp(yMax, e);
    f.powersAccurate = true;
    for (std::size_t j = powers.size(); j-- > 0;) {
        const double c = powers[j];
        f.powers.push_back(c);
        f.powersError.push_back(bound[j]);
        // Beyond the Double range a coefficient is shown as it is (and the digits are lost).
        const int digits = std::isfinite(c) ? significantDigits(c, bound[j]) : 15;
        f.powersDigits.push_back(digits);
        // A coefficient below its uncertainty shows 0; that hides a digit only where its
        // uncertainty could move the polynomial visibly on the data's range.
        const bool matters = digits > 0 || bound[j] * std::pow(xMax, static_cast<double>(j)) >
                                               1e-15 * std::max(yMax, 1e-300);
        if (digits < 15 && matters) f.powersAccurate = false;
    }
    if (!allFinite(f.powers)) f.powersAccurate = false;

    bool r2Done = false;
    if (refined.ok) {
        const PartedPasses passes;
        // Of two candidates, the residuals of the fit that leaves the smaller sum of squares: the
        // refined scaled form, or the power coefficients as shown (which leave exactly 0 for
        // exact data where the scaled form leaves its double-double rounding).
        const std::vector<DD>& r = refined.r;
        bool byShown = false;
        DD sumRefined, sumShown;
        if (f.powersAccurate) {
            // Rounded to decimal digits as shown, in y's own size, then back in its units. Their
            // residuals go straight to the result: kept if they win.
            std::vector<double> shownUnits;
            for (std::size_t j = 0; j < f.powers.size(); ++j)
                shownUnits.push_back(std::ldexp(roundToDigits(f.powers[j], f.powersDigits[j]), -e));
            passes.shown(shownUnits.data(), static_cast<int>(shownUnits.size()), x.data(), y.data(),
                         n, r.data(), f.residuals.data(), sumShown, sumRefined);
            byShown = finite(sumShown) && sumShown.value() <= sumRefined.value();
        }
        DD sum = refined.ySum;
        if (!refined.hasSum)
            for (std::size_t i = 0; i < n; ++i)
                sum += DD(y[i]);
        const DD meanDD = sum / DD(static_cast<double>(n));
        DD squares, rss;
        passes.squares(r.data(), y.data(), n, meanDD, rss, squares);
        if (byShown)
            rss = sumShown;
        else
            for (std::size_t i = 0; i < n; ++i)
                f.residuals[i] = r[i].value();
        if (finite(rss) && finite(squares)) {
            f.rss = rss.value();
            tss = squares.value();
            // In double-double: 1 - RSS/TSS cancels where the fit explains little.
            if (tss > 0) {
                f.r2 = (DD(1) - rss / squares).value();
                r2Done = true;
            }
        }
    }
    if (!(tss > 0))
        f.r2 = std::numeric_limits<double>::quiet_NaN();
    else if (!r2Done)
        f.r2 = 1 - f.rss / tss;
    f.rms = std::sqrt(f.rss / static_cast<double>(n));
    f.sd = f.dof > 0 ? std::sqrt(f.rss / f.dof) : std::numeric_limits<double>::quiet_NaN();
    return f;
}

} // namespace

common::StepTable residualTable(const std::vector<double>& x, const std::vector<double>& y,
                                const PolyFit& fit) {
    common::StepTable t{{"i", "x", "y", "fitted", "residual"}, {}, ""};
    if (!fit.ok() || fit.residuals.size() != x.size() || y.size() != x.size()) return t;
    for (std::size_t i = 0; i < x.size(); ++i)
        t.rows.push_back({std::to_string(i + 1), num::doubleText(x[i]), num::doubleText(y[i]),
                          num::doubleText(fit(x[i])), num::doubleText(fit.residuals[i])});
    t.note = "Each residual is y minus the fitted value; their squares add up to the residual sum "
             "of squares.";
    return t;
}

} // namespace curve
