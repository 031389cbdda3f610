#pragma once
// Reading the curve-fit exchange file: the count, the x and y lines in pairs, the order.
// Any content gives either the data or a plain message; nothing here throws or shows dialogs.
#include <string>
#include <vector>

namespace curve {

struct FitInput {
    std::vector<double> x, y;
    int order = 0;
    std::string error; // empty when the file was read
    bool ok() const { return error.empty(); }
};

inline constexpr const char* kExchangeFile = "lsqpoly.txt";

// Parses the bytes of the file.
FitInput parseFitInput(const std::string& content);
// Reads and parses the file at `path`; a missing or unreadable file gives a message.
FitInput readFitInput(const std::string& path);

} // namespace curve
