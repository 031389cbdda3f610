#include "expr/notation.h"

#include <gtest/gtest.h>

namespace {

using expr::RemovalOrder;

TEST(Notation, NormalizeLowersAndDropsBlanks) {
    struct Case {
        const char* label;
        const char* text;
        const char* normalized;
    } cases[] = {
        {"letters lowered, blanks gone", "Sin(X) + A", "sin(x)+a"},
        {"leading and trailing", "   x^2  ", "x^2"},
        {"blanks only", "    ", ""},
        {"empty", "", ""},
        {"only A-Z lowered", "\xC4X\t", "\xC4x\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expr::normalize(c.text), c.normalized) << c.label;
}

TEST(Notation, ReduceFollowsEachFrontEndsOrder) {
    struct Case {
        const char* label;
        const char* normalized;
        const char* bisection;
        const char* simpson;
    } cases[] = {
        {"words and x removed", "sin(x)+a", "()+a", "()+a"},
        {"one pass per word", "ssinin", "sin", "sin"},
        {"exp and mod overlap", "mexpod", "", "mod"},
        {"digits joined by a removed word", "sin2cos3", "23", "23"},
        {"letters that are constants", "pi*x", "pi*", "pi*"},
        {"ln after x joins", "lxn", "", ""},
        {"every function", "sinxcosxtanxlogxlnxexpxmodx", "", ""},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expr::reduce(c.normalized, RemovalOrder::Bisection).text, c.bisection) << c.label;
        EXPECT_EQ(expr::reduce(c.normalized, RemovalOrder::Simpson).text, c.simpson) << c.label;
    }
}

TEST(Notation, ReductionKeepsPositionsAndRemovedWords) {
    expr::Reduction b = expr::reduce("mexpod", RemovalOrder::Bisection);
    ASSERT_EQ(b.removed.size(), 2u);
    EXPECT_EQ(b.removed[0].word, "exp");
    EXPECT_EQ(b.removed[0].positions, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(b.removed[1].word, "mod");
    EXPECT_EQ(b.removed[1].positions, (std::vector<std::size_t>{0, 4, 5}));

    expr::Reduction s = expr::reduce("mexpod", RemovalOrder::Simpson);
    EXPECT_EQ(s.positions, (std::vector<std::size_t>{0, 4, 5}));

    expr::Reduction a = expr::reduce("a*sin(x)+b", RemovalOrder::Simpson);
    EXPECT_EQ(a.text, "a*()+b");
    EXPECT_EQ(a.positions, (std::vector<std::size_t>{0, 1, 5, 7, 8, 9}));
}

TEST(Notation, ConstantCharactersInOrderOfOccurrence) {
    EXPECT_EQ(expr::constantChars("a*+a"), "aa");
    EXPECT_EQ(expr::constantChars("pi*"), "pi");
    EXPECT_EQ(expr::constantChars("2*(3)-4/5^6+7"), "");
    EXPECT_EQ(expr::constantChars("!=a"), "!=a");
    EXPECT_TRUE(expr::isOperatorChar('^'));
    EXPECT_FALSE(expr::isOperatorChar('.'));
    EXPECT_TRUE(expr::isConstantChar('.'));
    EXPECT_FALSE(expr::isConstantChar('7'));
}

} // namespace
