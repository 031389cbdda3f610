#pragma once
// The number rules every program uses to read typed numbers and to show numbers as text.
// Pure functions: no state, no dialogs. Failures are thrown as common::RuntimeFailure.
#include <cstdint>
#include <string>
#include <string_view>

namespace num {

// numeric test: a decimal number after leading and trailing blanks (spaces, tabs) are ignored
// (sign, digits with at most one point, optional E/D exponent). No inner blanks, no &H / &O,
// no thousands separators.
bool isNumeric(std::string_view text);

// text value: reads a number from the start (blanks, tabs and line feeds skipped anywhere),
// stops at the first character that cannot continue it; &H / &O give hex / octal integers.
// No number at the start gives 0. The one failure is overflow, for a decimal beyond the Double
// range ("1e999") or an &H / &O value beyond 64 bits; &H and &O values are unsigned (&HFFFF is
// 65535). A decimal too small for a Double reads as 0.
double textValue(std::string_view text);

// strict value: the whole text must pass the numeric test, else the type-mismatch failure;
// a passing text beyond the Double range is the overflow failure.
double strictValue(std::string_view text);

// strict value for a box whose window then tests a range (an order, a count): a passing text
// beyond the Double range ("1e999", a long run of digits) gives an infinity of its sign instead
// of the overflow failure, so the range message refuses it.
double rangedValue(std::string_view text);

// Round to the nearest whole number, halves to even (no range check).
double roundHalfEven(double value);

// integer rounding: halves to even, outside -32768..32767 the overflow failure.
std::int16_t integerRounding(double value);
// A text operand is first read by strict value.
std::int16_t integerRounding(std::string_view text);

// A 32-bit integer taken from a number: halves to even, outside the signed 32-bit range overflow.
std::int32_t toLong(double value);

// double text: at most 15 significant digits, shortest form; exponent form as 1E+15, 1.5E-07.
// Plain while the value, rounded to 15 digits, lies in 1E-5 <= |x| < 1E15; a negative zero
// shows as 0; infinities and NaN show as Infinity, -Infinity, NaN.
std::string doubleText(double value);
// single text: as double text with at most 7 significant digits, plain while the rounded value
// lies in 1E-5 <= |x| < 1E7 (16777216 shows as 1.677722E+07).
std::string singleText(float value);

// signed text: one leading blank in front of a non-negative value.
std::string signedText(double value);
std::string signedText(float value);
std::string signedText(std::int32_t value);

// Storing a Double into a Single: rounded to nearest; beyond the Single range (or NaN) overflow.
float toSingle(double value);

// The floating-point status check after a step that stores a Double: NaN or infinity is overflow.
double checked(double value);

// Division with the checks of the number rules: x/0 is division by zero for x != 0,
// 0/0 is overflow (an invalid operation); an infinite quotient is overflow.
double divide(double numerator, double denominator);

// 16-bit arithmetic with the overflow check.
std::int16_t add16(std::int32_t a, std::int32_t b);
std::int16_t mul16(std::int32_t a, std::int32_t b);
std::int16_t to16(std::int32_t value);

} // namespace num
