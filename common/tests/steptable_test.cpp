// The steps tables: thinning many rows to a few, and the engines' steps file both ways.
#include <gtest/gtest.h>

#include "common/exchange.h"
#include "common/steptable.h"

namespace {

common::StepTable numbered(std::size_t count) {
    common::StepTable t{{"k", "x"}, {}, ""};
    for (std::size_t i = 0; i < count; ++i)
        t.rows.push_back({std::to_string(i + 1), "x" + std::to_string(i + 1)});
    return t;
}

TEST(StepTableThinning, KeepsTheFirstTheLastAndEveryKth) {
    struct Case {
        std::size_t count, limit;
        std::vector<std::string> kept; // the k of each row kept
        const char* note;
    };
    const Case cases[] = {
        {0, 5, {}, ""},
        {5, 5, {"1", "2", "3", "4", "5"}, ""},
        {6, 5, {"1", "3", "5", "6"}, "Every 2nd of 6 rows shown, with the first and the last."},
        {10, 4, {"1", "4", "7", "10"}, "Every 3rd of 10 rows shown, with the first and the last."},
        {11, 2, {"1", "11"}, "Every 10th of 11 rows shown, with the first and the last."},
        {1001, 200, {}, "Every 6th of 1001 rows shown, with the first and the last."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " rows, limit " << c.limit);
        const common::StepTable t = common::thinned(numbered(c.count), c.limit);
        EXPECT_EQ(t.columns, (std::vector<std::string>{"k", "x"}));
        EXPECT_EQ(t.note, c.note);
        EXPECT_LE(t.rows.size(), c.limit);
        if (c.count > 0) {
            EXPECT_EQ(t.rows.front()[0], "1");
            EXPECT_EQ(t.rows.back()[0], std::to_string(c.count));
        }
        if (!c.kept.empty()) {
            std::vector<std::string> ks;
            for (const auto& r : t.rows)
                ks.push_back(r[0]);
            EXPECT_EQ(ks, c.kept);
        }
    }
}

TEST(StepTableThinning, AMethodsNoteKeepsItsPlace) {
    common::StepTable t = numbered(3);
    t.note = "Simpson's rule.";
    EXPECT_EQ(common::thinned(t, 2).note,
              "Simpson's rule. Every 2nd of 3 rows shown, with the first and the last.");
}

TEST(StepsFile, ReadsBackAsWritten) {
    common::StepTable t{{"n", "value", "r\xC3\xA9sum\xC3\xA9"}, {}, "A note, with \xC3\xA9"};
    t.rows = {{"1", "0.5", ""}, {"2", "-1E-07", "caf\xC3\xA9"}};
    const std::string bytes = common::exchange::stepsBytes(t);
    EXPECT_EQ(bytes.substr(0, 17), "#A note, with \xE9\r\n"); // Latin-1, CR LF
    auto back = common::exchange::readSteps(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns, t.columns);
    EXPECT_EQ(back->rows, t.rows);
    EXPECT_EQ(back->note, t.note);
    // LF alone reads the same.
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    auto again = common::exchange::readSteps(lf);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rows, t.rows);
}

TEST(StepsFile, StaysSmallWhateverTheStepCount) {
    using namespace common::exchange;
    common::StepTable t{{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {}, std::string(999, 'n')};
    for (int i = 0; i < 100000; ++i)
        t.rows.push_back(std::vector<std::string>(9, std::string(500, i % 2 ? '7' : '\t')));
    const std::string bytes = stepsBytes(t);
    EXPECT_LE(bytes.size(), kMaxStepsBytes);
    auto back = readSteps(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns.size(), kMaxStepColumns);
    EXPECT_LE(back->rows.size(), kMaxStepRows);
    EXPECT_EQ(back->rows.back()[0], std::string(kMaxStepCellBytes, '7'));  // the last row, cut
    EXPECT_EQ(back->rows.front()[0], std::string(kMaxStepCellBytes, ' ')); // a TAB is a blank
    EXPECT_NE(back->note.find("Every"), std::string::npos);
}

TEST(StepsFile, RefusesWhatIsNoStepsFile) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no note line", "k\ta\r\n1\t2\r\n"},
        {"no columns", "#note\r\n"},
        {"a row too short", "#\r\nk\ta\r\n1\r\n"},
        {"a row too long", "#\r\nk\ta\r\n1\t2\t3\r\n"},
        {"too many columns", "#\r\n1\t2\t3\t4\t5\t6\t7\t8\t9\r\n"},
    };
    for (const auto& [label, bytes] : cases)
        EXPECT_FALSE(common::exchange::readSteps(bytes)) << label;
    EXPECT_TRUE(common::exchange::readSteps("#\r\nk\r\n")); // columns, no rows yet
}

} // namespace
