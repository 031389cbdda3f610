// The Draw Curve checks in their order, and the exchange-file lines kept as the user typed them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/failure.h"
#include "fit/handover.h"

namespace {

using Lines = std::vector<std::string>;

struct Case {
    const char* label;
    Lines boxes;         // Text1(0) .. Text1(2m+1)
    std::string message; // empty: accepted
    Lines lines;
};

TEST(HandOver, ChecksInOrderAndWritesTheTypedTexts) {
    const Case cases[] = {
        {"two points, order 1", {"2", "1", "3", "2", "4", "1"}, "", {"2", "1", "2", "3", "4", "1"}},
        {"texts kept as typed, blanks trimmed",
         {"2", " 0.50 ", "1e2", "5e-1", "-3", " 2 "},
         "",
         {"2", "0.50", "5e-1", "1e2", "-3", "2"}},
        // The numeric test ignores tabs at the edges; the file gets the bare number.
        {"tabs trimmed like blanks",
         {"2", "\t1\t", " \t2", "3\t ", "\t4", "\t1 "},
         "",
         {"2", "1", "3", "2", "4", "1"}},
        {"order -3 written as 3", {"1", "1", "2", "-3"}, "", {"1", "1", "2", "3"}},
        {"order 10.5 halves to 10", {"1", "1", "2", "10.5"}, "", {"1", "1", "2", "10"}},
        {"order 0", {"1", "1", "2", "0"}, "", {"1", "1", "2", "0"}},
        {"count 0: two lines", {"0", "4"}, "", {"0", "4"}},
        {"count -2.5 reads as 2",
         {"-2.5", "1", "2", "3", "4", "2"},
         "",
         {"2", "1", "3", "2", "4", "2"}},
        {"order 10.6 refused",
         {"1", "1", "2", "10.6"},
         "Order of polynomial should be less than 11.",
         {}},
        {"order beyond the Double range refused",
         {"1", "1", "2", "1e999"},
         "Order of polynomial should be less than 11.",
         {}},
        {"order of 200,001 digits refused",
         {"1", "1", "2", "-" + std::string(200001, '7')},
         "Order of polynomial should be less than 11.",
         {}},
        {"x box 2 empty before y box 1",
         {"2", "1", "", "", "4", "1"},
         "Field number 2 of 'x-set' is empty or required integer or fraction number.",
         {}},
        {"y box 2 empty",
         {"2", "1", "3", "2", "", "1"},
         "Field number 2 of 'y-set' is empty or required integer or fraction number.",
         {}},
        {"a fraction 1/2 is no number",
         {"1", "1/2", "2", "1"},
         "Field number 1 of 'x-set' is empty or required integer or fraction number.",
         {}},
        {"order empty",
         {"1", "1", "2", " "},
         "Field of order of polynomial is empty or required integer or fraction number.",
         {}},
        {"order tested after every point",
         {"1", "x", "2", ""},
         "Field number 1 of 'x-set' is empty or required integer or fraction number.",
         {}},
    };
    for (const auto& c : cases) {
        fit::HandOver h = fit::prepareHandOver(c.boxes);
        EXPECT_EQ(h.message, c.message) << c.label;
        EXPECT_EQ(h.lines, c.lines) << c.label;
        if (!c.message.empty()) {
            const bool range = c.message.rfind("Order", 0) == 0;
            EXPECT_EQ(h.style, range ? 0 : 48) << c.label;
            EXPECT_EQ(h.title, range ? "Range Error" : "Type Mismatch Error") << c.label;
        }
    }
}

TEST(HandOver, CountBeyondTheDoubleRangeIsInfinite) {
    for (const std::string& text :
         {std::string("1e999"), std::string(" -1E400 "), std::string(200001, '9')})
        EXPECT_EQ(fit::pointCount(text), std::numeric_limits<double>::infinity()) << text.size();
    EXPECT_EQ(fit::pointCount("12abc"), 12); // not numeric: the text value, as before
}

TEST(HandOver, MissingBoxIsSubscriptFailure) {
    try {
        fit::prepareHandOver({"3", "1", "2"});
        FAIL() << "no failure";
    } catch (const common::RuntimeFailure& f) {
        EXPECT_EQ(f.number(), 9);
    }
}

} // namespace
