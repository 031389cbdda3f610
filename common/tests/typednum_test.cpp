// The newer programs' one reading of a typed number: a table of texts and what each reads as.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/typednum.h"

namespace {

using num::readTyped;
using num::Typed;
constexpr double kPi = std::numbers::pi;

TEST(TypedNumber, ATableOfTexts) {
    const std::string manyDigits = std::string(200'001, '9');
    struct Case {
        const char* label;
        std::string text;
        bool pi;
        Typed::Kind kind;
        double value;
    } cases[] = {
        {"plain", "12", true, Typed::Number, 12},
        {"blanks and tabs around", " \t0.5 \t", true, Typed::Number, 0.5},
        {"signs", "-1.5E-3", true, Typed::Number, -1.5e-3},
        {"a plus sign", "+7", true, Typed::Number, 7},
        {"an exponent with D", "2D3", true, Typed::Number, 2000},
        {"empty", "", true, Typed::Empty, 0},
        {"blanks only", "  \t ", true, Typed::Empty, 0},
        {"a letter", "abc", true, Typed::NotNumber, 0},
        {"a comma", "1,5", true, Typed::NotNumber, 0},
        {"an inner blank", "1 5", true, Typed::NotNumber, 0},
        {"beyond the range", "1e999", true, Typed::Beyond, 0},
        {"below the range reads as 0", "1e-999", true, Typed::Number, 0},
        {"200,001 digits", manyDigits, true, Typed::Beyond, 0},
        {"pi", "pi", true, Typed::Number, kPi},
        {"-pi", " -pi ", true, Typed::Number, -kPi},
        {"2*pi", "2*pi", true, Typed::Number, 2 * kPi},
        {"2pi", "2pi", true, Typed::Number, 2 * kPi},
        {"2 * pi with blanks", "2 * pi", true, Typed::Number, 2 * kPi},
        {"pi/2", "pi/2", true, Typed::Number, kPi / 2},
        {"-3*pi/4", "-3*pi/4", true, Typed::Number, -3 * kPi / 4},
        {"1.5pi", "1.5pi", true, Typed::Number, 1.5 * kPi},
        {"pi where the dialect has none", "pi", false, Typed::NotNumber, 0},
        {"pi/0", "pi/0", true, Typed::NotNumber, 0},
        {"pi/-2", "pi/-2", true, Typed::NotNumber, 0},
        {"pi twice", "pi*pi", true, Typed::NotNumber, 0},
        {"a star alone", "*pi", true, Typed::NotNumber, 0},
        {"PI in capitals", "PI", true, Typed::NotNumber, 0},
        {"pie", "pie", true, Typed::NotNumber, 0},
        {"1e999pi", "1e999pi", true, Typed::Beyond, 0},
        {"1e308*pi leaves the range", "1e308*pi", true, Typed::Beyond, 0},
    };
    for (const Case& c : cases) {
        Typed t = readTyped(c.text, c.pi);
        EXPECT_EQ(t.kind, c.kind) << c.label;
        if (c.kind == Typed::Number) {
            EXPECT_EQ(t.value, c.value) << c.label;
        }
    }
}

TEST(TypedNumber, RoughTextAndCounts) {
    EXPECT_EQ(num::roughText(1.23456e-7), "1.2E-07");
    EXPECT_EQ(num::roughText(0), "0");
    EXPECT_EQ(num::roughText(1.79e308), "1.7E+308"); // 1.8E+308 would be past the range
    EXPECT_EQ(num::roughText(INFINITY), "Infinity");
    EXPECT_EQ(num::counted(1, "root", "roots"), "1 root");
    EXPECT_EQ(num::counted(3, "root", "roots"), "3 roots");
}

} // namespace
