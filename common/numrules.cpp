#include "common/numrules.h"

#include "common/failure.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace num {

namespace {

using common::fail;
using common::FailureCode;

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isEdgeBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Reads text while skipping the ignorable characters, so the grammar below never sees them.
class SkippingReader {
  public:
    explicit SkippingReader(std::string_view text) : text_(text) { skip(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance() {
        ++pos_;
        skip();
    }

  private:
    void skip() {
        while (pos_ < text_.size() && isSkipped(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The decimal exponent of the first significant digit of a canonical decimal with at least one
// non-zero digit ("120" gives 2, "0.05e3" gives 1); huge exponents saturate.
long long decimalExponent(std::string_view canonical) {
    std::size_t begin = canonical.front() == '-' ? 1 : 0;
    std::size_t pointAt = canonical.find('.');
    std::size_t ePos = canonical.find('e');
    std::size_t mantissaEnd = ePos == std::string_view::npos ? canonical.size() : ePos;
    std::size_t intEnd = pointAt == std::string_view::npos ? mantissaEnd : pointAt;
    long long firstDigit = 0;
    for (std::size_t k = begin; k < mantissaEnd; ++k) {
        if (k == intEnd) continue;
        if (canonical[k] != '0') {
            // Digit k stands for 10^(intEnd-k-1) before the point, 10^-(k-intEnd) after it.
            firstDigit = k < intEnd ? static_cast<long long>(intEnd - k) - 1
                                    : -static_cast<long long>(k - intEnd);
            break;
        }
    }
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::size_t k = ePos + 1;
        bool negative = canonical[k] == '-';
        if (canonical[k] == '+' || canonical[k] == '-') ++k;
        for (; k < canonical.size(); ++k)
            if (exponent < 1000000000) exponent = exponent * 10 + (canonical[k] - '0');
        if (negative) exponent = -exponent;
    }
    return firstDigit + exponent;
}

// Converts a canonical decimal ("-12.5e+3", "D" already turned into "e") to a Double.
// Beyond the Double range is overflow; a value too small to represent becomes a signed zero,
// because underflow is not a failure.
double decimalValue(std::string_view canonical, bool beyondIsInfinite = false) {
    double value = 0.0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: a magnitude of at least 1 overflowed, a smaller one underflowed.
        bool negative = canonical.front() == '-';
        if (decimalExponent(canonical) >= 0) {
            if (!beyondIsInfinite) fail(FailureCode::Overflow);
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last)
        fail(FailureCode::TypeMismatch); // cannot happen for a canonical text
    return value;
}

// Reads a decimal number at the reader's position; returns the canonical text of what was
// read, or an empty text when no digit starts a number there.
std::string readDecimal(SkippingReader& in) {
    std::string canonical;
    if (in.peek() == '+' || in.peek() == '-') {
        if (in.peek() == '-') canonical += '-';
        in.advance();
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        char c = in.peek();
        if (isDigit(c)) {
            digits = true;
            canonical += c;
        } else if (c == '.' && !point) {
            point = true;
            canonical += c;
        } else {
            break;
        }
        in.advance();
    }
    if (!digits) return {};
    if (isExponentLetter(in.peek())) {
        std::string exponent = "e";
        in.advance();
        if (in.peek() == '+' || in.peek() == '-') {
            exponent += in.peek();
            in.advance();
        }
        bool expDigits = false;
        while (isDigit(in.peek())) {
            expDigits = true;
            exponent += in.peek();
            in.advance();
        }
        if (expDigits) // "1e" and "1e+" are the number 1 followed by other text
            canonical += exponent;
    }
    return canonical;
}

// &H and &O integers: up to 64 bits as an unsigned number; more is overflow.
double radixValue(SkippingReader& in, unsigned radix) {
    std::uint64_t value = 0;
    for (;;) {
        char c = in.peek();
        unsigned digit;
        if (isDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (digit >= radix) break;
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / radix)
            fail(FailureCode::Overflow);
        value = value * radix + digit;
        in.advance();
    }
    return static_cast<double>(value);
}

std::string_view trimEdges(std::string_view text) {
    while (!text.empty() && isEdgeBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isEdgeBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Formats a finite value to at most `digits` significant digits, plain while the decimal
// exponent (after rounding) lies in [minPlain, maxPlain], else in exponent form.
template <typename T> std::string numberText(T value, int digits, int minPlain, int maxPlain) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0"; // also a negative zero

    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    (void)ec; // the buffer is large enough for any float or double
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));

    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    std::size_t ePos = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(0, ePos))
        if (c != '.') mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent >= minPlain && exponent <= maxPlain) {
        if (exponent >= 0) {
            auto intLen = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() <= intLen) {
                out += mantissa;
                out.append(intLen - mantissa.size(), '0');
            } else {
                out += mantissa.substr(0, intLen);
                out += '.';
                out += mantissa.substr(intLen);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += mantissa;
        }
        return out;
    }
    out += mantissa[0];
    if (mantissa.size() > 1) {
        out += '.';
        out += mantissa.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string withSignPlace(std::string text) {
    if (!text.empty() && text.front() == '-') return text;
    return " " + text;
}

} // namespace

bool isNumeric(std::string_view text) {
    text = trimEdges(text);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    if (at(i) == '+' || at(i) == '-') ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return false;
    if (i < text.size() && isExponentLetter(text[i])) {
        ++i;
        if (at(i) == '+' || at(i) == '-') ++i;
        bool expDigits = false;
        while (i < text.size() && isDigit(text[i])) {
            expDigits = true;
            ++i;
        }
        if (!expDigits) return false;
    }
    return i == text.size();
}

double textValue(std::string_view text) {
    SkippingReader in(text);
    if (in.peek() == '&') {
        in.advance();
        char kind = in.peek();
        if (kind == 'H' || kind == 'h') {
            in.advance();
            return radixValue(in, 16);
        }
        if (kind == 'O' || kind == 'o') {
            in.advance();
            return radixValue(in, 8);
        }
        return 0.0;
    }
    std::string canonical = readDecimal(in);
    if (canonical.empty()) return 0.0;
    return decimalValue(canonical);
}

namespace {

// The value of a text that passed the numeric test. Such a text is already the general reader's
// canonical form but for a plus sign before the digits and the exponent's letter (e, E, d or D),
// so short texts (every typed number; a million of them in a curve-fit file) skip the reader.
double numericValue(std::string_view text, bool beyondIsInfinite) {
    text = trimEdges(text);
    char buf[128];
    if (text.size() >= sizeof buf) {
        // The text has no inner blanks, so the general reader takes all of it.
        SkippingReader in(text);
        return decimalValue(readDecimal(in), beyondIsInfinite);
    }
    if (text.front() == '+') text.remove_prefix(1);
    std::size_t n = 0;
    for (char c : text)
        buf[n++] = isExponentLetter(c) ? 'e' : c;
    return decimalValue(std::string_view(buf, n), beyondIsInfinite);
}

} // namespace

double strictValue(std::string_view text) {
    if (!isNumeric(text)) fail(FailureCode::TypeMismatch);
    return numericValue(text, false);
}

double rangedValue(std::string_view text) {
    if (!isNumeric(text)) fail(FailureCode::TypeMismatch);
    return numericValue(text, true);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // Work on the magnitude: there floor() and the fraction below are exact.
    double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    double fraction = magnitude - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return std::copysign(whole, value);
}

std::int16_t integerRounding(double value) {
    if (std::isnan(value)) fail(FailureCode::Overflow);
    double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0) fail(FailureCode::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int16_t integerRounding(std::string_view text) {
    return integerRounding(strictValue(text));
}

std::int32_t toLong(double value) {
    if (std::isnan(value)) fail(FailureCode::Overflow);
    double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) fail(FailureCode::Overflow);
    return static_cast<std::int32_t>(r);
}

std::string doubleText(double value) {
    return numberText(value, 15, -5, 14);
}

std::string singleText(float value) {
    return numberText(value, 7, -5, 6);
}

std::string signedText(double value) {
    return withSignPlace(doubleText(value));
}
std::string signedText(float value) {
    return withSignPlace(singleText(value));
}
std::string signedText(std::int32_t value) {
    return withSignPlace(std::to_string(value));
}

float toSingle(double value) {
    if (std::isnan(value)) fail(FailureCode::Overflow);
    // Halfway between the largest Single and 2^128: from here on, nearest rounding gives infinity.
    constexpr double firstInfinite = 0x1.ffffffp+127;
    double magnitude = std::fabs(value);
    if (magnitude >= firstInfinite) fail(FailureCode::Overflow);
    if (magnitude > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

double checked(double value) {
    if (!std::isfinite(value)) fail(FailureCode::Overflow);
    return value;
}

double divide(double numerator, double denominator) {
    if (std::isnan(numerator) || std::isnan(denominator)) fail(FailureCode::Overflow);
    if (denominator == 0.0) {
        if (numerator == 0.0) fail(FailureCode::Overflow);
        fail(FailureCode::DivisionByZero);
    }
    return checked(numerator / denominator);
}

std::int16_t to16(std::int32_t value) {
    if (value < -32768 || value > 32767) fail(FailureCode::Overflow);
    return static_cast<std::int16_t>(value);
}

std::int16_t add16(std::int32_t a, std::int32_t b) {
    std::int64_t sum = std::int64_t{a} + b;
    if (sum < -32768 || sum > 32767) fail(FailureCode::Overflow);
    return static_cast<std::int16_t>(sum);
}

std::int16_t mul16(std::int32_t a, std::int32_t b) {
    std::int64_t product = std::int64_t{a} * b;
    if (product < -32768 || product > 32767) fail(FailureCode::Overflow);
    return static_cast<std::int16_t>(product);
}

} // namespace num
