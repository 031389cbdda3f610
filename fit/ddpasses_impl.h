// The fit's double-double passes for one vector width; included once per width by
// ddpasses_sse2.cpp, ddpasses_avx2.cpp and ddpasses_avx512.cpp with FIT_WIDTH naming it. Each
// operation is the one of fit/ddouble.h, on eight streams of points at a time. These files are
// compiled without contraction into fused multiply-adds: the one fused operation is the exact
// rounding error of a product, written out below.
#include "fit/ddpasses.h"

#include <cstring>

// The eight-stream vectors pass only between inline functions of this file, never across a call
// between files, so the calling convention for them (which differs per width) does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"
#if defined(__FMA__)
#include <immintrin.h>
#endif

namespace curve::ddpasses::FIT_WIDTH {

namespace {

constexpr std::size_t L = 8;
using V = double __attribute__((vector_size(L * sizeof(double))));

inline V splat(double v) {
    return V{} + v;
}

#if defined(__FMA__)
// a * b - p, exactly rounded once.
inline V fms(V a, V b, V p) {
#if defined(__AVX512F__)
    return reinterpret_cast<V>(_mm512_fmsub_pd(
        reinterpret_cast<__m512d>(a), reinterpret_cast<__m512d>(b), reinterpret_cast<__m512d>(p)));
#else
    union Halves {
        V v;
        __m256d h[2];
    } x{a}, y{b}, z{p}, out{};
    out.h[0] = _mm256_fmsub_pd(x.h[0], y.h[0], z.h[0]);
    out.h[1] = _mm256_fmsub_pd(x.h[1], y.h[1], z.h[1]);
    return out.v;
#endif
}
#endif

struct W {
    V hi, lo;
};

inline W twoSum(V a, V b) {
    const V s = a + b;
    const V bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline W quickTwoSum(V a, V b) {
    const V s = a + b;
    return {s, b - (s - a)};
}

inline W twoProd(V a, V b) {
    const V p = a * b;
#if defined(__FMA__)
    return {p, fms(a, b, p)};
#else
    const V split = splat(134217729.0); // 2^27 + 1
    const V ca = split * a, cb = split * b;
    const V ah = ca - (ca - a), al = a - ah;
    const V bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

inline W add(W a, W b) {
    W s = twoSum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return quickTwoSum(s.hi, s.lo);
}

inline W neg(W a) {
    return {-a.hi, -a.lo};
}

inline W mul(W a, W b) {
    W p = twoProd(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

// A product by a Double: the product above with b.lo = 0 and its two zero terms left out.
inline W mulDouble(W a, V b) {
    W p = twoProd(a.hi, b);
    p.lo += a.lo * b;
    return quickTwoSum(p.hi, p.lo);
}

inline W divide(W a, W b) {
    const V q1 = a.hi / b.hi;
    W r = add(a, neg(mul(b, W{q1, V{}})));
    const V q2 = r.hi / b.hi;
    r = add(r, neg(mul(b, W{q2, V{}})));
    const V q3 = r.hi / b.hi;
    return add(add(W{q1, V{}}, W{q2, V{}}), W{q3, V{}});
}

W splatDD(DD v) {
    return {splat(v.hi), splat(v.lo)};
}

// n - i0 values from p (at most L), the rest zero; mask 1 where a point is.
inline V load(const double* p, std::size_t len) {
    V v{};
    std::memcpy(&v, p, len * sizeof(double));
    return v;
}

inline void store(double* p, V v, std::size_t len) {
    std::memcpy(p, &v, len * sizeof(double));
}

inline V maskOf(std::size_t len) {
    V m{};
    for (std::size_t j = 0; j < len; ++j)
        m[j] = 1;
    return m;
}

inline W masked(W v, V mask) {
    return {v.hi * mask, v.lo * mask};
}

// The streams' sums, stream after stream, as one double-double (fit/ddouble.h's sum, written
// here again: an inline function of a header built with this width's instructions could be the
// one the linker keeps for every caller).
void total(const W& acc, DD& out) {
    double hi = 0, lo = 0;
    for (std::size_t j = 0; j < L; ++j) {
        const double s = hi + acc.hi[j];
        const double bb = s - hi;
        double e = (hi - (s - bb)) + (acc.hi[j] - bb);
        e += lo + acc.lo[j];
        hi = s + e;
        lo = e - (hi - s);
    }
    out.hi = hi;
    out.lo = lo;
}

inline void put(DD* to, const W& v, std::size_t len) {
    for (std::size_t j = 0; j < len; ++j) {
        to[j].hi = v.hi[j];
        to[j].lo = v.lo[j];
    }
}

inline W get(const DD* from, std::size_t len) {
    W v{};
    for (std::size_t j = 0; j < len; ++j) {
        v.hi[j] = from[j].hi;
        v.lo[j] = from[j].lo;
    }
    return v;
}

// Blocks of L points run U at a time, so the chains of dependent operations of U blocks
// interleave; each stream still takes its points in order.
constexpr std::size_t U = 4;

void moments(const double* x, const double* y, std::size_t n, double c, double s, int m, double* th,
             double* tl, DD* S, DD* b) {
    const int powers = 2 * m - 1;
    W accS[2 * kMaxTerms - 1], accB[kMaxTerms];
    for (int p = 0; p < powers; ++p)
        accS[p] = W{};
    for (int k = 0; k < m; ++k)
        accB[k] = W{};
    const W center{splat(-c), V{}}, scale{splat(s), V{}};
    // One block of len points (U blocks at once where all are full); points beyond the end
    // have every power 0.
    auto blocks = [&](std::size_t i0, std::size_t count, std::size_t len) {
        W t[U], power[U];
        V yv[U];
        for (std::size_t u = 0; u < count; ++u) {
            const std::size_t at = i0 + u * L;
            yv[u] = load(y + at, len);
            t[u] = divide(add(W{load(x + at, len), V{}}, center), scale);
            store(th + at, t[u].hi, len);
            store(tl + at, t[u].lo, len);
            power[u] = W{len == L ? splat(1) : maskOf(len), V{}};
        }
        for (int p = 0; p < powers; ++p)
            for (std::size_t u = 0; u < count; ++u) {
                accS[p] = add(accS[p], power[u]);
                if (p < m) accB[p] = add(accB[p], mulDouble(power[u], yv[u]));
                if (p + 1 < powers) power[u] = mul(power[u], t[u]);
            }
    };
    std::size_t i0 = 0;
    for (; i0 + U * L <= n; i0 += U * L)
        blocks(i0, U, L);
    for (; i0 < n; i0 += L)
        blocks(i0, 1, n - i0 < L ? n - i0 : L);
    for (int p = 0; p < powers; ++p)
        total(accS[p], S[p]);
    for (int k = 0; k < m; ++k)
        total(accB[k], b[k]);
}

void residuals(const DD* a, int m, const double* th, const double* tl, const double* y,
               std::size_t n, DD* r, DD* g) {
    W coef[kMaxTerms], acc[kMaxTerms];
    for (int k = 0; k < m; ++k) {
        coef[k] = splatDD(a[k]);
        acc[k] = W{};
    }
    std::size_t i0 = 0;
    for (; i0 + U * L <= n; i0 += U * L) {
        W t[U], p[U], res[U], power[U];
        for (std::size_t u = 0; u < U; ++u) {
            t[u] = W{load(th + i0 + u * L, L), load(tl + i0 + u * L, L)};
            p[u] = coef[m - 1];
        }
        for (int k = m - 1; k-- > 0;)
            for (std::size_t u = 0; u < U; ++u)
                p[u] = add(mul(p[u], t[u]), coef[k]);
        for (std::size_t u = 0; u < U; ++u) {
            res[u] = add(W{load(y + i0 + u * L, L), V{}}, neg(p[u]));
            put(r + i0 + u * L, res[u], L);
            power[u] = W{splat(1), V{}};
        }
        for (int k = 0; k < m; ++k)
            for (std::size_t u = 0; u < U; ++u) {
                acc[k] = add(acc[k], mul(power[u], res[u]));
                if (k + 1 < m) power[u] = mul(power[u], t[u]);
            }
    }
    for (; i0 < n; i0 += L) {
        const std::size_t len = n - i0 < L ? n - i0 : L;
        const V mask = len == L ? splat(1) : maskOf(len);
        const W t{load(th + i0, len), load(tl + i0, len)};
        const V yv = load(y + i0, len);
        W p = coef[m - 1];
        for (int k = m - 1; k-- > 0;)
            p = add(mul(p, t), coef[k]);
        const W res = masked(add(W{yv, V{}}, neg(p)), mask);
        put(r + i0, res, len);
        W power{splat(1), V{}};
        for (int k = 0; k < m; ++k) {
            acc[k] = add(acc[k], mul(power, res));
            if (k + 1 < m) power = mul(power, t);
        }
    }
    for (int k = 0; k < m; ++k)
        total(acc[k], g[k]);
}

void shown(const double* c, int count, const double* x, const double* y, std::size_t n, const DD* r,
           double* out, DD& squaresOut, DD& squaresR) {
    W accOut{}, accR{};
    auto blocks = [&](std::size_t i0, std::size_t number, std::size_t len) {
        const V mask = len == L ? splat(1) : maskOf(len);
        V xv[U];
        W p[U];
        for (std::size_t u = 0; u < number; ++u) {
            xv[u] = load(x + i0 + u * L, len);
            p[u] = W{};
        }
        // x is exact: a product by a Double (the general product's two further terms are 0).
        for (int j = 0; j < count; ++j)
            for (std::size_t u = 0; u < number; ++u)
                p[u] = add(mulDouble(p[u], xv[u]), W{splat(c[j]), V{}});
        for (std::size_t u = 0; u < number; ++u) {
            const std::size_t at = i0 + u * L;
            const W d = masked(add(W{load(y + at, len), V{}}, neg(p[u])), mask);
            store(out + at, d.hi + d.lo, len);
            const W rv = get(r + at, len);
            accOut = add(accOut, mul(d, d));
            accR = add(accR, mul(rv, rv));
        }
    };
    std::size_t i0 = 0;
    for (; i0 + U * L <= n; i0 += U * L)
        blocks(i0, U, L);
    for (; i0 < n; i0 += L)
        blocks(i0, 1, n - i0 < L ? n - i0 : L);
    total(accOut, squaresOut);
    total(accR, squaresR);
}

void squares(const DD* r, const double* y, std::size_t n, DD mean, DD& rss, DD& tss) {
    W accR{}, accT{};
    const W minusMean{splat(-mean.hi), splat(-mean.lo)};
    for (std::size_t i0 = 0; i0 < n; i0 += L) {
        const std::size_t len = n - i0 < L ? n - i0 : L;
        const V mask = len == L ? splat(1) : maskOf(len);
        const W rv = get(r + i0, len);
        const W d = masked(add(W{load(y + i0, len), V{}}, minusMean), mask);
        accR = add(accR, mul(rv, rv));
        accT = add(accT, mul(d, d));
    }
    total(accR, rss);
    total(accT, tss);
}

} // namespace

const Passes& table() {
    static const Passes t{moments, residuals, shown, squares};
    return t;
}

} // namespace curve::ddpasses::FIT_WIDTH
