#pragma once
// Double-double arithmetic: a value carried as an unevaluated sum hi + lo of two Doubles, about
// 32 significant digits. Only what the fit's refinement needs; no transcendental functions.
// Relies on exact IEEE rounding: never compile this with -ffast-math or similar options.
#include <cmath>

namespace curve {

struct DD {
    double hi = 0, lo = 0;
    constexpr DD() = default;
    constexpr DD(double v) : hi(v) {} // NOLINT: a Double is a double-double exactly
    constexpr DD(double h, double l) : hi(h), lo(l) {}
    double value() const { return hi + lo; }
};

namespace dd {

// s + e == a + b exactly.
inline DD twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline DD quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// p + e == a * b exactly (barring overflow and underflow).
inline DD twoProd(double a, double b) {
    const double p = a * b;
#ifdef __FMA__
    return {p, std::fma(a, b, -p)};
#else
    // Dekker's split: without a fused multiply-add in hardware, std::fma is a slow library call.
    constexpr double split = 134217729.0; // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

} // namespace dd

// The fast ("sloppy") sum: its error is about 2^-104 (|a| + |b|), not relative to the result.
// That is all the fit needs: its residuals and sums are judged against the sizes of their terms.
inline DD operator+(DD a, DD b) {
    DD s = dd::twoSum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return dd::quickTwoSum(s.hi, s.lo);
}

inline DD operator-(DD a) {
    return {-a.hi, -a.lo};
}

inline DD operator-(DD a, DD b) {
    return a + (-b);
}

inline DD operator*(DD a, DD b) {
    DD p = dd::twoProd(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return dd::quickTwoSum(p.hi, p.lo);
}

inline DD operator/(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = a - b * DD(q1);
    const double q2 = r.hi / b.hi;
    r = r - b * DD(q2);
    const double q3 = r.hi / b.hi;
    return DD(q1) + DD(q2) + DD(q3);
}

inline DD& operator+=(DD& a, DD b) {
    return a = a + b;
}

inline DD fabs(DD a) {
    return a.hi < 0 || (a.hi == 0 && a.lo < 0) ? -a : a;
}

} // namespace curve
