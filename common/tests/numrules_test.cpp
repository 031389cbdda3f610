#include "common/failure.h"
#include "common/numrules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using common::FailureCode;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The failure code thrown by `action`, or nothing when it returns normally.
std::optional<FailureCode> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const common::RuntimeFailure& failure) {
        return failure.code();
    }
    return std::nullopt;
}

TEST(NumericTest, AcceptsOnlyWholeDecimalNumbers) {
    struct Row {
        const char* name;
        std::string text;
        bool passes;
    };
    const Row rows[] = {
        {"empty", "", false},
        {"blanks only", "   ", false},
        {"point alone", ".", false},
        {"sign alone", "-", false},
        {"plus alone", "+", false},
        {"exponent without digits", "1e", false},
        {"exponent sign without digits", "1e+", false},
        {"letters", "abc", false},
        {"inner blank", "1 2", false},
        {"blank after sign", "- 5", false},
        {"two points", "3.7.2", false},
        {"trailing garbage", "12abc", false},
        {"comma", "1,5", false},
        {"hex form", "&HFF", false},
        {"exponent alone", "E5", false},
        {"point then exponent", ".e5", false},
        {"two signs", "+-5", false},
        {"embedded NUL", std::string("5\0", 2), false},
        {"line feed around", "\n5\n", false},
        {"digit", "5", true},
        {"negative with blanks", "  -5  ", true},
        {"fraction", "0.25", true},
        {"leading point", ".5", true},
        {"exponent", "1E3", true},
        {"D exponent", "2d-2", true},
        {"plus sign", "+3", true},
        {"trailing point", "5.", true},
        {"everything", "-.5e+3", true},
        {"tabs around", "\t7\t", true},
        {"lower-case e", "1e-2", true},
        {"huge exponent", "1e999", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(num::isNumeric(row.text), row.passes) << row.name;
}

TEST(TextValue, ReadsTheNumberAtTheStart) {
    struct Row {
        const char* name;
        std::string text;
        double value;
    };
    const Row rows[] = {
        {"trailing letters", "12abc", 12},
        {"blanks inside digits", " 1 2", 12},
        {"comma stops", "1,5", 1},
        {"no number", "abc", 0},
        {"negative leading point", "-.5", -0.5},
        {"exponent", "2E3", 2000},
        {"empty", "", 0},
        {"second point stops", "3.7.2", 3.7},
        {"exponent then letter", "1e2x", 100},
        {"hexadecimal", "&HFF", 255},
        {"hexadecimal lower case", "&hff", 255},
        {"hexadecimal 16-bit pattern", "&HFFFF", 65535},
        {"hexadecimal 64 bits", "&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"octal", "&O17", 15},
        {"octal stops at 8", "&O18", 1},
        {"hex without digits", "&H", 0},
        {"ampersand alone", "&", 0},
        {"ampersand other", "&X1", 0},
        {"exponent letter without digits", "1e", 1},
        {"exponent sign without digits", "1e+", 1},
        {"exponent sign then letter", "1e-x", 1},
        {"D exponent", "2d-2", 0.02},
        {"blank between sign and digits", "- 5", -5},
        {"blanks in the exponent", "1 e - 2", 0.01},
        {"tabs and line feeds", "\t\n4\n\t2", 42},
        {"plus sign", "+7", 7},
        {"sign without digits", "-", 0},
        {"point alone", ".", 0},
        {"point then exponent", ".e5", 0},
        {"trailing point", "5.", 5},
        {"NUL stops",
         std::string("5\0"
                     "7",
                     3),
         5},
        {"second sign stops", "5-3", 5},
        {"underflow reads as zero", "1e-400", 0},
        {"many leading zeros", "0000000000000000000000000012.5", 12.5},
        {"largest double", "1.7976931348623157e308", DBL_MAX},
        {"subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const Row& row : rows) {
        std::optional<double> got;
        auto failure = failureOf([&] { got = num::textValue(row.text); });
        ASSERT_FALSE(failure) << row.name << " failed with " << static_cast<int>(*failure);
        EXPECT_EQ(*got, row.value) << row.name;
    }
    EXPECT_TRUE(std::signbit(num::textValue("-1e-400"))) << "negative underflow keeps its sign";
}

TEST(TextValue, OutOfRangeIsOverflow) {
    const char* rows[] = {"1e999",
                          "-1e999",
                          "1 e 3 0 9",
                          "99999999999999999999e300",
                          "1e99999999999999999999999",
                          "&H10000000000000000",
                          "&O2000000000000000000000"};
    for (const char* text : rows)
        EXPECT_EQ(failureOf([&] { num::textValue(text); }), FailureCode::Overflow) << text;
    // Not out of range: a long run of zeros before the first digit, a big exponent on zero.
    EXPECT_EQ(num::textValue("0.0000000000000000000000000000000000001e330"), 1e293);
    EXPECT_EQ(num::textValue("0e99999"), 0);
}

TEST(StrictValue, NumbersOnlyElseTypeMismatch) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<double> value; // nothing: type mismatch
    };
    const Row rows[] = {
        {"digit", "5", 5},
        {"blanks around", "  -5  ", -5},
        {"fraction", "0.25", 0.25},
        {"leading point", ".5", 0.5},
        {"exponent", "1E3", 1000},
        {"D exponent", "2d-2", 0.02},
        {"plus", "+3", 3},
        {"everything", "-.5e+3", -500},
        {"underflow", "1e-999", 0},
        {"empty", "", std::nullopt},
        {"blanks", "   ", std::nullopt},
        {"inner blank", "1 2", std::nullopt},
        {"trailing letters", "12abc", std::nullopt},
        {"hex form", "&HFF", std::nullopt},
        {"exponent without digits", "1e", std::nullopt},
    };
    for (const Row& row : rows) {
        std::optional<double> got;
        auto failure = failureOf([&] { got = num::strictValue(row.text); });
        if (row.value) {
            ASSERT_FALSE(failure) << row.name;
            EXPECT_EQ(*got, *row.value) << row.name;
        } else {
            EXPECT_EQ(failure, FailureCode::TypeMismatch) << row.name;
        }
        // Within the Double range the ranged reader is strict value itself.
        std::optional<double> ranged;
        EXPECT_EQ(failureOf([&] { ranged = num::rangedValue(row.text); }), failure) << row.name;
        EXPECT_EQ(ranged, got) << row.name;
    }
    EXPECT_EQ(failureOf([] { num::strictValue("1e309"); }), FailureCode::Overflow);
    EXPECT_EQ(failureOf([] { num::strictValue(" -2E999 "); }), FailureCode::Overflow);
}

// A box with a range test reads a number beyond the Double range as an infinity, so the range
// message answers it instead of the overflow failure.
TEST(RangedValue, BeyondTheDoubleRangeIsInfinite) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::string text;
        double value;
    } rows[] = {
        {"exponent", "1e999", inf},
        {"just past the largest Double", "1.8e308", inf},
        {"negative, blanks around", " -2E999 ", -inf},
        {"D exponent", "1D400", inf},
        {"200,001 digits", "1" + std::string(200000, '0'), inf},
        {"200,001 digits, negative", "-" + std::string(200001, '9'), -inf},
        {"the largest Double", "1.7976931348623157e308", 1.7976931348623157e308},
        {"below the range", "0." + std::string(200000, '0') + "1", 0},
    };
    for (const auto& row : rows) {
        std::optional<double> got;
        EXPECT_FALSE(failureOf([&] { got = num::rangedValue(row.text); })) << row.name;
        EXPECT_EQ(got, row.value) << row.name;
    }
}

