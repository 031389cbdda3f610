#include "engines/curve/lsqfile.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "common/failure.h"
#include "common/numrules.h"

namespace curve {

namespace {

// The front end writes at most 21 points; files of other origin may hold many more. A million
// points fit in memory and draw fast; a count beyond that is refused before anything is read.
constexpr long kMaxPoints = 1000000;
// A line is one number as typed in a box; no typed number is longer than this.
constexpr std::size_t kMaxLine = 1000;

// The most bytes a file of n points can hold: 2n + 2 lines, each at most kMaxLine characters
// and its CR LF. Reading stops there, so a corrupt file cannot ask for more memory than its own
// count allows.
std::size_t byteLimit(long n) {
    return static_cast<std::size_t>(2 * n + 2) * (kMaxLine + 2);
}

// The lines of the content, without their CR LF (or bare LF); blank lines at the end are no data.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t e = s.find('\n', pos);
        std::string_view l = s.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        if (e == std::string::npos) break;
        pos = e + 1;
    }
    while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos)
        lines.pop_back();
    return lines;
}

std::string shown(std::string_view s) {
    std::string out;
    for (unsigned char c : s.substr(0, 40))
        out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return s.size() > 40 ? out + "..." : out;
}

// The value of a line, or false when it is not a number in the Double range.
bool number(std::string_view line, double& v) {
    if (line.size() > kMaxLine || !num::isNumeric(line)) return false;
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
    if (lines.empty())
        return refuse("The file is empty: it should start with the number of points.");
    double count = 0;
    if (!number(lines[0], count) || count < 0 || count != std::floor(count))
        return refuse("Line 1 should be the number of points, a whole number, but it is \"" +
                      shown(lines[0]) + "\".");
    if (count > kMaxPoints)
        return refuse("Line 1 asks for " + num::doubleText(count) +
                      " points; at most 1000000 can be fitted.");
    const long n = static_cast<long>(count);
    if (content.size() > byteLimit(n))
        return refuse("The file is too large to be a list of " + std::to_string(n) +
                      (n == 1 ? " point." : " points."));
    const std::size_t expected = static_cast<std::size_t>(2 * n + 2);
    if (lines.size() != expected)
        return refuse("The file should hold " + std::to_string(expected) + " lines for " +
                      std::to_string(n) + (n == 1 ? " point" : " points") + ", but it holds " +
                      std::to_string(lines.size()) + ".");
    in.x.reserve(static_cast<std::size_t>(n));
    in.y.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        double xv = 0, yv = 0;
        const std::size_t lx = static_cast<std::size_t>(2 * i + 1), ly = lx + 1;
        if (!number(lines[lx], xv))
            return refuse("Line " + std::to_string(lx + 1) + " (x" + std::to_string(i + 1) +
                          ") is not a number: \"" + shown(lines[lx]) + "\".");
        if (!number(lines[ly], yv))
            return refuse("Line " + std::to_string(ly + 1) + " (y" + std::to_string(i + 1) +
                          ") is not a number: \"" + shown(lines[ly]) + "\".");
        in.x.push_back(xv);
        in.y.push_back(yv);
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
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        FitInput in;
        in.error = "There is no file \"" + path + "\" here to read the points from.";
        return in;
    }
    // The count line first: it sets how much the rest may hold.
    std::string content;
    std::size_t limit = kMaxLine + 2;
    bool counted = false;
    char buf[65536];
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        content.append(buf, static_cast<std::size_t>(f.gcount()));
        if (!counted && content.find('\n') != std::string::npos) {
            counted = true;
            double count = 0;
            const std::string_view first = std::string_view(content).substr(0, content.find('\n'));
            if (number(first.ends_with('\r') ? first.substr(0, first.size() - 1) : first, count) &&
                count >= 0 && count <= kMaxPoints)
                limit = byteLimit(static_cast<long>(count));
        }
        if (content.size() > limit) break;
    }
    if (f.bad()) {
        FitInput in;
        in.error = "The file \"" + path + "\" could not be read.";
        return in;
    }
    return parseFitInput(content);
}

} // namespace curve
