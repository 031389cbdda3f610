// The fit's double-double passes: every vector width the processor runs gives the bits of the
// plain double-double operations of fit/ddouble.h, point i summed in stream i mod 8 and the
// streams then one after the other, including a last block of fewer than eight points.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "fit/ddpasses.h"

namespace {

using curve::DD;
namespace ddp = curve::ddpasses;

// The same values (a zero's sign aside: a product by a Double leaves out terms that are 0).
bool same(DD a, DD b) {
    return a.hi == b.hi && a.lo == b.lo;
}

// Stream sums as the passes form them.
struct Streams {
    DD s[8];
    void add(std::size_t i, DD v) { s[i % 8] += v; }
    DD total() const {
        DD t;
        for (const DD& v : s)
            t += v;
        return t;
    }
};

std::vector<ddp::Width> widths() {
    std::vector<ddp::Width> w{ddp::Width::Sse2};
    if (ddp::widest() != ddp::Width::Sse2) w.push_back(ddp::Width::Avx2);
    if (ddp::widest() == ddp::Width::Avx512) w.push_back(ddp::Width::Avx512);
    return w;
}

TEST(FitPasses, EveryWidthGivesThePlainDoubleDoubleBits) {
    // 1003 points: full groups of 32, then single blocks, then a block of 3.
    constexpr std::size_t n = 1003;
    constexpr int m = 11;
    const double c = 3.25, s = 7.5;
    std::vector<double> x(n), y(n);
    std::uint64_t state = 7;
    for (std::size_t i = 0; i < n; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        x[i] = c - s + 2 * s * static_cast<double>(state >> 11) * 0x1p-53;
        y[i] = std::sin(x[i]) + 1e-3 * static_cast<double>(state & 1023);
    }
    DD a[m];
    for (int k = 0; k < m; ++k)
        a[k] = DD(1.0 / (k + 3)) + DD(0, 0x1p-60 / (k + 1));
    const double shownCoefficients[] = {1e-9, -2e-8, 3e-7, 0.5, -1.25, 3};

    // The plain operations, point by point.
    std::vector<DD> t(n), r(n), out(n);
    Streams S[2 * m - 1], b[m], g[m], squaresOut, squaresR, rss, tss;
    const DD mean(0.125, 1e-20);
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = (DD(x[i]) - DD(c)) / DD(s);
        DD power = 1;
        for (int p = 0; p < 2 * m - 1; ++p) {
            S[p].add(i, power);
            if (p < m) b[p].add(i, power * DD(y[i]));
            power = power * t[i];
        }
        DD q = a[m - 1];
        for (int k = m - 1; k-- > 0;)
            q = q * t[i] + a[k];
        r[i] = DD(y[i]) - q;
        power = 1;
        for (int k = 0; k < m; ++k) {
            g[k].add(i, power * r[i]);
            power = power * t[i];
        }
        DD h;
        for (double v : shownCoefficients)
            h = h * DD(x[i]) + DD(v);
        out[i] = DD(y[i]) - h;
        squaresOut.add(i, out[i] * out[i]);
        squaresR.add(i, r[i] * r[i]);
        rss.add(i, r[i] * r[i]);
        const DD d = DD(y[i]) - mean;
        tss.add(i, d * d);
    }

    for (ddp::Width w : widths()) {
        SCOPED_TRACE(static_cast<int>(w));
        const ddp::Passes& passes = ddp::passes(w);
        std::vector<double> th(n), tl(n);
        DD gotS[2 * m - 1], gotB[m], gotG[m];
        passes.moments(x.data(), y.data(), n, c, s, m, th.data(), tl.data(), gotS, gotB);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_TRUE(same(DD(th[i], tl[i]), t[i])) << "t at point " << i;
        for (int p = 0; p < 2 * m - 1; ++p)
            EXPECT_TRUE(same(gotS[p], S[p].total())) << "moment " << p;
        for (int k = 0; k < m; ++k)
            EXPECT_TRUE(same(gotB[k], b[k].total())) << "sum of t^" << k << " y";

        std::vector<DD> gotR(n);
        std::vector<double> gotOut(n);
        passes.residuals(a, m, th.data(), tl.data(), y.data(), n, gotR.data(), gotG);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_TRUE(same(gotR[i], r[i])) << "residual at point " << i;
        for (int k = 0; k < m; ++k)
            EXPECT_TRUE(same(gotG[k], g[k].total())) << "sum of t^" << k << " r";

        DD sumOut, sumR, gotRss, gotTss;
        passes.shown(shownCoefficients, 6, x.data(), y.data(), n, r.data(), gotOut.data(), sumOut,
                     sumR);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(gotOut[i], out[i].value()) << "power form's residual at point " << i;
        EXPECT_TRUE(same(sumOut, squaresOut.total()));
        EXPECT_TRUE(same(sumR, squaresR.total()));
        passes.squares(r.data(), y.data(), n, mean, gotRss, gotTss);
        EXPECT_TRUE(same(gotRss, rss.total()));
        EXPECT_TRUE(same(gotTss, tss.total()));
    }
}

} // namespace
