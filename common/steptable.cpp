#include "common/steptable.h"

#include <algorithm>

namespace common {

namespace {
std::string ordinal(std::size_t k) {
    const std::size_t tens = k % 100, units = k % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : units == 1               ? "st"
                         : units == 2               ? "nd"
                         : units == 3               ? "rd"
                                                    : "th";
    return std::to_string(k) + suffix;
}
} // namespace

StepTable thinned(const StepTable& table, std::size_t limit) {
    limit = std::max<std::size_t>(limit, 2);
    const std::size_t count = table.rows.size();
    if (count <= limit) return table;
    // Rows 0, k, 2k, ... below the last, and the last: ceil((count - 1) / k) + 1 <= limit.
    const std::size_t k = (count - 1 + (limit - 2)) / (limit - 1);
    StepTable out;
    out.columns = table.columns;
    for (std::size_t i = 0; i + 1 < count; i += k)
        out.rows.push_back(table.rows[i]);
    out.rows.push_back(table.rows.back());
    const std::string said = "Every " + ordinal(k) + " of " + std::to_string(count) +
                             " rows shown, with the first and the last.";
    out.note = table.note.empty() ? said : table.note + " " + said;
    return out;
}

} // namespace common
