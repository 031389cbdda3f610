// The fit recovers exact polynomials, agrees with a reference least-squares solution on noisy
// data, keeps full accuracy where the normal equations would not, and refuses what has no fit.
#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "common/numrules.h"
#include "fit/polyfit.h"

namespace {

using curve::fitPolynomial;
using curve::PolyFit;
using V = std::vector<double>;

double horner(const V& highestFirst, double x) {
    double p = 0;
    for (double c : highestFirst)
        p = p * x + c;
    return p;
}

void expectRel(const V& got, const V& want, double tol, const char* label) {
    ASSERT_EQ(got.size(), want.size()) << label;
    double scale = 0;
    for (double w : want)
        scale = std::max(scale, std::fabs(w));
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol * scale) << label << " coefficient " << i;
}

TEST(PolyFit, ExactPolynomialsAreRecovered) {
    struct Case {
        const char* label;
        V coeffs; // highest power first
        V x;
    } cases[] = {
        {"line through two points", {1, 1}, {1, 3}},
        {"constant", {4.5}, {-1, 0, 2, 7}},
        {"quadratic on uneven x", {2, -3, 0.5}, {-2, -0.5, 0, 1, 4, 9}},
        {"cubic on negative x", {-1, 0, 2, 5}, {-10, -8, -7, -3, -1}},
        {"order 6 on 21 points", {0.5, -1, 2, 0, -3, 1, 7}, {}},
        {"order 10 on 21 points in [-1, 1]", {1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11}, {}},
    };
    for (auto& c : cases) {
        if (c.x.empty())
            for (int i = 0; i <= 20; ++i)
                c.x.push_back(-1 + i / 10.0);
        V y;
        for (double x : c.x)
            y.push_back(horner(c.coeffs, x));
        PolyFit f = fitPolynomial(c.x, y, static_cast<int>(c.coeffs.size()) - 1);
        ASSERT_TRUE(f.ok()) << c.label;
        expectRel(f.powers, c.coeffs, 1e-12, c.label);
        EXPECT_LT(f.rss, 1e-20) << c.label;
        EXPECT_EQ(f.dof, static_cast<int>(c.x.size() - c.coeffs.size())) << c.label;
    }
}

// Order 10 on 21 points over [1000, 1020]: in powers of x the Vandermonde matrix has a condition
// number far beyond 1/eps, so the normal equations give nothing; centred and scaled it is tame.
TEST(PolyFit, IllConditionedRangeFitsToFullAccuracy) {
    const V a{0.3, -1.2, 0.7, 2.0, -0.4, 1.1, -0.9, 0.25, 0.6, -0.8, 1.5}; // in t, lowest first
    V x, y;
    for (int i = 0; i <= 20; ++i) {
        x.push_back(1000 + i);
        const double t = (x.back() - 1010) / 10;
        double p = 0;
        for (std::size_t k = a.size(); k-- > 0;)
            p = p * t + a[k];
        y.push_back(p);
    }
    PolyFit f = fitPolynomial(x, y, 10);
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(f.center, 1010);
    EXPECT_DOUBLE_EQ(f.scale, 10);
    expectRel(f.scaled, a, 1e-12, "scaled coefficients");
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(f(x[i]), y[i], 1e-12 * 5) << "at x = " << x[i];
    // In powers of x the same polynomial cancels terms near 1e30 at x = 1000. Each power
    // coefficient comes with a bound on its error; evaluated in quadruple precision at the data,
    // the power form agrees with the fit within those bounds and the coefficients' own rounding.
    ASSERT_EQ(f.powers.size(), 11u);
    ASSERT_EQ(f.powersError.size(), 11u);
    for (double xi : x) {
        __float128 p = 0, slack = 0, xp = 1;
        for (std::size_t j = f.powers.size(); j-- > 0;) {
            p += static_cast<__float128>(f.powers[j]) * xp;
            slack += (f.powersError[j] + std::fabs(f.powers[j]) * 0x1p-53) * xp;
            xp *= xi;
        }
        const double gap = static_cast<double>(p - static_cast<__float128>(f(xi)));
        EXPECT_LE(std::fabs(gap), static_cast<double>(slack) + 1e-12) << "at x = " << xi;
    }
}

