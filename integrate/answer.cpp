#include "integrate/answer.h"

#include "common/numrules.h"
#include "expr/exchange.h"

#include <cctype>
#include <cmath>

namespace integrate {

using num::doubleText;

namespace {
std::string need(Rule rule) {
    return rule == Rule::Simpson13 ? "needs an even n" : "needs n a multiple of 3";
}
} // namespace

std::string trustWarning(const Outcome& o, Rule rule) {
    if (o.kind != Outcome::Value || o.trusted || std::isnan(o.estimate)) return "";
    if (o.tooFew)
        return "The estimate cannot be trusted at this n: too few intervals to check it against "
               "n/2 and n/4. Try a larger n.";
    return "The estimate cannot be trusted at this n: the rule's error does not fall as h^" +
           std::to_string(ruleOrder(rule)) + " between n, n/2 and n/4. Try a larger n.";
}

std::string resultText(const Outcome& o, Rule rule, long long n) {
    switch (o.kind) {
    case Outcome::Undefined:
        return "f(x) is undefined at x = " + doubleText(o.faultX) + " (" +
               expr::faultText(o.fault) + "), between the limits: the integral cannot be taken.";
    case Outcome::NoLimit:
        return "f(x) is undefined at the end x = " + doubleText(o.faultX) + " (" +
               expr::faultText(o.fault) +
               ") and its values do not settle to a finite limit there: the integral may not "
               "exist, and this rule cannot compute it.";
    case Outcome::Overflow:
        return "The integral is beyond the Double range.";
    case Outcome::Unbounded:
        return "f(x) grows without bound near x = " + doubleText(o.faultX) +
               ", between the limits: the integral may not exist, and this rule cannot compute "
               "it.";
    case Outcome::Value:
        break;
    }
    std::string text = "Integral = " + doubleText(o.integral) + " (n = " + std::to_string(n);
    if (std::isnan(o.estimate))
        text += ", too few intervals for an error estimate)";
    else
        text += ", estimated error " + expr::roughText(o.estimate) + ")";
    if (std::string w = trustWarning(o, rule); !w.empty()) text += "\n" + w;

    std::string limits;
    for (const EndLimit* l : {&o.lower, &o.upper}) {
        if (!l->taken) continue;
        const bool first = limits.empty();
        limits += first ? "(f at " : ", at ";
        limits += doubleText(l->x) + (first ? " taken as its limit " : " as its limit ") +
                  doubleText(l->value);
    }
    if (!limits.empty()) text += "\n" + limits + ")";

    std::string compare;
    for (std::size_t r = 0; r < kRules.size(); ++r) {
        if (kRules[r] == rule) continue;
        compare += compare.empty() ? "Compare: " : "; ";
        compare += std::string(ruleName(kRules[r])) + " ";
        compare += o.ruleAllowed[r] ? doubleText(o.byRule[r]) : need(kRules[r]);
    }
    return text + "\n" + compare;
}

std::string countRefusal(Rule rule, double n) {
    if (!(n > 0) || std::floor(n) != n)
        return "The number of intervals must be a positive whole number.";
    if (n > static_cast<double>(kMaxIntervals))
        return "The number of intervals must be at most " +
               doubleText(static_cast<double>(kMaxIntervals)) + ".";
    if (rule == Rule::Simpson38 && std::fmod(n, 3) != 0)
        return "The number of intervals must be a multiple of 3 for Simpson's 3/8 rule.";
    if (rule == Rule::Simpson13 && std::fmod(n, 2) != 0)
        return "The number of intervals must be even for Simpson's 1/3 rule.";
    return "";
}

common::StepTable nestedSteps(const Outcome& o, Rule rule, long long n) {
    common::StepTable t;
    t.columns = {"n", "value", "difference", "observed rate"};
    if (o.kind != Outcome::Value) return t;
    const auto& s = o.nested;
    // Coarsest first, as a student halves h: each difference is to the row above.
    for (int l = s.levels - 1; l >= 0; --l) {
        const std::size_t i = static_cast<std::size_t>(l);
        std::string diff, rate;
        if (l + 1 < s.levels) {
            const double d = s.values[i] - s.values[i + 1];
            diff = doubleText(d);
            if (l + 2 < s.levels) {
                const double before = s.values[i + 1] - s.values[i + 2];
                const double q = before / d;
                if (d != 0 && std::isfinite(q) && q > 0) rate = doubleText(std::log2(q));
            }
        }
        t.rows.push_back({std::to_string(s.counts[i]), doubleText(s.values[i]), diff, rate});
    }
    t.note = std::string(ruleName(rule)) +
             " on n intervals and on every second and fourth "
             "point; for a smooth f the observed rate is near " +
             std::to_string(ruleOrder(rule)) + ".";
    // A sentence: "Trapezoidal rule on ...".
    t.note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t.note[0])));
    if (s.levels > 0 && s.leftOut > 0)
        t.note += " Over the first " + std::to_string(s.counts[0]) + " of the " +
                  std::to_string(s.counts[0] + s.leftOut) + " intervals.";
    if (s.levels == 0) t.note += " Too few intervals to halve: the value alone.";
    if (t.rows.empty()) t.rows.push_back({std::to_string(n), doubleText(o.integral), "", ""});
    return t;
}

