#include "fit/lsqfile.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <thread>

#include "common/failure.h"
#include "common/numrules.h"
#include "platform/safefile.h"

namespace curve {

namespace {

// The front end writes at most 21 points; files of other origin may hold many more. A million
// points fit in memory and draw fast; a count beyond that is refused before anything is read.
constexpr long kMaxPoints = 1000000;
// Files of at least this many points are read in parts at once, at most this many.
constexpr long kPartPoints = 100000;
constexpr long kMaxParts = 4;
// A line is one number as typed in a box; no typed number is longer than this.
constexpr std::size_t kMaxLine = 1000;
// The start of the file that holds its count line.
constexpr std::size_t kCountPrefix = kMaxLine + 2;

// The most bytes a file of n points can hold: 2n + 2 lines, each at most kMaxLine characters
// and its CR LF. Reading stops there, so a corrupt file cannot ask for more memory than its own
// count allows.
std::size_t byteLimit(long n) {
    return static_cast<std::size_t>(2 * n + 2) * (kMaxLine + 2);
}

// The lines of the content, split as the exchange contract splits them (CR LF, LF or CR), as
// views: a million points would otherwise be two million strings. Blank lines at the end are no
// data.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // A line feed per line in the usual file: room for them at once, not by doubling.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A plain scan: find_first_of would search the two ends for every byte.
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end == bytes.size()) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

std::string tooLarge(long n) {
    return "The file is too large to be a list of " + std::to_string(n) +
           (n == 1 ? " point." : " points.");
}

std::string shown(std::string_view s) {
    std::string out;
    for (unsigned char c : s.substr(0, 40))
        out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return s.size() > 40 ? out + "..." : out;
}

// The value of a line, or false when it is not a number in the Double range.
bool number(std::string_view line, double& v) {
    if (line.size() > kMaxLine) return false;
    // strictValue makes the numeric test itself (a text that fails it throws too).
    try {
        v = num::strictValue(line);
    } catch (const common::RuntimeFailure&) {
        return false;
    }
    return std::isfinite(v);
}

} // namespace

FitInput parseFitInput(const std::string& content) {
    FitInput in;
    auto refuse = [&in](std::string msg) {
        in.error = std::move(msg);
        in.x.clear();
        in.y.clear();
        return in;
    };
    std::vector<std::string_view> lines = splitLines(content);
    auto countRefused = [&](std::string_view line) {
        return refuse("Line 1 should be the number of points, a whole number, but it is \"" +
                      shown(line) + "\".");
    };
    // Blank lines longer than any line of the format are a blank count line, not an empty file:
    // the reader, which looks at the file's start first, then says the same of a longer one.
    if (lines.empty())
        return content.size() > kCountPrefix
                   ? countRefused("")
                   : refuse("The file is empty: it should start with the number of points.");
    double count = 0;
    if (!number(lines[0], count) || count < 0 || count != std::floor(count))
        return countRefused(lines[0]);
    if (count > kMaxPoints)
        return refuse("Line 1 asks for " + num::doubleText(count) +
                      " points; at most 1000000 can be fitted.");
    const long n = static_cast<long>(count);
    if (content.size() > byteLimit(n)) return refuse(tooLarge(n));
    const std::size_t expected = static_cast<std::size_t>(2 * n + 2);
    if (lines.size() != expected)
        return refuse("The file should hold " + std::to_string(expected) + " lines for " +
                      std::to_string(n) + (n == 1 ? " point" : " points") + ", but it holds " +
                      std::to_string(lines.size()) + ".");
    in.x.resize(static_cast<std::size_t>(n));
    in.y.resize(static_cast<std::size_t>(n));
    // A large file's numbers are read in a few parts at once: each line is a number of its own,
    // and the line named is the first in the file that is none, whichever part finds it.
    const long parts =
        n >= kPartPoints ? std::clamp<long>(std::thread::hardware_concurrency(), 1, kMaxParts) : 1;
    const std::size_t none = expected;
    std::vector<std::size_t> firstBad(static_cast<std::size_t>(parts), none);
    auto readPart = [&](long part) {
        const long from = n * part / parts, to = n * (part + 1) / parts;
        for (long i = from; i < to; ++i) {
            const std::size_t lx = static_cast<std::size_t>(2 * i + 1), ly = lx + 1;
            const auto at = static_cast<std::size_t>(i);
            if (!number(lines[lx], in.x[at]) || !number(lines[ly], in.y[at])) {
                firstBad[static_cast<std::size_t>(part)] = number(lines[lx], in.x[at]) ? ly : lx;
                return;
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (long part = 1; part < parts; ++part)
            others.emplace_back(readPart, part);
        readPart(0);
    }
    const std::size_t bad = *std::min_element(firstBad.begin(), firstBad.end());
    if (bad != none) {
        const std::string point = std::to_string((bad + 1) / 2);
        return refuse("Line " + std::to_string(bad + 1) + (bad % 2 == 1 ? " (x" : " (y") + point +
                      ") is not a number: \"" + shown(lines[bad]) + "\".");
    }
    double order = 0;
    const std::string_view last = lines.back();
    if (!number(last, order) || order != std::floor(order) || order < 0 || order > 10)
        return refuse(
            "The last line should be the order, a whole number from 0 to 10, but it is \"" +
            shown(last) + "\".");
    in.order = static_cast<int>(order);
    return in;
}

FitInput readFitInput(const std::string& path) {
    using platform::files::Problem;
    // The count line first: it sets how much the rest may hold. A count that does not read
    // leaves the smallest limit, and the parse of what was read says what is wrong.
    platform::files::Read r = platform::files::readFile(path, kCountPrefix + 1, false);
    long n = 0;
    if (r.problem == Problem::None) {
        const std::vector<std::string_view> first = splitLines(r.bytes);
        double count = 0;
        if (first.empty() || !number(first[0], count) || count < 0 || count != std::floor(count) ||
            count > kMaxPoints)
            return parseFitInput(r.bytes);
        n = static_cast<long>(count);
        r = platform::files::readFile(path, byteLimit(n), true);
    }
    FitInput in;
    switch (r.problem) {
    case Problem::None:
        return parseFitInput(r.bytes);
    case Problem::Missing:
    case Problem::NoFolder:
        in.error = "There is no file \"" + path + "\" here to read the points from.";
        break;
    case Problem::NotRegular:
        in.error =
            "\"" + path + "\" is a link, FIFO or device, not a list of points; it is not read.";
        break;
    case Problem::TooLarge:
        in.error = tooLarge(n);
        break;
    default:
        in.error = "The file \"" + path + "\" could not be read.";
    }
    return in;
}

} // namespace curve
