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

// At most `limit` rows of many (limit at least 2): the first, every k-th between and the last,
// with a sentence added to the note that says which. A table within the limit comes back as it is.
StepTable thinned(const StepTable& table, std::size_t limit);

} // namespace common
