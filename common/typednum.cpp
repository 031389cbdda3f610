#include "common/typednum.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "common/failure.h"
#include "common/numrules.h"

namespace num {

namespace {

std::string_view trimmed(std::string_view t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return t.substr(first, t.find_last_not_of(" \t") - first + 1);
}

// A text that passed the numeric test, or Beyond when it lies outside the Double range.
Typed valueOf(std::string_view t) {
    Typed r;
    try {
        r.value = strictValue(t);
        r.kind = std::isfinite(r.value) ? Typed::Number : Typed::Beyond;
    } catch (const common::RuntimeFailure&) {
        r.kind = Typed::Beyond;
    }
    return r;
}

// [factor][*]pi[/divisor], the factor a number or a sign alone; blanks inside do not count.
Typed piMultiple(std::string_view typed) {
    Typed no{Typed::NotNumber, 0};
    std::string packed;
    for (char c : typed)
        if (c != ' ' && c != '\t') packed.push_back(c);
    const std::string_view t = packed;
    const auto at = t.find("pi");
    if (at == std::string_view::npos || t.find("pi", at + 2) != std::string_view::npos) return no;
    std::string_view factor = t.substr(0, at), divisor = t.substr(at + 2);
    double f = 1, d = 1;
    if (!factor.empty() && factor.back() == '*') {
        factor.remove_suffix(1);
        if (factor.empty() || factor == "+" || factor == "-") return no;
    }
    if (factor == "-") {
        f = -1;
    } else if (!factor.empty() && factor != "+") {
        if (!isNumeric(factor)) return no;
        Typed v = valueOf(factor);
        if (!v.ok()) return v;
        f = v.value;
    }
    if (!divisor.empty()) {
        if (divisor.front() != '/') return no;
        divisor.remove_prefix(1);
        if (!isNumeric(divisor) || divisor.find_first_of("+-") == 0) return no;
        Typed v = valueOf(divisor);
        if (!v.ok()) return v;
        if (v.value == 0) return no;
        d = v.value;
    }
    const double value = f * std::numbers::pi / d;
    return {std::isfinite(value) ? Typed::Number : Typed::Beyond, value};
}

} // namespace

Typed readTyped(std::string_view text, bool pi) {
    const std::string_view t = trimmed(text);
    if (t.empty()) return {};
    if (isNumeric(t)) return valueOf(t);
    if (pi) return piMultiple(t);
    return {Typed::NotNumber, 0};
}

std::string roughText(double value) {
    if (!std::isfinite(value)) return doubleText(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1e", value);
    double rough = std::strtod(buffer, nullptr);
    // Two digits round the top of the range past it (1.8E+308); the figure toward zero is finite.
    if (!std::isfinite(rough)) rough = std::copysign(1.7e308, value);
    return doubleText(rough);
}

std::string counted(long long n, std::string_view singular, std::string_view plural) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

} // namespace num
