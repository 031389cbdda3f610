// The exchange contract's text halves: what a writer puts in a file reads back the same.
#include <gtest/gtest.h>

#include "common/exchange.h"

namespace ex = common::exchange;

TEST(ExchangeLines, EveryLineEndReadsBack) {
    struct Row {
        const char* bytes;
        std::vector<std::string> lines;
    } rows[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"last without end", {"last without end"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ex::splitLines(r.bytes), r.lines) << r.bytes;
    const std::vector<std::string> written{"x^2-a", "", "caf\xC3\xA9"};
    EXPECT_EQ(ex::linesBytes(written), "x^2-a\r\n\r\ncaf\xE9\r\n");
    EXPECT_EQ(ex::splitLines(ex::linesBytes({"1", "2"})), (std::vector<std::string>{"1", "2"}));
}

TEST(ExchangeResult, TheEnginesFieldReadsBackWhole) {
    for (std::string answer :
         {"Root = 1.414, after 20 iterations", "a \"quoted\" word", "two\r\nlines", ""}) {
        auto field = ex::firstField(ex::resultBytes(answer));
        ASSERT_TRUE(field.has_value()) << answer;
        for (char& c : answer)
            c = c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
        EXPECT_EQ(field->latin1, answer);
    }
    auto huge = ex::firstField(std::string(ex::kMaxFieldBytes + 1, 'x'));
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(huge->cut);
    EXPECT_EQ(ex::shownField(*huge), std::string(ex::kMaxFieldBytes, 'x') + "\xE2\x80\xA6");
}

TEST(ExchangeTemporaries, OnlyAWritersOwnTemporariesAreNamedAfterIt) {
    EXPECT_EQ(ex::tempOwner(ex::tempName("BISEC.txt", 1234, "abcdef"), "BISEC.txt"), 1234);
    EXPECT_FALSE(ex::tempOwner(ex::tempName("BISEC.txt", 1234, "abcdef"), "BISECres.txt"));
    EXPECT_FALSE(ex::tempOwner(".BISEC.txt.lock", "BISEC.txt"));
    EXPECT_FALSE(ex::tempOwner("BISEC.txt", "BISEC.txt"));
    EXPECT_FALSE(ex::tempOwner(".BISEC.txt.12a.x", "BISEC.txt"));
    EXPECT_FALSE(ex::tempOwner(".BISEC.txt.0.x", "BISEC.txt"));
}
