#include "common/numrules.h"
#include "expr/tests/engine_runner.h"
#include "roots/bisection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

namespace {

using enginetest::crlf;
using enginetest::field;
using enginetest::Folder;

const std::string engine = BISECT_PATH;

std::string answerFor(const std::string& file) {
    Folder folder;
    folder.write("BISEC.txt", file);
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(folder.entries(), 2u) << "only the exchange file and the result stay";
    return field(folder.read("BISECres.txt"));
}

// Distance in units in the last place between two Doubles of the same sign.
long long ulps(double a, double b) {
    long long n = 0;
    while (a != b && n < 1000) {
        a = std::nextafter(a, b);
        ++n;
    }
    return n;
}

// Roots that both the halving and the engine's answer must find to within four units in the
// last place.
struct RootCase {
    const char* text;
    std::vector<double> constants;
    double left, right;
    double reference; // the root to 17 digits
};

const RootCase roots[] = {
    {"x^2-a", {2}, 1, 2, 1.4142135623730951},
    {"cos(x)-x", {}, 0, 1, 0.73908513321516067},
    {"x^3-2x-5", {}, 2, 3, 2.0945514815423265},
    {"x^3-2x-5", {}, 3, 2, 2.0945514815423265}, // brackets reversed
    {"x^3-2x-5", {}, -100, 100, 2.0945514815423265},
    {"x-c", {-1e300}, -1e308, 1e308, -1e300},
};

expr::Program program(const std::string& text, std::vector<double> constants = {}) {
    expr::CompileResult c = expr::compile(text, expr::RemovalOrder::Bisection, constants);
    EXPECT_TRUE(c.ok) << text;
    return std::move(c.program);
}

TEST(Bisection, RootsWithinFourUlps) {
    for (const RootCase& c : roots) {
        bisect::Outcome o = bisect::bisect(program(c.text, c.constants), c.left, c.right);
        EXPECT_EQ(o.kind, bisect::Outcome::Root) << c.text;
        EXPECT_TRUE(o.converged) << c.text;
        EXPECT_LE(ulps(o.root, c.reference), 4) << c.text << " gave " << o.root;
    }
}

TEST(Bisection, StopsWhenTheBracketCannotShrink) {
    bisect::Outcome o = bisect::bisect(program("x^2-2"), 1, 2);
    EXPECT_EQ(o.iterations, 52); // [1, 2] holds 2^52 Doubles
    bisect::Outcome exact = bisect::bisect(program("x-1"), 0, 4);
    EXPECT_EQ(exact.root, 1);
    EXPECT_EQ(exact.froot, 0);
    EXPECT_EQ(exact.iterations, 2);
}

TEST(BisectEngine, RootTextShowsARootWithinFourUlps) {
    for (const RootCase& c : roots) {
        std::vector<std::string> lines{c.text};
        for (double v : c.constants)
            lines.push_back(num::doubleText(v));
        lines.push_back(num::doubleText(c.left));
        lines.push_back(num::doubleText(c.right));
        const std::string label =
            std::string(c.text) + " on " + lines[lines.size() - 2] + ", " + lines.back();
        std::string file;
        for (const std::string& l : lines)
            file += l + "\r\n";
        std::string text = answerFor(file);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            text, m, std::regex(R"(Root = (\S+) \(f\(root\) = \S+, \d+ iterations\))")))
            << label << ": " << text;
        bool near = false;
        double r = c.reference;
        for (int i = 0; i < 4; ++i)
            r = std::nextafter(r, -INFINITY);
        for (int i = 0; i <= 8; ++i, r = std::nextafter(r, INFINITY))
            near = near || m[1] == num::doubleText(r);
        EXPECT_TRUE(near) << label << ": " << text;
    }
}

