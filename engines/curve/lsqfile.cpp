#include "engines/curve/lsqfile.h"

#include <cmath>

#include "common/failure.h"
#include "common/numrules.h"
#include "platform/safefile.h"

namespace curve {

namespace {

// The front end writes at most 21 points; a larger count is still read, up to a limit that
// keeps a corrupt count from asking for gigabytes.
constexpr long kMaxPoints = 100000;
constexpr std::size_t kMaxBytes = 8u << 20;

std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines = common::exchange::splitLines(s);
    // Blank lines at the end are no data.
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
        lines.pop_back();
    return lines;
}

std::string shown(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 40))
        out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return s.size() > 40 ? out + "..." : out;
}

// The value of a line, or false when it is not a number in the Double range.
bool number(const std::string& line, double& v) {
    if (!num::isNumeric(line)) return false;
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
    if (content.size() > kMaxBytes) return refuse("The file is too large to be a list of points.");
    std::vector<std::string> lines = splitLines(content);
    if (lines.empty())
        return refuse("The file is empty: it should start with the number of points.");
    double count = 0;
    if (!number(lines[0], count) || count < 0 || count != std::floor(count))
        return refuse("Line 1 should be the number of points, a whole number, but it is \"" +
                      shown(lines[0]) + "\".");
    if (count > kMaxPoints)
        return refuse("Line 1 asks for " + num::doubleText(count) +
                      " points; at most 100000 can be fitted.");
    const long n = static_cast<long>(count);
    const std::size_t expected = static_cast<std::size_t>(2 * n + 2);
    if (lines.size() != expected)
        return refuse("The file should hold " + std::to_string(expected) + " lines for " +
                      std::to_string(n) + (n == 1 ? " point" : " points") + ", but it holds " +
                      std::to_string(lines.size()) + ".");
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
    const std::string& last = lines.back();
    if (!number(last, order) || order != std::floor(order) || order < 0 || order > 10)
        return refuse(
            "The last line should be the order, a whole number from 0 to 10, but it is \"" +
            shown(last) + "\".");
    in.order = static_cast<int>(order);
    return in;
}

FitInput readFitInput(const std::string& path) {
    using platform::files::Problem;
    platform::files::Read r = platform::files::readFile(path, kMaxBytes, true);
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
        in.error = "The file is too large to be a list of points.";
        break;
    default:
        in.error = "The file \"" + path + "\" could not be read.";
    }
    return in;
}

} // namespace curve
