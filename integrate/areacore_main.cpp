// The Simpson engine: reads its exchange file in the current directory, writes the answer to
// its result file as one quoted field. Every failure is an answer too, so the front end always
// has something to show.
#include "common/exchange.h"
#include "common/numrules.h"
#include "expr/exchange.h"
#include "integrate/simpson.h"

#include <cmath>
#include <string>

namespace {

const std::string inputName(common::exchange::kSimpson.exchange);
const std::string resultName(common::exchange::kSimpson.result);

// Counts beyond this would run for minutes; memory stays flat whatever the count.
constexpr double maxIntervals = 1e9;

std::string answer() {
    using num::doubleText;
    expr::Lines file = expr::readLines(inputName);
    if (!file.ok) return file.error;
    expr::FunctionInput f = expr::readFunction(file.lines, expr::RemovalOrder::Simpson, inputName);
    if (!f.ok) return f.error;
    expr::NumberLine lower = expr::readNumber(file.lines, f.next, "The lower limit", inputName);
    if (!lower.ok) return lower.error;
    expr::NumberLine upper = expr::readNumber(file.lines, f.next + 1, "The upper limit", inputName);
    if (!upper.ok) return upper.error;
    std::size_t countLine = f.next + 2;
    std::string what = "The number of intervals (line " + std::to_string(countLine + 1) + ")";
    if (countLine < file.lines.size() && !num::isNumeric(file.lines[countLine]) &&
        file.lines[countLine].find_first_not_of(' ') != std::string::npos)
        return what + " is not a positive whole number: " + expr::shown(file.lines[countLine]);
    expr::NumberLine count =
        expr::readNumber(file.lines, countLine, "The number of intervals", inputName);
    if (!count.ok) return count.error;
    double n = count.value;
    if (n <= 0 || std::floor(n) != n)
        return what + " is not a positive whole number: " + doubleText(n);
    if (n > maxIntervals) return what + " is larger than " + doubleText(maxIntervals);
    if (std::fmod(n, 2) != 0)
        return what + " is odd: " + doubleText(n) +
               "; Simpson's 1/3 rule needs an even number of intervals";
    if (!std::isfinite(upper.value - lower.value))
        return "The limits " + doubleText(lower.value) + " and " + doubleText(upper.value) +
               " are too far apart for Double arithmetic";

    simpson::Outcome o =
        simpson::integrate(f.program, lower.value, upper.value, static_cast<long long>(n));
    switch (o.kind) {
    case simpson::Outcome::Undefined:
        return "f(x) is undefined at x = " + doubleText(o.faultX) +
               " between the limits: " + expr::faultText(o.fault);
    case simpson::Outcome::Overflow:
        return "The integral is beyond the Double range";
    case simpson::Outcome::Unbounded:
        return "f(x) grows without bound near x = " + doubleText(o.faultX) +
               " between the limits: the integral may not exist";
    case simpson::Outcome::Value:
        break;
    }
    std::string text = "Integral = " + doubleText(o.integral) + " (n = " + doubleText(n) +
                       ", estimated error " + expr::roughText(o.estimate);
    if (o.wild) text += ", but the samples vary so wildly that the estimate means little";
    text += ")";
    if (o.lowerIsLimit)
        text += " (f at " + doubleText(lower.value) + " taken as its limit " +
                doubleText(o.lowerLimit) + ")";
    if (o.upperIsLimit)
        text += " (f at " + doubleText(upper.value) + " taken as its limit " +
                doubleText(o.upperLimit) + ")";
    return text;
}

} // namespace

int main() {
    return expr::answerInto(resultName, "The Simpson engine", &answer);
}
