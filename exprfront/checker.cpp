#include "exprfront/checker.h"

#include "common/numrules.h"

namespace exprfront {

Verdict checkExpression(std::string_view text, expr::RemovalOrder order) {
    Verdict v;
    v.normalized = expr::normalize(text);
    const std::string& n = v.normalized;

    // Plain searches in their fixed order: "cosec" also holds "sec" and must win.
    struct Forbidden {
        std::string_view part;
        std::string_view message;
    };
    static constexpr Forbidden forbidden[] = {
        {".", kFractionMessage},
        {"cosec", kCosecMessage},
        {"sec", kSecMessage},
        {"cot", kCotMessage},
    };
    for (const auto& f : forbidden) {
        if (n.find(f.part) != std::string::npos) {
            v.message = std::string(f.message);
            return v;
        }
    }

    v.reduced = expr::reduce(n, order).text;
    // Digits joined by a removed word count as adjacent: the engines read them that way too.
    for (std::size_t i = 0; i + 1 < v.reduced.size(); ++i) {
        if (num::isNumeric(v.reduced.substr(i, 1)) && num::isNumeric(v.reduced.substr(i + 1, 1))) {
            v.message = std::string(kTwoDigitMessage);
            return v;
        }
    }
    v.accepted = true;
    return v;
}

std::vector<std::string> constantsToAsk(std::string_view reduced) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < reduced.size()) {
        const auto lead = static_cast<unsigned char>(reduced[i]);
        std::size_t len = 1;
        if (lead >= 0xC0) {
            while (i + len < reduced.size() &&
                   (static_cast<unsigned char>(reduced[i + len]) & 0xC0) == 0x80)
                ++len;
        }
        if (len > 1 || expr::isConstantChar(reduced[i])) out.emplace_back(reduced.substr(i, len));
        i += len;
    }
    return out;
}

std::string constantPrompt(std::string_view character) {
    return "Enter the value of '" + std::string(character) +
           "'. You should input an integer or fraction number, otherwise you will get an error.";
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace exprfront
