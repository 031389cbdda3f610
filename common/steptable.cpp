#include "common/steptable.h"

#include <string>

namespace common {

static_assert(3 * kThinnedEdge <= kThinnedPast, "a thinned table is shorter than the limit");

StepTable thinned(const StepTable& table) {
    const std::size_t n = table.rows.size();
    if (n <= kThinnedPast) return table;
    StepTable out;
    out.columns = table.columns;
    const std::size_t middle = n - 2 * kThinnedEdge;
    // About kThinnedEdge more rows from the middle, evenly spaced.
    const std::size_t k = (middle + kThinnedEdge - 1) / kThinnedEdge;
    for (std::size_t i = 0; i < n; ++i)
        if (i < kThinnedEdge || i >= n - kThinnedEdge || (i - kThinnedEdge) % k == 0)
            out.rows.push_back(table.rows[i]);
    const std::string said = "The table shows the first and last " + std::to_string(kThinnedEdge) +
                             " steps and one step in " + std::to_string(k) + " between (" +
                             std::to_string(out.rows.size()) + " of " + std::to_string(n) +
                             " rows).";
    out.note = table.note.empty() ? said : table.note + " " + said;
    return out;
}

} // namespace common
