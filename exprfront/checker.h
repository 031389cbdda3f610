#pragma once
// The check of a typed function of x shared by the expression front ends: the normalized text
// that becomes line 1 of the exchange file, the rejection messages, and the constant characters
// whose values are asked for. Pure functions: shows no dialog and writes no file (the windows
// do both); the normalizing and the word removal are the engines' own (expr/notation.h),
// so both sides pair the value lines with the same characters.
#include <string>
#include <string_view>
#include <vector>

#include "expr/notation.h"

namespace exprfront {

// Every rejection is a warning box with this title.
inline constexpr int kRejectStyle = 48;
inline constexpr std::string_view kRejectTitle = "Error In Expression";

inline constexpr std::string_view kFractionMessage =
    "Don't write any fraction or two(or >2)digit number. But if you want to do so write a small "
    "letter in place of the fraction or two digit no. Later you will be asked about its value.";
inline constexpr std::string_view kCosecMessage =
    "Don't write 'cosec'. Replace it by reciprocal of sin.";
inline constexpr std::string_view kSecMessage =
    "Don't write 'sec'. Replace it by reciprocal of cos.";
inline constexpr std::string_view kCotMessage =
    "Don't write 'cot'. Replace it by reciprocal of tan.";
inline constexpr std::string_view kTwoDigitMessage =
    "Replace two(or >2)-digit number with a lowercase letter. Later you will be asked about its "
    "value.";

// The title of the input boxes that ask for the constants.
inline constexpr std::string_view kConstantTitle = "Give Input";

struct Verdict {
    bool accepted = false;
    std::string message;    // why it was rejected; empty when accepted
    std::string normalized; // lower case, no blanks: line 1 of the exchange file
    std::string reduced;    // words and x removed: only for the digit test and the constants
};

Verdict checkExpression(std::string_view text, expr::RemovalOrder order);

// The constant characters of a reduced expression, one entry per occurrence, left to right.
// A character is one UTF-8 sequence, since the file carries it as one Latin-1 byte and the
// engine pairs one value line with each byte.
std::vector<std::string> constantsToAsk(std::string_view reduced);

// "Enter the value of 'a'. You should input ..."
std::string constantPrompt(std::string_view character);

// Leading and trailing blanks (spaces) removed, as every answer is written.
std::string trimBlanks(std::string_view text);

} // namespace exprfront
