#include "expr/exchange.h"

#include "common/exchange.h"
#include "common/failure.h"
#include "common/numrules.h"
#include "platform/safefile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace expr {

Lines readLines(const std::string& path) {
    using platform::files::Problem;
    Lines out;
    platform::files::Read r =
        platform::files::readFile(path, common::exchange::kMaxExchangeBytes, true);
    switch (r.problem) {
    case Problem::None:
        out.lines = splitLines(r.bytes);
        out.ok = true;
        break;
    // Never read through: what a link leads to is not an exchange file, and its text must not
    // turn up in an answer.
    case Problem::NotRegular:
        out.error = path + " is a link, FIFO or device, not an exchange file; it is not read";
        break;
    case Problem::TooLarge:
        out.error = path + " is too large to be an exchange file";
        break;
    case Problem::Folder:
        out.error = "Cannot read " + path + ": " + std::strerror(EISDIR);
        break;
    default:
        out.error = "Cannot read " + path + ": " + std::strerror(r.error ? r.error : EIO);
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    return common::exchange::splitLines(bytes);
}

std::string shown(std::string_view text) {
    constexpr std::size_t limit = 40;
    std::string out;
    for (char c : text.substr(0, limit)) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"')
            out.push_back('\'');
        else if (u < 32 || u == 127)
            out.push_back('?');
        else
            out.push_back(c);
    }
    if (text.size() > limit) out += "...";
    return out;
}

namespace {

// The value of a line that must be a number, or why it is not.
bool lineValue(const std::string& line, double& value, std::string& why) {
    // The exchange files hold plain numbers: pi is the windows' own reading.
    const num::Typed t = num::readTyped(line, false);
    const std::size_t first = line.find_first_not_of(" \t");
    switch (t.kind) {
    case num::Typed::Empty:
        why = "is empty";
        return false;
    case num::Typed::NotNumber:
        why = "is not a number: " + shown(line.substr(first));
        return false;
    case num::Typed::Beyond:
        why = "is too large for a Double: " + shown(line.substr(first));
        return false;
    case num::Typed::Number:
        break;
    }
    value = t.value;
    return true;
}

} // namespace

FunctionInput readFunction(const std::vector<std::string>& lines, RemovalOrder order,
                           const std::string& fileName) {
    FunctionInput in;
    if (lines.empty()) {
        in.error = fileName + " is empty";
        return in;
    }
    std::string text = normalize(lines[0]);
    if (text.empty()) {
        in.error = "The function f(x) (line 1 of " + fileName + ") is empty";
        return in;
    }
    Reduction reduction = reduce(text, order);
    std::string names = constantChars(reduction.text);
    std::vector<double> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t index = i + 1;
        std::string what = "The value of '" + shown(std::string(1, names[i])) + "' (line " +
                           std::to_string(index + 1) + ")";
        if (index >= lines.size()) {
            in.error = fileName + " ends before the value of '" + shown(std::string(1, names[i])) +
                       "' (line " + std::to_string(index + 1) + ")";
            return in;
        }
        double value = 0;
        std::string why;
        if (!lineValue(lines[index], value, why)) {
            in.error = what + " " + why;
            return in;
        }
        values.push_back(value);
    }
    CompileResult compiled = compile(text, order, values);
    if (!compiled.ok) {
        in.error = "Error in f(x) = " + shown(text) + " at " + describe(compiled.error);
        return in;
    }
    in.ok = true;
    in.program = std::move(compiled.program);
    in.next = names.size() + 1;
    return in;
}

NumberLine readNumber(const std::vector<std::string>& lines, std::size_t index,
                      const std::string& what, const std::string& fileName) {
    NumberLine out;
    std::string where = " (line " + std::to_string(index + 1) + ")";
    if (index >= lines.size()) {
        std::string lowered = what;
        if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') lowered[0] += 'a' - 'A';
        out.error = fileName + " ends before " + lowered + where;
        return out;
    }
    std::string why;
    if (!lineValue(lines[index], out.value, why)) {
        out.error = what + where + " " + why;
        return out;
    }
    out.ok = true;
    return out;
}

bool writeResult(const std::string& path, std::string_view text) {
    return platform::files::writeFile(path, common::exchange::resultBytes(text)).ok();
}

bool writeSteps(const std::string& path, const common::StepTable& steps) {
    return platform::files::writeFile(path, common::exchange::stepsBytes(steps)).ok();
}

int answerInto(const std::string& resultPath, const std::string& engine, std::string (*answer)()) {
    std::string text;
    try {
        text = answer();
    } catch (const std::exception& e) {
        text = engine + " failed: " + e.what();
    }
    return writeResult(resultPath, text) ? 0 : 1;
}

} // namespace expr