std::string simpsonEngineAnswer(const std::string& inputName, common::StepTable* working) {
    // Counts beyond this would run for minutes; memory stays flat whatever the count.
    constexpr double maxIntervals = 1e9;
    expr::Lines file = expr::readLines(inputName);
    if (!file.ok) return file.error;
    expr::FunctionInput f = expr::readFunction(file.lines, expr::RemovalOrder::Simpson, inputName);
    if (!f.ok) return f.error;
    expr::NumberLine lower = expr::readNumber(file.lines, f.next, "The lower limit", inputName);
    if (!lower.ok) return lower.error;
    expr::NumberLine upper = expr::readNumber(file.lines, f.next + 1, "The upper limit", inputName);
    if (!upper.ok) return upper.error;
    const std::size_t countLine = f.next + 2;
    const std::string what = "The number of intervals (line " + std::to_string(countLine + 1) + ")";
    if (countLine < file.lines.size() && !num::isNumeric(file.lines[countLine]) &&
        file.lines[countLine].find_first_not_of(' ') != std::string::npos)
        return what + " is not a positive whole number: " + expr::shown(file.lines[countLine]);
    expr::NumberLine count =
        expr::readNumber(file.lines, countLine, "The number of intervals", inputName);
    if (!count.ok) return count.error;
    const double n = count.value;
    if (n <= 0 || std::floor(n) != n)
        return what + " is not a positive whole number: " + doubleText(n);
    if (n > maxIntervals) return what + " is larger than " + doubleText(maxIntervals);
    if (std::fmod(n, 2) != 0)
        return what + " is odd: " + doubleText(n) +
               "; Simpson's 1/3 rule needs an even number of intervals";
    if (!std::isfinite(upper.value - lower.value))
        return "The limits " + doubleText(lower.value) + " and " + doubleText(upper.value) +
               " are too far apart for Double arithmetic";

    const Outcome o =
        integrate(f.program, lower.value, upper.value, static_cast<long long>(n), Rule::Simpson13);
    switch (o.kind) {
    case Outcome::Undefined:
    case Outcome::NoLimit:
        return "f(x) is undefined at x = " + doubleText(o.faultX) +
               " between the limits: " + expr::faultText(o.fault);
    case Outcome::Overflow:
        return "The integral is beyond the Double range";
    case Outcome::Unbounded:
        return "f(x) grows without bound near x = " + doubleText(o.faultX) +
               " between the limits: the integral may not exist";
    case Outcome::Value:
        break;
    }
    if (working) *working = nestedSteps(o, Rule::Simpson13, static_cast<long long>(n));
    std::string text = "Integral = " + doubleText(o.integral) + " (n = " + doubleText(n) +
                       ", estimated error " + expr::roughText(o.estimate) + ")";
    for (const EndLimit* l : {&o.lower, &o.upper})
        if (l->taken)
            text +=
                " (f at " + doubleText(l->x) + " taken as its limit " + doubleText(l->value) + ")";
    // The answer is one field on one line: the warning follows as a sentence of its own.
    if (std::string w = trustWarning(o, Rule::Simpson13); !w.empty()) text += ". " + w;
    return text;
}

} // namespace integrate
