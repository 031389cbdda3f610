#pragma once
// The lexer: a normalized text in a dialect split into tokens, after the notation's removal of
// function words and variables, with ordinary numbers joined where the dialect reads them.
// Internal to expr (the compiler and constantsNeeded()).
#include "expr/program.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace expr {

struct Token {
    enum Kind { Digit, Number, Constant, X, Function, Operator, End };
    Token(Kind k, std::size_t at) : kind(k), position(at) {}
    Kind kind;
    std::size_t position; // 0-based in the normalized text
    char c = 0;           // operator, digit or constant character
    Op function = Op::Sin;
    std::string_view word;
    std::size_t constant = 0; // index of the constant's value
    std::uint16_t variable = 0;
    double number = 0;
};

// A text that cannot be read, as the lexer and the compiler throw it.
struct Failed {
    ParseError error;
};

// The tokens of a text in a dialect, and the constant characters in the order their values are
// given. A text that cannot be split into tokens keeps its error (and the tokens before it).
struct Lexed {
    std::vector<Token> tokens;
    std::string constants;
    bool failed = false;
    ParseError error;
};

Lexed lex(std::string_view normalized, const Dialect& dialect);

} // namespace expr