// Where the exact power coefficients are integers, every one comes out exact or shown as 0;
// a digit only counts as lost where the conversion's amplification of the fit's own error
// reaches a shown digit.
TEST(PolyFit, SignificantDigitsOfThePowerForm) {
    struct Case {
        const char* label;
        V x, y;
        int order;
        V powers;   // shown values, highest first
        bool exact; // no digit lost
    } cases[] = {
        {"x^3 - 3x on 1000..1020", {}, {}, 3, {1, 0, -3, 0}, true},
        {"a constant: the slope below its uncertainty", {1, 2, 3}, {5, 5, 5}, 1, {0, 5}, true},
        {"a line", {0, 1, 2, 3}, {1, 3, 5, 7}, 1, {2, 1}, true},
        // Three times further out the shift amplifies the fit's error into the 15th digit of
        // the x coefficient: the window must carry its lost-digits note.
        {"x^3 - 3x on 3000..3020", {}, {}, 3, {1, 0, -3, 0}, false},
    };
    for (int i = 1000; i <= 1020; ++i) {
        cases[0].x.push_back(i);
        cases[0].y.push_back(static_cast<double>(i) * i * i - 3.0 * i);
    }
    for (int i = 3000; i <= 3020; ++i) {
        cases[3].x.push_back(i);
        cases[3].y.push_back(static_cast<double>(i) * i * i - 3.0 * i);
    }
    for (const auto& c : cases) {
        PolyFit f = fitPolynomial(c.x, c.y, c.order);
        ASSERT_TRUE(f.ok()) << c.label;
        ASSERT_EQ(f.powers.size(), c.powers.size()) << c.label;
        for (std::size_t j = 0; j < c.powers.size(); ++j)
            EXPECT_EQ(curve::roundToDigits(f.powers[j], f.powersDigits[j]), c.powers[j])
                << c.label << " coefficient " << j;
        EXPECT_EQ(f.powersAccurate, c.exact) << c.label;
        if (!c.exact) {
            EXPECT_LT(*std::min_element(f.powersDigits.begin(), f.powersDigits.end() - 1), 15)
                << c.label << ": a shown coefficient keeps fewer than 15 digits";
        }
    }
    // x^5 - x near x = 1E4, rounded to Doubles near 1E20: the residuals are large, and the
    // conversion multiplies the scaled form's error bound by about 1E20, past the last digits.
    V x, y;
    for (int i = 0; i <= 20; ++i) {
        x.push_back(1e4 + i);
        y.push_back(std::pow(x.back(), 5) - x.back());
    }
    PolyFit far = fitPolynomial(x, y, 5);
    ASSERT_TRUE(far.ok());
    EXPECT_FALSE(far.powersAccurate);
    for (int d : far.powersDigits)
        EXPECT_LT(d, 15);
}

// The least-squares solution in t by the normal equations in quadruple precision: their
// condition (the square of the scaled Vandermonde's, below 1E14 here) leaves about 19 digits.
V quadReference(const V& x, const V& y, int order, double center, double scale) {
    const int m = order + 1;
    std::vector<__float128> a(static_cast<std::size_t>(m * (m + 1)), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const __float128 t = (static_cast<__float128>(x[i]) - center) / scale;
        std::vector<__float128> pw(static_cast<std::size_t>(m), 1);
        for (int k = 1; k < m; ++k)
            pw[static_cast<std::size_t>(k)] = pw[static_cast<std::size_t>(k - 1)] * t;
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                a[static_cast<std::size_t>(r * (m + 1) + c)] +=
                    pw[static_cast<std::size_t>(r)] * pw[static_cast<std::size_t>(c)];
            a[static_cast<std::size_t>(r * (m + 1) + m)] += pw[static_cast<std::size_t>(r)] * y[i];
        }
    }
    auto at = [&](int r, int c) -> __float128& {
        return a[static_cast<std::size_t>(r * (m + 1) + c)];
    };
    for (int k = 0; k < m; ++k)
        for (int r = k + 1; r < m; ++r) {
            const __float128 f = at(r, k) / at(k, k);
            for (int c = k; c <= m; ++c)
                at(r, c) -= f * at(k, c);
        }
    std::vector<__float128> sol(static_cast<std::size_t>(m));
    for (int r = m - 1; r >= 0; --r) {
        __float128 v = at(r, m);
        for (int c = r + 1; c < m; ++c)
            v -= at(r, c) * sol[static_cast<std::size_t>(c)];
        sol[static_cast<std::size_t>(r)] = v / at(r, r);
    }
    return V(sol.begin(), sol.end());
}

