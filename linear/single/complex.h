#pragma once
// Single-precision complex arithmetic of the linear-system solver: each part of a result is
// computed in double and stored as a Single, so a part beyond the Single range (or an invalid
// operation) is the overflow failure. Shows no dialogs: a zero divisor is reported through the
// callback the caller hands in.
#include <functional>

namespace linsys {

struct Complex {
    float Re = 0;
    float Im = 0;
    bool operator==(const Complex&) const = default;
};

// The result goes into the third parameter, which may be one of the operands: both parts are
// computed from the operands as they were on entry.
void ComplexAdd(const Complex& a, const Complex& b, Complex& result);
void ComplexSub(const Complex& a, const Complex& b, Complex& result); // a - b
void ComplexMul(const Complex& a, const Complex& b, Complex& result);

// a / b. When the squared modulus of b, rounded to Single, is zero: calls denominatorIsZero
// (once), sets DivFailed and delivers 0 + 0i. DivFailed is never cleared here.
void ComplexDiv(const Complex& a, const Complex& b, Complex& result, bool& DivFailed,
                const std::function<void()>& denominatorIsZero);

// The modulus rounded to Single, as partial pivoting compares it.
float Modulus(const Complex& z);

} // namespace linsys
