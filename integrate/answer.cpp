#include "integrate/answer.h"

#include "common/numrules.h"
#include "expr/exchange.h"

#include <cmath>

namespace integrate {

using num::doubleText;

namespace {
std::string need(Rule rule) {
    return rule == Rule::Simpson13 ? "needs an even n" : "needs n a multiple of 3";
}
} // namespace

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

} // namespace integrate