// The double-double refinement is what brings the scaled coefficients to the last bits of a
// Double: the Double factorisation alone is off by about its condition number times the
// rounding (1E-13 to 1E-11 on these), the refined fit by a few units in the last place. Both
// routes: the one the conditioning picks (the normal equations in double-double for the first
// three, the pivoted QR for the last, conditioned beyond 1E7) and the pivoted QR for every one.
TEST(PolyFit, TheRefinementReachesTheLastBits) {
    struct Case {
        const char* label;
        double first, step;
        int points, order;
        double (*f)(double);
        double power = 1; // x = first + step i^power
    } cases[] = {
        {"order 10 on 1000..1020, far from any polynomial", 1000, 1, 21, 10,
         [](double x) { return std::sin(x) * 1e3; }},
        {"order 8 on 0..1 in 41 steps, a smooth curve", 0, 0.025, 41, 8,
         [](double x) { return std::exp(3 * x); }},
        {"order 6 on 1E6..1E6+60, alternating data", 1e6, 3, 21, 6,
         [](double x) { return std::fmod(x, 2) == 0 ? 1.0 : -1.0; }},
        {"order 10 on i^6, i = 0..20: points crowded at one end", 0, 1, 21, 10,
         [](double x) { return std::cos(std::cbrt(x)); }, 6},
    };
    for (const Case& c : cases)
        for (curve::FitRoute route : {curve::FitRoute::ByCondition, curve::FitRoute::PivotedQR}) {
            const std::string label =
                std::string(c.label) + (route == curve::FitRoute::PivotedQR ? ", pivoted QR" : "");
            V x, y;
            for (int i = 0; i < c.points; ++i) {
                x.push_back(c.first + c.step * std::pow(i, c.power));
                y.push_back(c.f(x.back()));
            }
            PolyFit fit = fitPolynomial(x, y, c.order, route);
            ASSERT_TRUE(fit.ok()) << label;
            const V want = quadReference(x, y, c.order, fit.center, fit.scale);
            expectRel(fit.scaled, want, 8 * std::numeric_limits<double>::epsilon(), label.c_str());
        }
}

TEST(PolyFit, NoisyDataMatchesAReferenceSolution) {
    V x, y;
    unsigned s = 12345;
    for (int i = 0; i < 30; ++i) {
        s = s * 1103515245u + 12345u;
        const double noise = ((s >> 16) % 1000) / 1000.0 - 0.5;
        x.push_back(i * 0.37 - 3);
        y.push_back(1 + 2 * x.back() - 0.5 * x.back() * x.back() + noise);
    }
    // Reference: a complete orthogonal decomposition of the unscaled problem in long double-free
    // Eigen, a different route to the same least-squares minimiser.
    Eigen::MatrixXd A(30, 3);
    Eigen::VectorXd b(30);
    for (int i = 0; i < 30; ++i) {
        A(i, 0) = x[i] * x[i];
        A(i, 1) = x[i];
        A(i, 2) = 1;
        b(i) = y[i];
    }
    Eigen::VectorXd ref = A.completeOrthogonalDecomposition().solve(b);
    PolyFit f = fitPolynomial(x, y, 2);
    ASSERT_TRUE(f.ok());
    expectRel(f.powers, {ref(0), ref(1), ref(2)}, 1e-12, "noisy quadratic");
    const double rss = (A * ref - b).squaredNorm();
    EXPECT_NEAR(f.rss, rss, 1e-12 * rss);
    double mean = 0, tss = 0;
    for (double v : y)
        mean += v / 30;
    for (double v : y)
        tss += (v - mean) * (v - mean);
    EXPECT_NEAR(f.r2, 1 - rss / tss, 1e-12);
    EXPECT_NEAR(f.rms, std::sqrt(rss / 30), 1e-12);
    EXPECT_NEAR(f.sd, std::sqrt(rss / 27), 1e-12);
    EXPECT_EQ(f.dof, 27);
    double sumRes = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(f.residuals[i], y[i] - f(x[i]), 1e-12);
        sumRes += f.residuals[i];
    }
    EXPECT_NEAR(sumRes, 0, 1e-9); // a constant term makes the residuals sum to zero
}

