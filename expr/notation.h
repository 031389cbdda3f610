#pragma once
// The written form of a function of x shared by the expression front ends and the engines:
// normalizing the typed text and the word-removal scan that finds the constant characters.
// Pure functions: no dialogs, no files.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace expr {

// The two front ends remove the function words and x in different orders, and the engines
// must pair constant values with characters exactly as the front end that wrote the file.
enum class RemovalOrder { Bisection, Simpson };

// The eight words in the order they are removed.
std::span<const std::string_view> removalWords(RemovalOrder order);

// A-Z lowered, leading and trailing spaces removed, then every remaining space removed.
std::string normalize(std::string_view text);

// One removed occurrence of a word: which word, and the normalized-text index of each of its
// characters (ascending; not necessarily contiguous, since earlier removals can join text).
struct Removal {
    std::string_view word;
    std::vector<std::size_t> positions;
};

struct Reduction {
    std::string text;                   // the reduced expression
    std::vector<std::size_t> positions; // for each character of text, its index in the input
    std::vector<Removal> removed;       // every removed occurrence, in order of removal
};

// Removes every occurrence of each word of the order, one left-to-right non-overlapping pass
// per word, each pass on the result of the one before; then trims spaces at both ends.
Reduction reduce(std::string_view normalized, RemovalOrder order);
// The same scan with any list of words, in the order given.
Reduction reduce(std::string_view normalized, std::span<const std::string_view> words);

// ( ) * / + - ^
bool isOperatorChar(char c);
inline bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}
// Any character that is neither a digit nor an operator stands for a constant.
inline bool isConstantChar(char c) {
    return !isDigitChar(c) && !isOperatorChar(c);
}

// The constant characters of a reduced expression, in the order their values are given.
std::string constantChars(std::string_view reduced);

} // namespace expr