// Whatever the bytes, the numeric test and the two readers agree: a passing text is read the
// same way by strict value and text value, and a failing one is a type mismatch.
TEST(NumberReaders, AgreeOnArbitraryText) {
    std::string alphabet = "0123456789+-.eEdD \t\nax&Ho,";
    alphabet += '\0';
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        bool numeric = num::isNumeric(text);
        std::optional<double> strict;
        std::optional<double> loose;
        auto strictFailure = failureOf([&] { strict = num::strictValue(text); });
        auto looseFailure = failureOf([&] { loose = num::textValue(text); });
        if (!numeric) {
            EXPECT_EQ(strictFailure, FailureCode::TypeMismatch) << '"' << text << '"';
        } else if (strictFailure || looseFailure) {
            EXPECT_EQ(strictFailure, FailureCode::Overflow) << '"' << text << '"';
            EXPECT_EQ(looseFailure, FailureCode::Overflow) << '"' << text << '"';
        } else {
            EXPECT_EQ(*strict, *loose) << '"' << text << '"';
        }
        if (looseFailure) {
            EXPECT_EQ(looseFailure, FailureCode::Overflow) << '"' << text << '"';
        }
    }
}

TEST(IntegerRounding, HalvesToEvenWithin16Bits) {
    struct Row {
        double value;
        std::optional<int> result; // nothing: overflow
    };
    const Row rows[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {-2.4, -2},
        {-2.6, -3},
        {7, 7},
        {0, 0},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768, -32768},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e300, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const Row& row : rows) {
        std::optional<int> got;
        auto failure = failureOf([&] { got = num::integerRounding(row.value); });
        if (row.result) {
            ASSERT_FALSE(failure) << row.value;
            EXPECT_EQ(*got, *row.result) << row.value;
        } else {
            EXPECT_EQ(failure, FailureCode::Overflow) << row.value;
        }
    }
}

