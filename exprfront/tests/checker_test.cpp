#include "exprfront/checker.h"

#include <gtest/gtest.h>

#include <optional>

namespace exprfront {
namespace {

using expr::RemovalOrder;

struct Expect {
    std::string_view message; // empty: accepted
    std::string reduced;      // empty when the check ends before the reduction
    std::vector<std::string> asked;
};

struct Case {
    std::string text;
    std::string normalized;
    Expect bisection;
    std::optional<Expect> simpson; // when the removal order makes a difference
};

const Case cases[] = {
    // Normalizing: letters lowered, every blank removed.
    {"Sin(X) + A", "sin(x)+a", {{}, "()+a", {"a"}}, {}},
    {"  x + 1  ", "x+1", {{}, "+1", {}}, {}},
    {"", "", {{}, "", {}}, {}},
    {"   ", "", {{}, "", {}}, {}},
    // The point test comes before anything else.
    {"1.5*x", "1.5*x", {kFractionMessage, "", {}}, {}},
    {"x^0.5", "x^0.5", {kFractionMessage, "", {}}, {}},
    {"12.5", "12.5", {kFractionMessage, "", {}}, {}},
    {"cosec(x.)", "cosec(x.)", {kFractionMessage, "", {}}, {}},
    // The words the engines cannot read, cosec before sec.
    {"cosec(x)", "cosec(x)", {kCosecMessage, "", {}}, {}},
    {"COSEC(x)+sec(x)", "cosec(x)+sec(x)", {kCosecMessage, "", {}}, {}},
    {"sech(x)", "sech(x)", {kSecMessage, "", {}}, {}},
    {"cotx", "cotx", {kCotMessage, "", {}}, {}},
    {"sec(x)+cot(x)", "sec(x)+cot(x)", {kSecMessage, "", {}}, {}},
    // Two digits side by side in the reduced text, also when a removed word or a blank was
    // all that separated them.
    {"x^2-10", "x^2-10", {kTwoDigitMessage, "^2-10", {}}, {}},
    {"sin2cos3", "sin2cos3", {kTwoDigitMessage, "23", {}}, {}},
    {"2x3", "2x3", {kTwoDigitMessage, "23", {}}, {}},
    {"2 3", "23", {kTwoDigitMessage, "23", {}}, {}},
    {"10", "10", {kTwoDigitMessage, "10", {}}, {}},
    {"1", "1", {{}, "1", {}}, {}},
    {"2*3", "2*3", {{}, "2*3", {}}, {}},
    {"2a3", "2a3", {{}, "2a3", {"a"}}, {}},
    // The constants: every occurrence asked, left to right; anything that is not a digit or
    // an operator counts.
    {"a*x+a", "a*x+a", {{}, "a*+a", {"a", "a"}}, {}},
    {"pi*x", "pi*x", {{}, "pi*", {"p", "i"}}, {}},
    {"exp(x)+ln(x)", "exp(x)+ln(x)", {{}, "()+()", {}}, {}},
    {"x!", "x!", {{}, "!", {"!"}}, {}},
    {"x=2", "x=2", {{}, "=2", {"="}}, {}},
    {"x^2-a", "x^2-a", {{}, "^2-a", {"a"}}, {}},
    {"a*x^2", "a*x^2", {{}, "a*^2", {"a"}}, {}},
    {"log(x)*mod(x-b)", "log(x)*mod(x-b)", {{}, "()*(-b)", {"b"}}, {}},
    {"sqrt(x)", "sqrt(x)", {{}, "sqrt()", {"s", "q", "r", "t"}}, {}},
    {"\xc3\xa9*x", "\xc3\xa9*x", {{}, "\xc3\xa9*", {"\xc3\xa9"}}, {}},
    // One pass per word: text that a removal joins is not searched again by that word.
    {"ssinin", "ssinin", {{}, "sin", {"s", "i", "n"}}, {}},
    {"mmodod", "mmodod", {{}, "mod", {"m", "o", "d"}}, {}},
    {"sixn", "sixn", {{}, "sin", {"s", "i", "n"}}, {}},
    // The two orders differ where exp and mod overlap.
    {"mexpod", "mexpod", {{}, "", {}}, Expect{{}, "mod", {"m", "o", "d"}}},
    {"exmodp", "exmodp", {{}, "ep", {"e", "p"}}, Expect{{}, "", {}}},
};

void expectVerdict(const Case& c, RemovalOrder order, const Expect& e) {
    SCOPED_TRACE(std::string(order == RemovalOrder::Bisection ? "bisection" : "simpson") +
                 " order, text \"" + c.text + "\"");
    const Verdict v = checkExpression(c.text, order);
    EXPECT_EQ(v.normalized, c.normalized);
    EXPECT_EQ(v.accepted, e.message.empty());
    EXPECT_EQ(v.message, e.message);
    EXPECT_EQ(v.reduced, e.reduced);
    if (v.accepted) {
        EXPECT_EQ(constantsToAsk(v.reduced), e.asked);
    }
}

TEST(ExpressionCheck, TableOfExpressionsInBothRemovalOrders) {
    for (const Case& c : cases) {
        expectVerdict(c, RemovalOrder::Bisection, c.bisection);
        expectVerdict(c, RemovalOrder::Simpson, c.simpson.value_or(c.bisection));
    }
}

TEST(ExpressionCheck, ConstantPromptAndAnswerTrimming) {
    EXPECT_EQ(constantPrompt("a"), "Enter the value of 'a'. You should input an integer or "
                                   "fraction number, otherwise you will get an error.");
    const std::pair<std::string_view, std::string_view> answers[] = {
        {"  2 ", "2"}, {"", ""}, {"   ", ""}, {"1 2", "1 2"}, {"\t3", "\t3"}, {"abc", "abc"}};
    for (auto [in, out] : answers)
        EXPECT_EQ(trimBlanks(in), out) << '"' << in << '"';
}

} // namespace
} // namespace exprfront
