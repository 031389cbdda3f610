// The newer programs' reading of a typed function's characters (expr/typedtext.h): one
// constant per letter as the user sees it, in any script; blanks dropped; every character the
// notation does not read refused by name and position.
#include "expr/typedtext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/unicode.h"

namespace {

expr::Dialect later(std::string variables) {
    expr::Dialect d;
    d.numbers = true;
    d.variables = std::move(variables);
    d.constantPerLetter = true;
    return d;
}

// The letters a text asks for, in order, as the user typed them.
std::vector<std::string> asked(const expr::TypedText& t, const expr::Dialect& d) {
    std::vector<std::string> out;
    for (char c : expr::constantsNeeded(t.text, d))
        out.push_back(t.letter(c));
    return out;
}

TEST(TypedText, EachLetterIsOneConstantWhateverItsScript) {
    const struct {
        const char* typed;
        std::vector<std::string> letters; // asked once each, in order of first use
        std::vector<double> values;
        double x;
        double expected;
    } cases[] = {
        // TANGENT asked three constants for the bytes of α and β, two of them shared.
        {"αx-β", {"α", "β"}, {2, 3}, 1.5, 0},
        // RKSTEP and GRAPHER read both as '?': α - β was 1 - 1.
        {"α-β", {"α", "β"}, {1, 2}, 0, -1},
        {"α*x+α", {"α"}, {2}, 3, 8},
        {"Я+ж", {"Я", "ж"}, {1, 2}, 0, 3},
        {"中x", {"中"}, {4}, 2, 8},
        // Capital and small letters beyond a to z are two letters; A to Z are read as a to z.
        {"Δ-δ", {"Δ", "δ"}, {5, 2}, 0, 3},
        {"A*X-a", {"a"}, {2}, 3, 4},
        // A letter with a combining mark is one letter: e and U+0301 is é, not e and a mark.
        {"e\xCC\x81x", {"e\xCC\x81"}, {3}, 2, 6},
        {"é+e", {"é", "e"}, {1, 10}, 0, 11},
        // Blanks: spaces, tabs and the other space separators are dropped.
        {"x\t+ 1", {}, {}, 2, 3},
        {"2\xC2\xA0x", {}, {}, 3, 6},      // a no-break space
        {"x\xE3\x80\x80+1", {}, {}, 1, 2}, // an ideographic space
    };
    const expr::Dialect d = later("x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const expr::TypedText t = expr::readTyped(c.typed);
        ASSERT_FALSE(t.refusal) << t.refusal->message;
        EXPECT_EQ(asked(t, d), c.letters);
        const expr::CompileResult r = expr::compile(t.text, d, c.values);
        ASSERT_TRUE(r.ok) << r.error.message;
        EXPECT_DOUBLE_EQ(r.program.evaluate(c.x).value, c.expected);
    }
}

// pi is the number in the newer programs' dialect, wherever it is typed as two letters side by
// side once the words and variables are read; elsewhere its letters stay constants.
TEST(TypedDialect, PiIsTheNumberPi) {
    constexpr double pi = 3.14159265358979323846;
    struct Case {
        const char* typed;
        std::vector<std::string> asked;
        std::vector<double> values;
        double x;
        double expected;
    } cases[] = {
        {"pi", {}, {}, 0, pi},
        {"PI", {}, {}, 0, pi},
        {"2*pi", {}, {}, 0, 2 * pi},
        {"2pi", {}, {}, 0, 2 * pi},
        {"pi/2", {}, {}, 0, pi / 2},
        {"-pi", {}, {}, 0, -pi},
        {"sin(pi*x)", {}, {}, 0.5, 1},
        {"pix", {}, {}, 2, 2 * pi},
        {"xpi", {}, {}, 2, 2 * pi},
        {"sinpi", {}, {}, 0, std::sin(pi)},
        {"expi", {"i"}, {2}, 0, std::exp(2.0)}, // exp is read first: exp of the constant i
        {"pxi", {"p", "i"}, {2, 3}, 5, 30},     // not side by side: two constants
        {"p i", {}, {}, 0, pi},                 // blanks are dropped before reading
        {"a*pi+b", {"a", "b"}, {2, 1}, 0, 2 * pi + 1},
        {"10pi", {}, {}, 0, 10 * pi},
    };
    const expr::Dialect d = expr::typedDialect("x");
    for (const Case& c : cases) {
        const expr::TypedText t = expr::readTyped(c.typed);
        ASSERT_FALSE(t.refusal) << c.typed;
        EXPECT_EQ(asked(t, d), c.asked) << c.typed;
        expr::CompileResult r = expr::compile(t.text, d, c.values);
        ASSERT_TRUE(r.ok) << c.typed << ": " << expr::describe(r.error);
        EXPECT_NEAR(r.program.evaluate(c.x).value, c.expected, 1e-12) << c.typed;
    }
    // Without pi in the dialect its letters are two constants.
    EXPECT_EQ(expr::constantsNeeded("2*pi", later("x")), "pi");
}

TEST(TypedText, ShownAsTyped) {
    const expr::TypedText t = expr::readTyped(" Α * sin(x) + ω ");
    EXPECT_EQ(t.shown(), "Α*sin(x)+ω");
    EXPECT_EQ(t.text.size(), 10u); // one byte a character for the notation
}

TEST(TypedText, CharactersTheNotationDoesNotReadAreRefused) {
    const struct {
        const char* typed;
        std::size_t position; // among the characters that are not blanks
        const char* message;
    } cases[] = {
        // A comma was a constant: 1,5 was 1 times ',' plus 5.
        {"1,5", 2, "found ','. Use a point for decimals: 1.5, not 1,5."},
        {"x * 2,5", 4, "found ','. Use a point for decimals: 1.5, not 1,5."},
        {"x#2", 2, "found '#', which is neither a letter, a digit, an operator nor a bracket"},
        {"x=1", 2, "found '=', which is neither a letter, a digit, an operator nor a bracket"},
        {"€x", 1, "found '€', which is neither a letter, a digit, an operator nor a bracket"},
        {"[x+1]", 1, "found '[': brackets are written ( and )"},
        {"x−1", 2, "found '−': a minus is written -"},
        {"2×x", 2, "found '×': a product is written *"},
        {"1÷x", 2, "found '÷': a quotient is written /"},
        // Invisible characters are named by their code.
        {"x\x07+1", 2,
         "found the invisible character U+0007, which is neither a letter, a digit, "
         "an operator nor a bracket"},
        {"x\xE2\x80\x8B+1", 2,
         "found the invisible character U+200B, which is neither a letter, "
         "a digit, an operator nor a bracket"},
        {"x+\r1", 3,
         "found the invisible character U+000D, which is neither a letter, a digit, "
         "an operator nor a bracket"},
        // A digit of another script, a mark with no letter, bytes that are not UTF-8.
        {"x+\xD9\xA3", 3, "found '٣', a digit the notation does not read: write 0 to 9"},
        {"2\xCC\x81", 2, "found the mark U+0301 with no letter before it"},
        {"x\xFF", 2, "found the byte 0xFF, which is not UTF-8 text"},
        {"x+\xC3", 3, "found the byte 0xC3, which is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const expr::TypedText t = expr::readTyped(c.typed);
        ASSERT_TRUE(t.refusal);
        EXPECT_EQ(t.refusal->position, c.position);
        EXPECT_EQ(t.refusal->message, c.message);
    }
}

TEST(TypedText, AtMostSoManyLettersBeyondAToZ) {
    std::string text;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + expr::kMaxOtherLetters; ++cp) {
        text += "+";
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
    EXPECT_FALSE(expr::readTyped(text).refusal);
    EXPECT_EQ(expr::readTyped(text).letters.size(), expr::kMaxOtherLetters);
    const expr::TypedText more = expr::readTyped(text + "+Ω");
    ASSERT_TRUE(more.refusal);
    EXPECT_EQ(more.refusal->message, "more than 128 different letters beyond a to z");
}

TEST(TypedText, ParseErrorsNameTheLettersAsTypedAndEveryVariable) {
    const struct {
        const char* typed;
        const char* variables;
        const char* described;
    } cases[] = {
        {"(α", "x", "position 3: expected ')', found the end"},
        {"α)", "x", "position 2: expected an operator or the end, found ')'"},
        {"x+", "x",
         "position 3: expected x, a digit, a constant, a function or '(', found the end"},
        // FIXPOINT's and RKSTEP's texts may hold y (and z): the message says so.
        {"x+", "xy",
         "position 3: expected x, y, a digit, a constant, a function or '(', found the end"},
        {"sin", "xyz",
         "position 4: expected x, y, z, a digit, a constant, a function or '(' after 'sin', "
         "found the end"},
        {"1..5β", "x", "position 3: found a second point in one number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const expr::TypedText t = expr::readTyped(c.typed);
        ASSERT_FALSE(t.refusal);
        const expr::Dialect d = later(c.variables);
        std::vector<double> ones(expr::constantsNeeded(t.text, d).size(), 1.0);
        const expr::CompileResult r = expr::compile(t.text, d, ones);
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(t.describe(r.error, c.variables), c.described);
    }
}

TEST(Unicode, ClassesAndDecoding) {
    using common::unicode::Class;
    using common::unicode::classOf;
    EXPECT_EQ(classOf('a'), Class::Letter);
    EXPECT_EQ(classOf(U'α'), Class::Letter);
    EXPECT_EQ(classOf(U'中'), Class::Letter);
    EXPECT_EQ(classOf(0x0301), Class::Mark);
    EXPECT_EQ(classOf('7'), Class::Digit);
    EXPECT_EQ(classOf(0x0663), Class::Digit);
    EXPECT_EQ(classOf(' '), Class::Space);
    EXPECT_EQ(classOf(0x3000), Class::Space);
    EXPECT_EQ(classOf('\t'), Class::Invisible);
    EXPECT_EQ(classOf(0x200B), Class::Invisible);
    EXPECT_EQ(classOf(','), Class::Other);
    EXPECT_EQ(classOf(0x10FFFF), Class::Other);
    EXPECT_EQ(classOf(0x110000), Class::Other);
    const struct {
        const char* bytes;
        char32_t cp;
        std::size_t length;
    } cases[] = {
        {"a", 'a', 1},
        {"\xCE\xB1", U'α', 2},
        {"\xE4\xB8\xAD", U'中', 3},
        {"\xF0\x9D\x91\x8E", 0x1D44E, 4}, // mathematical italic small a
        {"\xC0\xAF", 0xC0, 0},            // an overlong form
        {"\xED\xA0\x80", 0xED, 0},        // a surrogate
        {"\xF4\x90\x80\x80", 0xF4, 0},    // beyond U+10FFFF
        {"\xE4\xB8", 0xE4, 0},            // cut short
        {"\x80", 0x80, 0},                // a continuation byte alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto d = common::unicode::decode(c.bytes, 0);
        EXPECT_EQ(d.cp, c.cp);
        EXPECT_EQ(d.length, c.length);
    }
}

} // namespace