// y near either end of the Double range fits as it would at ordinary size: its squares and
// double-double products would pass the range, so y is fitted in units of a power of two.
TEST(PolyFit, YNearTheEndsOfTheRange) {
    struct Case {
        const char* label;
        V x, y;
        int order;
        V powers; // highest first
        double r2;
    } cases[] = {
        {"y = 1E300 x", {1, 2, 3}, {1e300, 2e300, 3e300}, 1, {1e300, 0}, 1},
        {"y = 1E-300 x", {1, 2, 3}, {1e-300, 2e-300, 3e-300}, 1, {1e-300, 0}, 1},
        {"y = 1E-310 x, subnormal", {1, 2, 3}, {1e-310, 2e-310, 3e-310}, 1, {1e-310, 0}, 1},
        // A slope of 1 is 6E319 in y's units: the power form is converted in long double.
        {"x and y near 1E-320", {1e-320, 2e-320, 3e-320}, {1e-320, 2e-320, 3e-320}, 1, {1, 0}, 1},
        {"near the largest Double",
         {0, 1, 2},
         {1e308, 1.5e308, 1.7e308},
         1,
         {0.35e308, 1.05e308},
         0.9423076923076923},
        {"a parabola of size 1E200", {-1, 0, 1, 2}, {1e200, 0, 1e200, 4e200}, 2, {1e200, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        PolyFit f = fitPolynomial(c.x, c.y, c.order);
        ASSERT_TRUE(f.ok()) << c.label;
        // Subnormal data keeps only the digits it has.
        expectRel(f.powers, c.powers, c.y[0] < 1e-300 ? 1e-9 : 1e-14, c.label);
        EXPECT_NEAR(f.r2, c.r2, 1e-14) << c.label;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(f(c.x[i]), horner(c.powers, c.x[i]), 1e-13 * std::fabs(c.y.back()))
                << c.label;
    }
    // x and y near 1E300: the intercept is 0 to within the rounding of y.
    PolyFit same = fitPolynomial({1e300, 2e300, 3e300}, {1e300, 2e300, 3e300}, 1);
    ASSERT_TRUE(same.ok());
    EXPECT_NEAR(same.powers.at(0), 1, 1e-15);
    EXPECT_NEAR(same.powers.at(1), 0, 1e-15 * 3e300);
    // A fit whose residuals square past the Double range: RSS is kept in units of 4^yExponent.
    PolyFit wide = fitPolynomial({1, 2, 3}, {1e300, -1e300, 1e300}, 1);
    ASSERT_TRUE(wide.ok());
    expectRel(wide.powers, {0, 1e300 / 3}, 1e-14, "alternating 1E300");
    EXPECT_TRUE(std::isinf(wide.rss));
    const long double rss = std::ldexp(static_cast<long double>(wide.rssUnits), 2 * wide.yExponent);
    EXPECT_NEAR(static_cast<double>(rss / 1e600L), 8.0 / 3, 1e-14);
    EXPECT_NEAR(wide.sd, std::sqrt(8.0 / 3) * 1e300, 1e286);
    EXPECT_NEAR(wide.r2, 0, 1e-15);
    // Data of ordinary size is fitted exactly as before: the scaling by a power of two is exact.
    PolyFit plain = fitPolynomial({0, 1, 2, 3}, {1.5, 2.25, 7.5, 9}, 1);
    PolyFit doubled = fitPolynomial({0, 1, 2, 3}, {3, 4.5, 15, 18}, 1);
    ASSERT_TRUE(plain.ok() && doubled.ok());
    for (std::size_t j = 0; j < plain.powers.size(); ++j)
        EXPECT_EQ(2 * plain.powers[j], doubled.powers[j]);
    EXPECT_EQ(4 * plain.rss, doubled.rss);
    EXPECT_EQ(plain.r2, doubled.r2);
}

TEST(PolyFit, RefusalsAndEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        V x, y;
        int order;
        PolyFit::Status status;
    } cases[] = {
        {"no points", {}, {}, 0, PolyFit::Status::TooFewPoints},
        {"two distinct x for order 2",
         {1, 1, 2, 2},
         {1, 2, 3, 4},
         2,
         PolyFit::Status::TooFewPoints},
        {"one point, order 1", {3}, {4}, 1, PolyFit::Status::TooFewPoints},
        {"one point, order 0", {3}, {4}, 0, PolyFit::Status::Ok},
        {"repeated x, order 1", {1, 1, 2}, {0, 2, 3}, 1, PolyFit::Status::Ok},
        {"x values a rounding apart",
         {1, 1 + 1e-15, 1 + 2e-15, 2},
         {1, 2, 3, 4},
         3,
         PolyFit::Status::RankDeficient},
        {"infinite y", {1, 2}, {1, inf}, 1, PolyFit::Status::NotFinite},
        {"coefficients beyond the Double range",
         {0, 1, 2},
         {1.7e308, -1.7e308, 1.7e308},
         2,
         PolyFit::Status::NotFinite},
        {"huge x", {-1e308, 1e308}, {1, 2}, 1, PolyFit::Status::Ok},
    };
    for (const auto& c : cases) {
        PolyFit f = fitPolynomial(c.x, c.y, c.order);
        EXPECT_EQ(static_cast<int>(f.status), static_cast<int>(c.status)) << c.label;
    }
    PolyFit flat = fitPolynomial({1, 2, 3}, {5, 5, 5}, 1);
    ASSERT_TRUE(flat.ok());
    EXPECT_TRUE(std::isnan(flat.r2)); // every y the same: R² has no meaning
    PolyFit one = fitPolynomial({1, 1, 1}, {1, 2, 3}, 0);
    ASSERT_TRUE(one.ok());
    EXPECT_DOUBLE_EQ(one.powers.at(0), 2);
    // x a few 1E-286 apart: the powers of 1/s pass the Double range inside the conversion;
    // the coefficients may be infinite, never NaN.
    V tinyX, tinyY;
    for (int i = 0; i < 6; ++i) {
        tinyX.push_back(1e-286 * (i - 2.5));
        tinyY.push_back(1e-267 * (i * i + 1.0));
    }
    PolyFit tiny = fitPolynomial(tinyX, tinyY, 4);
    ASSERT_TRUE(tiny.ok());
    for (double c : tiny.powers)
        EXPECT_FALSE(std::isnan(c));
    EXPECT_FALSE(tiny.powersAccurate);
    PolyFit through = fitPolynomial({1, 2}, {3, 5}, 1);
    ASSERT_TRUE(through.ok());
    EXPECT_TRUE(std::isnan(through.sd)); // no degrees of freedom left
}

} // namespace

// The working of a fit: each point, its fitted value and residual, as the fit computed them.
TEST(ResidualTable, EachPointWithItsFittedValueAndResidual) {
    const std::vector<double> x{0, 1, 2, 3}, y{1, 2, 2, 5};
    const curve::PolyFit fit = curve::fitPolynomial(x, y, 1);
    const common::StepTable t = curve::residualTable(x, y, fit);
    EXPECT_EQ(t.columns, (std::vector<std::string>{"i", "x", "y", "fitted", "residual"}));
    ASSERT_EQ(t.rows.size(), 4u);
    // y = 0.7 + 1.2 x: residuals 0.3, 0.1, -1.1, 0.7.
    const char* residuals[] = {"0.3", "0.1", "-1.1", "0.7"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.rows[i][1], num::doubleText(x[i]));
        EXPECT_NEAR(std::stod(t.rows[i][3]) + std::stod(t.rows[i][4]), y[i], 1e-13);
        EXPECT_NEAR(std::stod(t.rows[i][4]), std::stod(residuals[i]), 1e-13);
    }
    // No fit, no table.
    EXPECT_TRUE(
        curve::residualTable({1, 1}, {1, 2}, curve::fitPolynomial({1, 1}, {1, 2}, 1)).empty());
}
