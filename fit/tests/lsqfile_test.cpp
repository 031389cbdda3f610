// The exchange file as the front end writes it is read; anything else gives a plain message.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

#include "fit/lsqfile.h"

namespace {

TEST(FitFile, ReadsTheFrontEndsLayout) {
    curve::FitInput in = curve::parseFitInput("3\r\n1\r\n2\r\n0.50\r\n1e2\r\n-3\r\n5D-1\r\n2\r\n");
    ASSERT_TRUE(in.ok()) << in.error;
    EXPECT_EQ(in.x, (std::vector<double>{1, 0.5, -3}));
    EXPECT_EQ(in.y, (std::vector<double>{2, 100, 0.5}));
    EXPECT_EQ(in.order, 2);
    // Bare line feeds and trailing blank lines are accepted too.
    EXPECT_TRUE(curve::parseFitInput("1\n4\n5\n0\n\n\n").ok());
    // And lines ending in CR alone.
    curve::FitInput cr = curve::parseFitInput("2\r1\r2\r3\r4\r1\r");
    ASSERT_TRUE(cr.ok()) << cr.error;
    EXPECT_EQ(cr.x, (std::vector<double>{1, 3}));
}

// Files from elsewhere than the front end can be large: far beyond the old limit of 10^5 points
// and 8 MB, read from disk as the program reads it.
TEST(FitFile, ReadsALargeFile) {
    const long n = 300000;
    std::string content = std::to_string(n) + "\r\n";
    for (long i = 0; i < n; ++i)
        content += std::to_string(i) + ".123456789012\r\n-" + std::to_string(i % 977) +
                   ".5000000000001\r\n";
    content += "3\r\n";
    ASSERT_GT(content.size(), 8u << 20);
    const std::string path = ::testing::TempDir() + "large-lsqpoly.txt";
    std::ofstream(path, std::ios::binary) << content;
    curve::FitInput in = curve::readFitInput(path);
    std::remove(path.c_str());
    ASSERT_TRUE(in.ok()) << in.error;
    ASSERT_EQ(in.x.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(in.x.back(), 299999.123456789012);
    EXPECT_EQ(in.y[978], -1.5000000000001);
    EXPECT_EQ(in.order, 3);
}

TEST(FitFile, MalformedContentGivesAMessage) {
    struct Case {
        const char* label;
        std::string content;
        std::string error;
    } cases[] = {
        {"empty", "", "The file is empty: it should start with the number of points."},
        {"count a word", "five\r\n",
         "Line 1 should be the number of points, a whole number, but it is \"five\"."},
        {"count negative", "-2\r\n1\r\n",
         "Line 1 should be the number of points, a whole number, but it is \"-2\"."},
        {"count a fraction", "1.5\r\n",
         "Line 1 should be the number of points, a whole number, but it is \"1.5\"."},
        {"count enormous", "1e300\r\n",
         "Line 1 asks for 1E+300 points; at most 1000000 can be fitted."},
        {"count beyond Double", "1e999\r\n",
         "Line 1 should be the number of points, a whole number, but it is \"1e999\"."},
        {"too few lines", "2\r\n1\r\n2\r\n3\r\n",
         "The file should hold 6 lines for 2 points, but it holds 4."},
        {"too many lines", "1\r\n1\r\n2\r\n3\r\n4\r\n",
         "The file should hold 4 lines for 1 point, but it holds 5."},
        {"x not a number", "1\r\n1/2\r\n2\r\n1\r\n", "Line 2 (x1) is not a number: \"1/2\"."},
        {"y empty", "2\r\n1\r\n2\r\n3\r\n\r\n1\r\n", "Line 5 (y2) is not a number: \"\"."},
        {"order a fraction", "1\r\n1\r\n2\r\n2.5\r\n",
         "The last line should be the order, a whole number from 0 to 10, but it is \"2.5\"."},
        {"order 11", "1\r\n1\r\n2\r\n11\r\n",
         "The last line should be the order, a whole number from 0 to 10, but it is \"11\"."},
        {"binary bytes shown safely", std::string("1\r\n\x01\xff\0z\r\n2\r\n1\r\n", 14),
         "Line 2 (x1) is not a number: \"???z\"."},
        {"blank lines only", "\r\n\n\r",
         "The file is empty: it should start with the number of points."},
        // Longer than the start the reader looks at first: a blank count line, read or parsed.
        {"blank lines, then text", std::string(1500, '\n') + "x",
         "Line 1 should be the number of points, a whole number, but it is \"\"."},
        {"blank lines past a line's length", std::string(1500, '\r'),
         "Line 1 should be the number of points, a whole number, but it is \"\"."},
    };
    const std::string path = ::testing::TempDir() + "malformed-lsqpoly.txt";
    for (const auto& c : cases) {
        curve::FitInput in = curve::parseFitInput(c.content);
        EXPECT_EQ(in.error, c.error) << c.label;
        EXPECT_TRUE(in.x.empty()) << c.label;
        // The reader answers the same from the file.
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(curve::readFitInput(path).error, c.error) << c.label << " (read)";
    }
    std::remove(path.c_str());
    // The byte limit follows the count: 2n + 2 lines of at most a thousand characters.
    EXPECT_EQ(curve::parseFitInput("1\r\n1\r\n2\r\n1\r\n" + std::string(5000, '\n')).error,
              "The file is too large to be a list of 1 point.");
    EXPECT_EQ(curve::parseFitInput("1000001\r\n").error,
              "Line 1 asks for 1000001 points; at most 1000000 can be fitted.");
    std::string longLine(100000, '7');
    EXPECT_FALSE(curve::parseFitInput("1\r\n" + longLine + "x\r\n1\r\n1\r\n").ok());
    EXPECT_FALSE(curve::readFitInput("/nonexistent/lsqpoly.txt").ok());
    EXPECT_FALSE(curve::readFitInput("/").ok()); // a folder, not a file
}

} // namespace
