#pragma once
// The steps a method took, as a table of texts: named columns and one row per step, in the
// order they were taken. A method fills it beside its answer (no forms code, no dialogs); a
// window shows it in its Working window, copies it as tab-separated text and writes it to a
// PDF. The cells are the texts to show, already formatted as the program shows its numbers.
#include <cstddef>
#include <string>
#include <vector>

namespace common {

struct StepTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // A line said above the table, such as which rows of many are shown ("" for none).
    std::string note;

    bool empty() const { return rows.empty(); }
};

// The suite's one rule for many steps, the way RKSTEP's table is thinned: a table of more than
// kThinnedPast rows keeps its first and last kThinnedEdge rows and every k-th between, about
// kThinnedEdge more (so at most 3 kThinnedEdge rows), with a sentence added to the note that says
// so ("The table shows the first and last 50 steps and one step in 19 between (148 of 1001
// rows)."). A table within the limit comes back as it is. The Working window shows its steps so,
// and the engines write their steps files so (common/exchange.h).
inline constexpr std::size_t kThinnedPast = 200;
inline constexpr std::size_t kThinnedEdge = 50;
StepTable thinned(const StepTable& table);

} // namespace common
