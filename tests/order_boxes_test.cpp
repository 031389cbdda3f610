// Every window with an order or count box refuses a number beyond the Double range with its
// range message, however it is written: played headlessly through the scenario player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/formscript/script.h"

namespace {

struct Window {
    const char* program;
    const char* box;
    const char* message; // the line the refusal prints
};

const char* const kOrder16 = R"(msgbox 48 " Value Range Error" "Order should be less than 16.")";

const Window windows[] = {
    {"PIVOTSOL", "Text1(0)",
     R"(msgbox 48 " Value Range Error" "Order should be less than 10 and greater than 0.")"},
    {"Determinant", "ComboORDER", kOrder16},
    {"STEPDIFF", "Text1(0)", kOrder16},
    {"TAILDIFF", "Text1(0)", kOrder16},
    {"DIVIDED", "Text1(0)", kOrder16},
    {"LAGRANGE", "Text1(0)", kOrder16},
    {"LSQPOLY", "Text1(0)",
     R"(msgbox 0 "Range Error" "Number of data points can't be more than 21.")"},
};

TEST(OrderBoxes, NumbersBeyondTheDoubleRangeGetTheRangeMessage) {
    const std::string texts[] = {
        "1e999",
        "-1D400",
        "1" + std::string(200000, '0'), // 200,001 digits
        "-" + std::string(200001, '9'),
    };
    for (const Window& w : windows)
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(w.program) + " " + text.substr(0, 8) + " (" +
                         std::to_string(text.size()) + " characters)");
            const auto steps =
                formscript::play({std::string("open ") + w.program,
                                  std::string("type ") + w.box + " " + text, "click cmdINPUT"});
            ASSERT_EQ(steps.size(), 3u);
            EXPECT_EQ(steps[2].output, std::vector<std::string>{w.message});
        }
}

} // namespace
