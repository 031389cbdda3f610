#pragma once
// The newer programs' one reading of the characters of a typed function (TANGENT, FIXPOINT,
// RKSTEP, GRAPHER). A character is one as the user sees it, in any script: a letter with the
// marks that follow it is one letter, and one constant however many bytes its UTF-8 takes.
// Blanks (spaces, tabs and the other space separators) are dropped and A to Z are read as a
// to z, as normalize() does; every other letter is read as typed. A character that is neither
// a letter, a digit, a point, an operator nor a bracket is refused, named, with its position.
// BISECTION, AREATHIRD and their engines keep their own reading of bytes (expr/notation.h,
// exprfront/checker.h), which their exchange files are defined by. Pure functions: no dialogs, no
// files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expr/program.h"

namespace expr {

struct TypedText {
    // The text as the notation reads it (normalize()'s form: one byte a character): a letter
    // beyond a to z is one byte from 0x80 on, standing for letters[byte - 0x80].
    std::string text;
    std::vector<std::string> letters;
    // The first character the notation cannot read; its position counts the characters before
    // it that are not blanks, as the positions of parse errors count them.
    std::optional<ParseError> refusal;

    // A character of text as the user typed it ("α" for its byte, "a" for a).
    std::string letter(char c) const;
    // The text with every letter as typed, for messages and titles.
    std::string shown() const;
    // describe() of an error in text, with the letters as typed and, where the parser lists
    // what may come ("expected x, a digit, ..."), every variable of the program named.
    std::string describe(const ParseError& error, std::string_view variables = "x") const;
};

TypedText readTyped(std::string_view typed);

// The newer programs' dialect: ordinary numbers, pi as π, each constant letter one value, and
// the given variables (x first).
Dialect typedDialect(std::string variables = "x");

// The most letters beyond a to z one text may hold.
inline constexpr std::size_t kMaxOtherLetters = 128;

} // namespace expr
