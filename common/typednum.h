#pragma once
// The one reading of a number the user types into a box or an input box of the suite's newer
// programs, and the short texts their answers share. Pure functions: no dialogs, no state; each
// window says in its own words why a text was refused.
#include <string>
#include <string_view>

namespace num {

struct Typed {
    enum Kind {
        Number,    // value holds it
        Empty,     // nothing but blanks
        NotNumber, // fails the numeric test (and is no multiple of pi where pi is read)
        Beyond,    // a number, but beyond the Double range ("1e999", a run of 400 digits)
    } kind = Empty;
    double value = 0;
    bool ok() const { return kind == Number; }
};

// Blanks (spaces, tabs) around the text are ignored; the rest must pass the numeric test. With
// `pi`, the text may also be a rational multiple of pi: pi, -pi, 2*pi, 2pi, pi/2, -3*pi/4, 1.5pi
// (the factor and the divisor by the numeric test, the product rounded once from a quotient of
// Doubles: pi/2 is the Double nearest half of pi's Double).
Typed readTyped(std::string_view text, bool pi = true);

// A figure to two significant digits for estimates and changes (1.2E-07); never rounds a finite
// value past the Double range.
std::string roughText(double value);

// "1 root", "3 roots".
std::string counted(long long n, std::string_view singular, std::string_view plural);

} // namespace num
