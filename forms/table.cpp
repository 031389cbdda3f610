#include "forms/table.h"

namespace forms {

namespace {
std::string joined(const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) s += '\t';
        // A cell never holds the separators it is copied with.
        for (char c : cells[i])
            s += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return s;
}
} // namespace

Table::Table(Form& f, std::string name, int index)
    : Control(f, Kind::Table, std::move(name), index) {
    setBackColor(common::sys::Window);
}

void Table::setColumns(std::vector<std::string> headers) {
    columns_ = std::move(headers);
    changed(Prop::Items);
}

std::vector<std::string> Table::row(std::size_t i) const {
    std::vector<std::string> cells;
    if (i >= items().size()) return cells;
    const std::string& s = items()[i];
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = s.find('\t', start);
        cells.push_back(
            s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

void Table::addRow(const std::vector<std::string>& cells) {
    addItem(joined(cells));
}

void Table::setRows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> items;
    items.reserve(rows.size());
    for (const auto& cells : rows)
        items.push_back(joined(cells));
    setItems(std::move(items));
}

std::string Table::copyText(bool headers, int first, int last) const {
    std::string out;
    if (headers && !columns_.empty()) out += joined(columns_) + "\n";
    const int n = static_cast<int>(items().size());
    if (last < first) first = 0, last = n - 1;
    for (int i = std::max(0, first); i <= last && i < n; ++i)
        out += items()[static_cast<std::size_t>(i)] + "\n";
    return out;
}

} // namespace forms
