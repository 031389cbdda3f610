#include "expr/notation.h"

#include <array>

namespace expr {

namespace {
constexpr std::array<std::string_view, 8> bisectionWords{"sin", "cos", "tan", "log",
                                                         "exp", "mod", "x",   "ln"};
constexpr std::array<std::string_view, 8> simpsonWords{"sin", "cos", "tan", "log",
                                                       "mod", "exp", "x",   "ln"};
} // namespace

std::span<const std::string_view> removalWords(RemovalOrder order) {
    return order == RemovalOrder::Bisection ? std::span<const std::string_view>(bisectionWords)
                                            : std::span<const std::string_view>(simpsonWords);
}

std::string normalize(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    std::string out;
    out.reserve(last - first + 1);
    for (char c : text.substr(first, last - first + 1)) {
        if (c == ' ') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

Reduction reduce(std::string_view normalized, RemovalOrder order) {
    return reduce(normalized, removalWords(order));
}

Reduction reduce(std::string_view normalized, std::span<const std::string_view> words) {
    Reduction r;
    r.text = std::string(normalized);
    r.positions.resize(normalized.size());
    for (std::size_t i = 0; i < normalized.size(); ++i)
        r.positions[i] = i;

    for (std::string_view word : words) {
        std::string text;
        std::vector<std::size_t> positions;
        text.reserve(r.text.size());
        positions.reserve(r.positions.size());
        std::size_t i = 0;
        while (i < r.text.size()) {
            if (r.text.compare(i, word.size(), word) == 0) {
                Removal removal{
                    word,
                    {r.positions.begin() + static_cast<std::ptrdiff_t>(i),
                     r.positions.begin() + static_cast<std::ptrdiff_t>(i + word.size())}};
                r.removed.push_back(std::move(removal));
                i += word.size();
            } else {
                text.push_back(r.text[i]);
                positions.push_back(r.positions[i]);
                ++i;
            }
        }
        r.text = std::move(text);
        r.positions = std::move(positions);
    }

    std::size_t first = r.text.find_first_not_of(' ');
    if (first == std::string::npos) {
        r.text.clear();
        r.positions.clear();
    } else {
        std::size_t last = r.text.find_last_not_of(' ');
        r.text = r.text.substr(first, last - first + 1);
        r.positions =
            std::vector<std::size_t>(r.positions.begin() + static_cast<std::ptrdiff_t>(first),
                                     r.positions.begin() + static_cast<std::ptrdiff_t>(last + 1));
    }
    return r;
}

bool isOperatorChar(char c) {
    switch (c) {
    case '(':
    case ')':
    case '*':
    case '/':
    case '+':
    case '-':
    case '^':
        return true;
    default:
        return false;
    }
}

std::string constantChars(std::string_view reduced) {
    std::string out;
    for (char c : reduced)
        if (isConstantChar(c)) out.push_back(c);
    return out;
}

} // namespace expr