TEST(BisectEngine, Answers) {
    struct Case {
        const char* label;
        std::string file;
        std::string answer;
    } cases[] = {
        {"the example", crlf({"x^2-a", "2", "1", "2"}),
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"LF line ends", "x^2-a\n2\n1\n2\n",
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"CR line ends", "x^2-a\r2\r1\r2\r",
         "Root = 1.4142135623731 (f(root) = 4.4E-16, 52 iterations)"},
        {"root at a bracket", crlf({"x-1", "1", "3"}), "Root = 1 (f(root) = 0, 0 iterations)"},
        {"root met exactly", crlf({"x-1", "0", "4"}), "Root = 1 (f(root) = 0, 2 iterations)"},
        {"one step", crlf({"x-1", "0", "2"}), "Root = 1 (f(root) = 0, 1 iteration)"},
        {"blanks around values", crlf({"x-1", "  0 ", " 2"}),
         "Root = 1 (f(root) = 0, 1 iteration)"},
        {"a step limit that leaves the bracket shrinkable", crlf({"x-c", "1E-300", "0", "1E308"}),
         "Root = 0 (f(root) = -1E-300, 1100 iterations, the bracket could still shrink)"},
        // Halving from 1E308 cannot reach 1E-300 in the step limit; |f| there grows instead of
        // shrinking with the bracket, so the last end is no root.
        {"a pole the step limit leaves inside the bracket",
         crlf({"1/(x-a)", "1E-300", "-1E308", "1E308"}),
         "f(x) changes sign between x = 0 and x = 1.47243036580457E-23 without passing through "
         "zero (a pole or a jump): f = -1E+300 and 6.8E+22 there, 1100 iterations, the bracket "
         "could still shrink"},
        {"a jump the step limit leaves inside the bracket",
         crlf({"(x-a)/mod(x-b)", "1E-300", "1E-300", "-1E308", "1E308"}),
         "After 1100 iterations the bracket did not close on a root: f(x) changes sign between "
         "x = 0 and x = 1.47243036580457E-23, where f = -1 and 1"},
        {"no file line", "", "BISEC.txt is empty"},
        {"empty expression", crlf({"", "1", "2"}),
         "The function f(x) (line 1 of BISEC.txt) is empty"},
        {"empty bracket", crlf({"x", "", "2"}), "The left bracketing value (line 2) is empty"},
        {"bracket not a number", crlf({"x", "1", "two"}),
         "The right bracketing value (line 3) is not a number: two"},
        {"bracket beyond Double", crlf({"x", "1E999", "2"}),
         "The left bracketing value (line 2) is too large for a Double: 1E999"},
        {"quote echoed safely", crlf({"x", "1", "\"2\""}),
         "The right bracketing value (line 3) is not a number: '2'"},
        {"missing bracket", crlf({"x", "1"}),
         "BISEC.txt ends before the right bracketing value (line 3)"},
        {"constant not a number", crlf({"x-a", "abc", "1", "2"}),
         "The value of 'a' (line 2) is not a number: abc"},
        {"constant missing", "x-a", "BISEC.txt ends before the value of 'a' (line 2)"},
        {"parse error", crlf({"x+", "1", "2"}),
         "Error in f(x) = x+ at position 3: expected x, a digit, a constant, a function or '(', "
         "found the end"},
        {"no sign change", crlf({"x^2+1", "-1", "1"}),
         "No sign change between the brackets: f(-1) = 2 and f(1) = 2 have the same sign"},
        {"undefined at the left bracket", crlf({"ln(x)", "0", "2"}),
         "f(x) is undefined at the left bracket 0: ln of a number that is not positive"},
        {"undefined at the right bracket", crlf({"1/(x-2)", "0", "2"}),
         "f(x) is undefined at the right bracket 2: division by zero"},
        {"division by zero inside", crlf({"1/x", "-1", "1"}),
         "f(x) is undefined at x = 0 inside the bracket: division by zero"},
        {"ln of a negative inside", crlf({"ln(x^2)-x", "-2", "2"}),
         "f(x) is undefined at x = 0 inside the bracket: ln of a number that is not positive"},
        {"pole", crlf({"tan(x)", "1", "2"}),
         "f(x) changes sign at x = 1.5707963267949 without passing through zero (a pole or a "
         "jump): f = 1.6E+16 and -6.2E+15 on either side"},
        // Values that overflow before the bracket reaches adjacent Doubles: still the pole.
        {"pole where f overflows", crlf({"1/x", "-1", "2"}),
         "f(x) changes sign at x = -5.562684646268E-309 without passing through zero (a pole or "
         "a jump): f = -4.5E+307 and 9E+307 on either side"},
        {"pole of an odd power", crlf({"1/x^3", "-1", "2"}),
         "f(x) changes sign at x = -1.1161986242991E-103 without passing through zero (a pole or "
         "a jump): f = -1.1E+307 and 9E+307 on either side"},
        {"pole met exactly after the values grew", crlf({"1/(x-c)", "0.25", "-1", "1"}),
         "f(x) changes sign at x = 0.25 without passing through zero (a pole or a jump): f = -4 "
         "and 4 on either side"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerFor(c.file), c.answer) << c.label;
}

TEST(BisectEngine, WritesAReasonWhenTheFileIsMissing) {
    Folder folder;
    EXPECT_EQ(folder.run(engine), 0);
    EXPECT_EQ(field(folder.read("BISECres.txt")),
              "Cannot read BISEC.txt: No such file or directory");
    EXPECT_EQ(folder.entries(), 1u);
}

// What stands in place of the files is never read through, written through nor blocked on: the
// engine copies no text of a file that is not its exchange file, and writes no answer over a
// link (it ends with status 1; the front end then says the engine ended without an answer).
TEST(BisectEngine, NeverReadsOrWritesThroughLinksOrFifos) {
    struct Row {
        const char* what;
        const char* answer; // nullptr: no answer written
        bool linkInput, fifoInput, linkResult;
    } rows[] = {
        {"a link as the exchange file",
         "BISEC.txt is a link, FIFO or device, not an exchange file; it is not read", true, false,
         false},
        {"a FIFO as the exchange file",
         "BISEC.txt is a link, FIFO or device, not an exchange file; it is not read", false, true,
         false},
        {"a link as the result file", nullptr, false, false, true},
    };
    for (const Row& r : rows) {
        Folder folder;
        folder.write("secret.txt", crlf({"x-1", "0", "2"}));
        const auto input = folder.path() / "BISEC.txt";
        if (r.linkInput) {
            std::filesystem::create_symlink("secret.txt", input);
        } else if (r.fifoInput) {
            ASSERT_EQ(::mkfifo(input.c_str(), 0644), 0);
        } else {
            folder.write("BISEC.txt", crlf({"x-1", "0", "2"}));
        }
        if (r.linkResult)
            std::filesystem::create_symlink("secret.txt", folder.path() / "BISECres.txt");
        EXPECT_EQ(folder.run(engine), r.answer ? 0 : 1) << r.what;
        EXPECT_EQ(std::filesystem::is_symlink(folder.path() / "BISECres.txt"), !r.answer) << r.what;
        if (r.answer) {
            EXPECT_EQ(field(folder.read("BISECres.txt")), r.answer) << r.what;
        }
        EXPECT_EQ(folder.read("secret.txt"), crlf({"x-1", "0", "2"})) << r.what;
    }
}

TEST(BisectEngine, SurvivesArbitraryBytes) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>((i * 7919) % 256));
    Folder folder;
    folder.write("BISEC.txt", bytes);
    EXPECT_EQ(folder.run(engine), 0);
    std::string result = field(folder.read("BISECres.txt"));
    EXPECT_EQ(result.rfind("not one quoted field", 0), std::string::npos) << result;
}

} // namespace
