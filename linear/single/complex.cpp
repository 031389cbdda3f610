#include "linear/single/complex.h"

#include <cmath>

#include "common/numrules.h"

namespace linsys {

namespace {

// The parts are checked one after the other: a real part beyond the Single range fails before
// the imaginary part is computed.
Complex store(double re, auto im) {
    Complex r;
    r.Re = num::toSingle(re);
    r.Im = num::toSingle(im());
    return r;
}

} // namespace

void ComplexAdd(const Complex& a, const Complex& b, Complex& result) {
    const double aRe = a.Re, aIm = a.Im, bRe = b.Re, bIm = b.Im;
    result = store(aRe + bRe, [&] { return aIm + bIm; });
}

void ComplexSub(const Complex& a, const Complex& b, Complex& result) {
    const double aRe = a.Re, aIm = a.Im, bRe = b.Re, bIm = b.Im;
    result = store(aRe - bRe, [&] { return aIm - bIm; });
}

void ComplexMul(const Complex& a, const Complex& b, Complex& result) {
    const double aRe = a.Re, aIm = a.Im, bRe = b.Re, bIm = b.Im;
    result = store(aRe * bRe - bIm * aIm, [&] { return bIm * aRe + aIm * bRe; });
}

void ComplexDiv(const Complex& a, const Complex& b, Complex& result, bool& DivFailed,
                const std::function<void()>& denominatorIsZero) {
    const double aRe = a.Re, aIm = a.Im, bRe = b.Re, bIm = b.Im;
    // The Single-rounded squared modulus is only the zero test (and fails beyond the Single
    // range); the divisions use it again at full precision.
    if (num::toSingle(bRe * bRe + bIm * bIm) == 0.0f) {
        if (denominatorIsZero) denominatorIsZero();
        DivFailed = true;
        result = Complex{};
        return;
    }
    result = store(num::divide(aIm * bIm + aRe * bRe, bRe * bRe + bIm * bIm),
                   [&] { return num::divide(aIm * bRe - aRe * bIm, bRe * bRe + bIm * bIm); });
}

float Modulus(const Complex& z) {
    const double re = z.Re, im = z.Im;
    return num::toSingle(std::sqrt(im * im + re * re));
}

} // namespace linsys
