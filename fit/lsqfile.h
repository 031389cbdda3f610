#pragma once
// Reading the curve-fit exchange file: the count, the x and y lines in pairs, the order.
// Any content gives either the data or a plain message; nothing here throws or shows dialogs.
#include <string>
#include <vector>

#include "common/exchange.h"

namespace curve {

struct FitInput {
    std::vector<double> x, y;
    int order = 0;
    std::string error; // empty when the file was read
    bool ok() const { return error.empty(); }
};

inline const std::string kExchangeFile(common::exchange::kCurveFit.exchange);

// Parses the bytes of the file.
FitInput parseFitInput(const std::string& content);
// Reads and parses the file at `path` (only a regular file, never through a link, never
// blocking on a FIFO); a missing, unreadable or refused file gives a message.
FitInput readFitInput(const std::string& path);

} // namespace curve
