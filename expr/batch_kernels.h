// The batch kernels, compiled once for each vector width the evaluator dispatches to (included by
// batch_sse2.cpp, batch_avx2.cpp and batch_avx512.cpp, each with its own -march and namespace
// EXPR_WIDTH). Everything here has internal linkage and uses no library templates: a function
// compiled for a wider unit must never stand in for the baseline's copy at link time.
//
// Each kernel writes d[i] = f(...) element by element (d may alias an operand) and, when asked,
// returns the sum of the values times 0, which is 0 unless some value is infinite or NaN: that
// is how faults are found without a branch per value.
#include "expr/batch_table.h"
#include "expr/vecmath.h"

namespace expr::EXPR_WIDTH {

namespace {

using std::size_t;

// Each operation's value as the table gives it (expr/operations.h), here with internal linkage.
template <Op O> struct F;
#define EXPR_OP(unused, name, shape, typed, binding, value, ...)                                   \
    template <> struct F<Op::name> {                                                               \
        static inline double at(double u, double w, double k) {                                    \
            (void)u;                                                                               \
            (void)w;                                                                               \
            (void)k;                                                                               \
            return (value);                                                                        \
        }                                                                                          \
    };
EXPR_OPERATIONS(EXPR_OP, 0)
#undef EXPR_OP

// Runs g(i) for i < n and sums what it returns. The sum runs in four independent streams (a
// quarter of the batch each), so the additions of the check do not chain one vector after
// another; that chain, not the arithmetic, would set the pace of the cheap kernels.
template <class G> inline double checkedRun(size_t n, G g) {
    const size_t q = n / 4;
    double p0 = 0, p1 = 0, p2 = 0, p3 = 0;
#pragma omp simd reduction(+ : p0, p1, p2, p3)
    for (size_t i = 0; i < q; ++i) {
        p0 += g(i);
        p1 += g(i + q);
        p2 += g(i + 2 * q);
        p3 += g(i + 3 * q);
    }
    double p = (p0 + p1) + (p2 + p3);
    for (size_t i = 4 * q; i < n; ++i)
        p += g(i);
    return p;
}

template <Op O>
double single(double* d, const double* a, const double* b, double k, size_t n, bool check) {
    if (!check) {
#pragma omp simd
        for (size_t i = 0; i < n; ++i)
            d[i] = F<O>::at(a[i], b[i], k);
        return 0;
    }
    return checkedRun(n, [=](size_t i) {
        const double v = F<O>::at(a[i], b[i], k);
        d[i] = v;
        return v * 0.0;
    });
}

// Two steps in one pass: the first one's value v goes straight into the second, as its left
// operand (Side 0: second(v, other)) or its right one (Side 1: second(other, v)). The value v
// is checked when the second step could hide a non-finite one (a division, a power).
template <Op O1, Op O2, int Side, bool CheckV, bool CheckW>
double pairLoop(double* d, const double* a, const double* b, double k1, const double* other,
                double k2, size_t n) {
    auto step = [=](size_t i) {
        const double v = F<O1>::at(a[i], b[i], k1);
        const double w = Side == 0 ? F<O2>::at(v, other[i], k2) : F<O2>::at(other[i], v, k2);
        d[i] = w;
        return (CheckV ? v * 0.0 : 0.0) + (CheckW ? w * 0.0 : 0.0);
    };
    if constexpr (!CheckV && !CheckW) {
#pragma omp simd
        for (size_t i = 0; i < n; ++i)
            step(i);
        return 0;
    } else {
        return checkedRun(n, step);
    }
}

template <Op O1, Op O2, int Side>
double pair(double* d, const double* a, const double* b, double k1, const double* other, double k2,
            size_t n, bool check) {
    constexpr bool hides = O2 == Op::Div || O2 == Op::KDiv || O2 == Op::DivK;
    return check ? pairLoop<O1, O2, Side, hides, true>(d, a, b, k1, other, k2, n)
                 : pairLoop<O1, O2, Side, hides, false>(d, a, b, k1, other, k2, n);
}

template <int... I> struct Seq {};
template <int N, int... I> struct MakeSeq : MakeSeq<N - 1, N - 1, I...> {};
template <int... I> struct MakeSeq<0, I...> { using type = Seq<I...>; };

template <int... I> void fillSingles(BatchTable& t, Seq<I...>) {
    ((t.single[I] = &single<static_cast<Op>(I)>), ...);
}

template <int First, int... S> void fillPairsOf(BatchTable& t, Seq<S...>) {
    constexpr Op o1 = kFusedFirst[First];
    ((t.pair[First][S] = &pair<o1, kFusedSecond[S].op, kFusedSecond[S].side>), ...);
}
template <int... P> void fillPairs(BatchTable& t, Seq<P...>) {
    (fillPairsOf<P>(t, typename MakeSeq<kFusedSecondCount>::type{}), ...);
}

BatchTable build() {
    BatchTable t{};
    fillSingles(t, typename MakeSeq<kOpCount>::type{});
    fillPairs(t, typename MakeSeq<kFusedFirstCount>::type{});
    return t;
}

} // namespace

const BatchTable& table() {
    static const BatchTable t = build();
    return t;
}

} // namespace expr::EXPR_WIDTH
