#pragma once
// What the engines share about their exchange files: reading the lines, reading the function
// and its constant values, checking a number line, and writing the one-field result file.
#include "common/steptable.h"
#include "common/typednum.h"
#include "expr/program.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace expr {

// The lines of an exchange file (common::exchange::splitLines; bytes kept as they are), read
// only from a regular file of at most common::exchange::kMaxExchangeBytes. On failure, the
// reason.
struct Lines {
    bool ok = false;
    std::vector<std::string> lines;
    std::string error;
};
Lines readLines(const std::string& path);
// The same splitting, for bytes already read.
std::vector<std::string> splitLines(std::string_view bytes);

// A text of the user's file fit to quote inside an answer: no double quotes, no control
// characters, at most a few dozen characters.
std::string shown(std::string_view text);

// The answers' short texts (a figure to two digits, "52 iterations") are the suite's, in common/.
using num::counted;
using num::roughText;

// Line 1 and the constant lines that follow it. On success, next is the 0-based index of the
// first line after the constants.
struct FunctionInput {
    bool ok = false;
    Program program;
    std::size_t next = 0;
    std::string error;
};
FunctionInput readFunction(const std::vector<std::string>& lines, RemovalOrder order,
                           const std::string& fileName);

// A line that must hold a number (what names it in messages, e.g. "The left bracketing value").
struct NumberLine {
    bool ok = false;
    double value = 0;
    std::string error;
};
NumberLine readNumber(const std::vector<std::string>& lines, std::size_t index,
                      const std::string& what, const std::string& fileName);

// Writes the result file (common::exchange::resultBytes) through an exclusive temporary sibling
// renamed into place, so a reader never sees half an answer and a failed write leaves none.
bool writeResult(const std::string& path, std::string_view text);

// Writes the steps file beside the result (common::exchange::stepsBytes, thinned and bounded)
// the same safe way. False when it could not be written: the answer then stands alone.
bool writeSteps(const std::string& path, const common::StepTable& steps);

// An engine's whole run: the answer (or, should computing it throw, "<engine> failed: " and the
// reason) written as the result file. Returns the process's exit status.
int answerInto(const std::string& resultPath, const std::string& engine, std::string (*answer)());

} // namespace expr
