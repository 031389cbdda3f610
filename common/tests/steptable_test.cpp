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

TEST(StepTableThinning, KeepsTheFirstAndLastFiftyAndEveryKthBetween) {
    struct Case {
        std::size_t count;
        std::size_t k;    // the stride between the edges; 0 for a table kept whole
        std::size_t kept; // rows kept
    };
    const Case cases[] = {{0, 0, 0},       {5, 0, 5},       {200, 0, 200},      {201, 3, 134},
                          {1001, 19, 148}, {1100, 20, 150}, {100000, 1998, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " rows");
        const common::StepTable t = common::thinned(numbered(c.count));
        EXPECT_EQ(t.columns, (std::vector<std::string>{"k", "x"}));
        ASSERT_EQ(t.rows.size(), c.kept);
        EXPECT_LE(t.rows.size(), common::kThinnedPast);
        if (c.k == 0) {
            EXPECT_EQ(t.note, "");
            continue;
        }
        EXPECT_EQ(t.note, "The table shows the first and last 50 steps and one step in " +
                              std::to_string(c.k) + " between (" + std::to_string(c.kept) + " of " +
                              std::to_string(c.count) + " rows).");
        // The first and last fifty, and between them rows 51, 51 + k, 51 + 2k, ...
        std::vector<std::string> want;
        for (std::size_t i = 0; i < c.count; ++i)
            if (i < 50 || i >= c.count - 50 || (i - 50) % c.k == 0)
                want.push_back(std::to_string(i + 1));
        std::vector<std::string> ks;
        for (const auto& r : t.rows)
            ks.push_back(r[0]);
        EXPECT_EQ(ks, want);
        EXPECT_EQ(t.rows.front()[0], "1");
        EXPECT_EQ(t.rows.back()[0], std::to_string(c.count));
    }
}

TEST(StepTableThinning, AMethodsNoteKeepsItsPlace) {
    common::StepTable t = numbered(300);
    t.note = "Simpson's rule.";
    EXPECT_EQ(common::thinned(t).note,
              "Simpson's rule. The table shows the first and last 50 steps and one step in 4 "
              "between (150 of 300 rows).");
}

// The engines' files and the Working window thin by the same rule: a file's rows are shown as
// they are, with the file's note.
TEST(StepTableThinning, AThinnedTableIsNotThinnedAgain) {
    const common::StepTable once = common::thinned(numbered(1100));
    const common::StepTable twice = common::thinned(once);
    EXPECT_EQ(twice.rows, once.rows);
    EXPECT_EQ(twice.note, once.note);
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
    EXPECT_NE(back->note.find("one step in"), std::string::npos);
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