TEST(IntegerRounding, TextOperandGoesThroughStrictValue) {
    EXPECT_EQ(num::integerRounding(std::string_view(" 2.5 ")), 2);
    EXPECT_EQ(num::integerRounding(std::string_view("-3.5")), -4);
    EXPECT_EQ(failureOf([] { num::integerRounding(std::string_view("12abc")); }),
              FailureCode::TypeMismatch);
    EXPECT_EQ(failureOf([] { num::integerRounding(std::string_view("")); }),
              FailureCode::TypeMismatch);
    EXPECT_EQ(failureOf([] { num::integerRounding(std::string_view("40000")); }),
              FailureCode::Overflow);
}

TEST(RoundHalfEven, LargeAndSignedValues) {
    struct Row {
        double value;
        double result;
    };
    const Row rows[] = {
        {4503599627370495.5, 4503599627370496.0}, // 2^52 - 0.5: odd below, so up
        {4503599627370497.0, 4503599627370497.0}, // already whole
        {1e300, 1e300},
        {-0.4, -0.0},
        {5e-324, 0},
        {1e6 + 0.5, 1e6},
        {1e6 + 1.5, 1e6 + 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(num::roundHalfEven(row.value), row.result) << row.value;
}

TEST(ToLong, HalvesToEvenWithin32Bits) {
    struct Row {
        double value;
        std::optional<std::int32_t> result;
    };
    const Row rows[] = {
        {2.5, 2},
        {-3.5, -4},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
        {-2147483648.6, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
    };
    for (const Row& row : rows) {
        std::optional<std::int32_t> got;
        auto failure = failureOf([&] { got = num::toLong(row.value); });
        if (row.result) {
            ASSERT_FALSE(failure) << row.value;
            EXPECT_EQ(*got, *row.result) << row.value;
        } else {
            EXPECT_EQ(failure, FailureCode::Overflow) << row.value;
        }
    }
}

// Each text is also read back and shown again: the result must not change.
TEST(DoubleText, FifteenDigitsPlainOrExponent) {
    struct Row {
        const char* name;
        double value;
        const char* text;
    };
    const Row rows[] = {
        {"one half", 0.5, "0.5"},
        {"minus one half", -0.5, "-0.5"},
        {"hundred", 100, "100"},
        {"sum with rounding error", 0.1 + 0.2, "0.3"},
        {"one third", 1.0 / 3, "0.333333333333333"},
        {"ten thirds", 10.0 / 3, "3.33333333333333"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"1E15 is exponent form", 1e15, "1E+15"},
        {"minus 1E15", -1e15, "-1E+15"},
        {"rounds up to 1E15", 999999999999999.9, "1E+15"},
        {"largest plain integer", 999999999999999.0, "999999999999999"},
        {"fifteen digits", 123456789012345.0, "123456789012345"},
        {"1E14 plain", 1e14, "100000000000000"},
        {"small exponent form", 1.5e-7, "1.5E-07"},
        {"negative small", -2.5e-6, "-2.5E-06"},
        {"just below 1E-5", 9.99999999999999e-6, "9.99999999999999E-06"},
        {"rounds up to 1E-5", 9.999999999999999e-6, "0.00001"},
        {"1E-5 plain", 1e-5, "0.00001"},
        {"ten thousandth", 0.0001, "0.0001"},
        {"small with digits", 0.000123, "0.000123"},
        {"fifteen small digits", 1.23456789012345e-5, "0.0000123456789012345"},
        {"mixed", 12345.678, "12345.678"},
        {"rounded mantissa", 1.23456789012345678e20, "1.23456789012346E+20"},
        {"three-digit exponent", 1e100, "1E+100"},
        {"three-digit negative exponent", -1e-100, "-1E-100"},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {"integral value", 1234567.0, "1234567"},
        {"negative integral", -42.0, "-42"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(num::doubleText(row.value), row.text) << row.name;
        EXPECT_EQ(num::doubleText(num::textValue(row.text)), row.text) << row.name;
    }
}

// Rounded to 15 digits the largest Double lies beyond the range, so its text does not read back.
TEST(DoubleText, LargestDoubleShowsRoundedUp) {
    EXPECT_EQ(num::doubleText(DBL_MAX), "1.79769313486232E+308");
    EXPECT_EQ(failureOf([] { num::textValue("1.79769313486232E+308"); }), FailureCode::Overflow);
    EXPECT_EQ(num::doubleText(num::textValue("1.79769313486231E+308")), "1.79769313486231E+308");
}

TEST(NumberText, NonFiniteValuesDoNotCrash) {
    EXPECT_EQ(num::doubleText(kInf), "Infinity");
    EXPECT_EQ(num::doubleText(-kInf), "-Infinity");
    EXPECT_EQ(num::doubleText(kNaN), "NaN");
    EXPECT_EQ(num::singleText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(num::singleText(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(SingleText, SevenDigitsFromTheSingleValue) {
    struct Row {
        const char* name;
        float value;
        const char* text;
    };
    const Row rows[] = {
        {"one third", 1.0f / 3, "0.3333333"},
        {"two thirds", 2.0f / 3, "0.6666667"},
        {"one tenth", 0.1f, "0.1"},
        {"sum with rounding error", 0.1f + 0.2f, "0.3"},
        {"pi", 3.14159265f, "3.141593"},
        {"negative zero", -0.0f, "0"},
        {"one half", 0.5f, "0.5"},
        {"largest plain", 9999999.0f, "9999999"},
        {"seven digits", 1234567.0f, "1234567"},
        {"1E7 is exponent form", 1e7f, "1E+07"},
        {"2^24 needs eight digits", 16777216.0f, "1.677722E+07"},
        {"1E-5 plain", 1e-5f, "0.00001"},
        {"1E-6 exponent form", 1e-6f, "1E-06"},
        {"largest single", FLT_MAX, "3.402823E+38"},
        {"negative", -12.5f, "-12.5"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(num::singleText(row.value), row.text) << row.name;
}

TEST(SignedText, BlankInThePlaceOfThePlusSign) {
    EXPECT_EQ(num::signedText(5.0), " 5");
    EXPECT_EQ(num::signedText(-5.0), "-5");
    EXPECT_EQ(num::signedText(0.0), " 0");
    EXPECT_EQ(num::signedText(-0.0), " 0");
    EXPECT_EQ(num::signedText(1.5e-7), " 1.5E-07");
    EXPECT_EQ(num::signedText(1.0f / 3), " 0.3333333");
    EXPECT_EQ(num::signedText(-0.5f), "-0.5");
    EXPECT_EQ(num::signedText(std::int32_t{5}), " 5");
    EXPECT_EQ(num::signedText(std::int32_t{-5}), "-5");
    EXPECT_EQ(num::signedText(std::int32_t{0}), " 0");
    EXPECT_EQ(num::signedText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// Any double shown by double text reads back within half a unit of its 15th digit, and
// showing the read-back value gives the same text again.
TEST(DoubleText, RoundTripsToFifteenDigits) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::vector<double> samples = {1.79769313486231e308, DBL_MIN, 1e15, 1e-5, 0.1, 2.0 / 3};
    for (int i = 0; i < 5000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        samples.push_back(i % 2 ? -x : x);
    }
    for (int i = 0; i < 2000; ++i) // the plain range, where the notation switches
        samples.push_back(mantissa(random) * std::pow(10.0, exponent(random) % 20));
    for (double x : samples) {
        std::string text = num::doubleText(x);
        double back = num::textValue(text);
        EXPECT_LE(std::fabs(back - x), 5.0000001e-15 * std::fabs(x)) << text;
        EXPECT_EQ(num::doubleText(back), text);
    }
}

TEST(SingleText, RoundTripsToSevenDigits) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    std::uniform_int_distribution<int> exponent(-37, 37);
    for (int i = 0; i < 5000; ++i) {
        float x = mantissa(random) * static_cast<float>(std::pow(10.0, exponent(random)));
        std::string text = num::singleText(x);
        double back = num::textValue(text);
        EXPECT_LE(std::fabs(back - x), 5.0000001e-7 * std::fabs(x)) << text;
        EXPECT_EQ(num::singleText(static_cast<float>(back)), text);
    }
}

TEST(ToSingle, NearestSingleOrOverflow) {
    const double halfwayToInfinity = 0x1.ffffffp+127;
    struct Row {
        const char* name;
        double value;
        std::optional<float> result;
    };
    const Row rows[] = {
        {"one tenth", 0.1, 0.1f},
        {"one third", 1.0 / 3, 1.0f / 3},
        {"largest single", FLT_MAX, FLT_MAX},
        {"rounds down to the largest", std::nextafter(halfwayToInfinity, 0.0), FLT_MAX},
        {"negative rounds down", -std::nextafter(halfwayToInfinity, 0.0), -FLT_MAX},
        {"halfway rounds to infinity", halfwayToInfinity, std::nullopt},
        {"beyond", 1e39, std::nullopt},
        {"negative beyond", -1e39, std::nullopt},
        {"underflow is not a failure", 1e-50, 0.0f},
        {"infinity", kInf, std::nullopt},
        {"NaN", kNaN, std::nullopt},
    };
    for (const Row& row : rows) {
        std::optional<float> got;
        auto failure = failureOf([&] { got = num::toSingle(row.value); });
        if (row.result) {
            ASSERT_FALSE(failure) << row.name;
            EXPECT_EQ(*got, *row.result) << row.name;
        } else {
            EXPECT_EQ(failure, FailureCode::Overflow) << row.name;
        }
    }
}

TEST(Divide, ZeroDivisorAndInvalidResults) {
    struct Row {
        const char* name;
        double numerator;
        double denominator;
        std::optional<FailureCode> failure;
        double quotient;
    };
    const Row rows[] = {
        {"ordinary", 1, 4, std::nullopt, 0.25},
        {"negative", -3, 2, std::nullopt, -1.5},
        {"zero numerator", 0, 5, std::nullopt, 0},
        {"tiny quotient underflows quietly", 1e-300, 1e300, std::nullopt, 0},
        {"non-zero by zero", 1, 0, FailureCode::DivisionByZero, 0},
        {"negative by negative zero", -1, -0.0, FailureCode::DivisionByZero, 0},
        {"zero by zero", 0, 0, FailureCode::Overflow, 0},
        {"quotient too large", 1e300, 1e-300, FailureCode::Overflow, 0},
        {"infinite numerator", kInf, 2, FailureCode::Overflow, 0},
        {"NaN numerator", kNaN, 2, FailureCode::Overflow, 0},
        {"NaN denominator", 1, kNaN, FailureCode::Overflow, 0},
        {"NaN by zero", kNaN, 0, FailureCode::Overflow, 0},
    };
    for (const Row& row : rows) {
        double got = -1;
        auto failure = failureOf([&] { got = num::divide(row.numerator, row.denominator); });
        EXPECT_EQ(failure, row.failure) << row.name;
        if (!row.failure) {
            EXPECT_EQ(got, row.quotient) << row.name;
        }
    }
}

TEST(Checked, NonFiniteIsOverflow) {
    EXPECT_EQ(num::checked(1.5), 1.5);
    EXPECT_EQ(num::checked(DBL_MAX), DBL_MAX);
    for (double bad : {kInf, -kInf, kNaN})
        EXPECT_EQ(failureOf([&] { num::checked(bad); }), FailureCode::Overflow) << bad;
}

TEST(SixteenBit, ArithmeticWithOverflowCheck) {
    struct Row {
        const char* name;
        std::function<std::int16_t()> op;
        std::optional<int> result;
    };
    const Row rows[] = {
        {"add", [] { return num::add16(2, 3); }, 5},
        {"add to the top", [] { return num::add16(32766, 1); }, 32767},
        {"add past the top", [] { return num::add16(32767, 1); }, std::nullopt},
        {"add to the bottom", [] { return num::add16(-32767, -1); }, -32768},
        {"add past the bottom", [] { return num::add16(-32768, -1); }, std::nullopt},
        {"add 32-bit extremes", [] { return num::add16(INT32_MAX, INT32_MAX); }, std::nullopt},
        {"add wide operands back in range", [] { return num::add16(40000, -39000); }, 1000},
        {"multiply", [] { return num::mul16(-7, 6); }, -42},
        {"multiply to the bottom", [] { return num::mul16(-16384, 2); }, -32768},
        {"multiply past the top", [] { return num::mul16(16384, 2); }, std::nullopt},
        {"multiply 32-bit extremes", [] { return num::mul16(INT32_MIN, INT32_MIN); }, std::nullopt},
        {"narrow", [] { return num::to16(-32768); }, -32768},
        {"narrow past the top", [] { return num::to16(32768); }, std::nullopt},
    };
    for (const Row& row : rows) {
        std::optional<int> got;
        auto failure = failureOf([&] { got = row.op(); });
        if (row.result) {
            ASSERT_FALSE(failure) << row.name;
            EXPECT_EQ(*got, *row.result) << row.name;
        } else {
            EXPECT_EQ(failure, FailureCode::Overflow) << row.name;
        }
    }
}

} // namespace
