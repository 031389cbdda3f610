#include "forms/grid.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "forms/app.h"
#include "forms/form.h"
#include "forms/userfile.h"

namespace forms {

namespace {

// Far more than the largest grid's CSV.
constexpr std::uintmax_t kLargestGridFile = 1u << 20;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    lines.push_back(line);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string sizeText(std::size_t rows, std::size_t columns) {
    return plural(rows, "row", "rows") + " by " + plural(columns, "column", "columns");
}

std::size_t widest(const Rows& t) {
    std::size_t w = 0;
    for (const auto& r : t)
        w = std::max(w, r.size());
    return w;
}

FileRequest csvRequest(FileRequest::Mode mode, const std::string& title, const std::string& name) {
    FileRequest r;
    r.mode = mode;
    r.title = title;
    r.suggestedName = name;
    r.filter = "CSV files (*.csv)";
    return r;
}

} // namespace

Rows parseBlock(const std::string& text) {
    const bool tabs = text.find('\t') != std::string::npos;
    Rows block;
    for (const std::string& line : splitLines(text)) {
        std::vector<std::string> cells;
        if (tabs) {
            std::string cell;
            for (char ch : line) {
                if (ch == '\t') {
                    cells.push_back(cell);
                    cell.clear();
                } else {
                    cell += ch;
                }
            }
            cells.push_back(cell);
        } else {
            std::istringstream in(line);
            std::string cell;
            while (in >> cell)
                cells.push_back(cell);
        }
        block.push_back(std::move(cells));
    }
    return block;
}

std::string toCsv(const Rows& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string& f = row[i];
            const bool quote = f.find_first_of(",\"\r\n") != std::string::npos ||
                               (!f.empty() && (f.front() == ' ' || f.back() == ' '));
            if (i) out += ',';
            if (!quote) {
                out += f;
                continue;
            }
            out += '"';
            for (char ch : f)
                out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

Rows parseCsv(const std::string& text) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, any = false;
    // Spreadsheets' UTF-8 export begins with a byte-order mark, which is no part of a field.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
            continue;
        }
        if (ch == '"') {
            quoted = any = true;
        } else if (ch == ',') {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (ch == '\n' || ch == '\r') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) row.push_back(field);
            rows.push_back(std::move(row));
            row.clear();
            field.clear();
            any = false;
        } else {
            field += ch;
            any = true;
        }
    }
    if (any || !field.empty()) {
        row.push_back(field);
        rows.push_back(std::move(row));
    }
    // Blank lines at the end are no rows of the grid.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

std::string pointRowsOrder(const Rows& t) {
    if (t.size() < 2 || t.size() > 3 || t[0].size() != t[1].size()) return std::string();
    if (t.size() == 3 && t[2].size() > 1) return std::string();
    return std::to_string(t[0].size());
}

bool Grid::find(const Control& box, int& row, int& column) const {
    if (spec_.built && !spec_.built()) return false;
    const int n = spec_.rows();
    for (int r = 0; r < n; ++r) {
        const int m = spec_.columns(r);
        for (int c = 0; c < m; ++c)
            if (spec_.cell(r, c) == &box) {
                row = r, column = c;
                return true;
            }
    }
    return false;
}

bool Grid::fill(const Rows& block, int row, int column, const std::string& what,
                const std::string& title) {
    const int rows = spec_.rows();
    bool fits = row + static_cast<int>(block.size()) <= rows;
    for (std::size_t i = 0; fits && i < block.size(); ++i)
        for (std::size_t j = 0; fits && j < block[i].size(); ++j)
            fits = column + static_cast<int>(j) < spec_.columns(row + static_cast<int>(i)) &&
                   spec_.cell(row + static_cast<int>(i), column + static_cast<int>(j));
    if (!fits) {
        const int roomRows = std::max(0, rows - row);
        const int roomColumns = roomRows ? std::max(0, spec_.columns(row) - column) : 0;
        form_.app().MsgBox(what + " is " + sizeText(block.size(), widest(block)) +
                               "; from this box the grid has room for " +
                               sizeText(static_cast<std::size_t>(roomRows),
                                        static_cast<std::size_t>(roomColumns)) +
                               ". Nothing was changed.",
                           48, title);
        return false;
    }
    for (std::size_t i = 0; i < block.size(); ++i)
        for (std::size_t j = 0; j < block[i].size(); ++j)
            spec_.cell(row + static_cast<int>(i), column + static_cast<int>(j))
                ->setText(block[i][j]);
    return true;
}

bool Grid::paste(const Control& at, const std::string& text) {
    int row = 0, column = 0;
    if (!find(at, row, column)) return false;
    Rows block = parseBlock(text);
    if (block.empty() || (block.size() == 1 && block[0].size() <= 1)) return false;
    fill(block, row, column, "The pasted block", "Paste");
    return true;
}

void Grid::save() {
    if (spec_.built && !spec_.built()) {
        form_.app().MsgBox("There is no grid to save yet.", 48, "Save");
        return;
    }
    Rows rows;
    for (int r = 0; r < spec_.rows(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < spec_.columns(r); ++c) {
            const Control* box = spec_.cell(r, c);
            cells.push_back(box ? box->text() : std::string());
        }
        rows.push_back(std::move(cells));
    }
    const std::string path = form_.app().ChooseFile(
        csvRequest(FileRequest::Mode::Save, "Save the grid", spec_.fileName));
    if (path.empty()) return;
    // Whole or not at all: a full disk must not leave the earlier file cut short.
    const UserWrite w = writeUserFile(path, toCsv(rows));
    if (!w.ok) {
        form_.app().MsgBox("The grid could not be written to \"" + path + "\": " + w.why + "." +
                               (w.replaced ? " The file already there is unchanged." : ""),
                           48, "Save");
        return;
    }
    form_.app().MsgBox("The grid was saved to \"" + path + "\".", 64, "Save");
}

void Grid::open() {
    const std::string path =
        form_.app().ChooseFile(csvRequest(FileRequest::Mode::Open, "Open a grid", spec_.fileName));
    if (path.empty()) return;
    // Only a small regular file: a folder, a device or a FIFO picked by mistake is never opened
    // (it could block its reader or never end), nor a file far larger than any grid.
    const UserRead file = readUserFile(path, kLargestGridFile);
    if (file.tooLarge) {
        form_.app().MsgBox("The file \"" + path + "\" is too large for a grid.", 48, "Open");
        return;
    }
    if (!file.ok) {
        form_.app().MsgBox("The file \"" + path + "\" could not be read.", 48, "Open");
        return;
    }
    const Rows rows = parseCsv(file.bytes);
    const bool anyValue = std::any_of(rows.begin(), rows.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(), [](const std::string& f) {
            return f.find_first_not_of(" \t") != std::string::npos;
        });
    });
    if (!anyValue) {
        form_.app().MsgBox("The file \"" + path + "\" holds no numbers.", 48, "Open");
        return;
    }
    if (spec_.built && !spec_.built()) {
        const std::string order = spec_.orderFor && !rows.empty() ? spec_.orderFor(rows) : "";
        if (order.empty() || !spec_.orderBox || !spec_.buildButton) {
            form_.app().MsgBox("The file \"" + path + "\" holds " +
                                   sizeText(rows.size(), widest(rows)) +
                                   ", which is no grid of this window.",
                               48, "Open");
            return;
        }
        spec_.orderBox->setText(order);
        Control* build = spec_.buildButton;
        if (build->visible() && build->enabled() && build->events.Click)
            form_.app().raise(build->events.Click);
        // The window's own checks may have refused the order, with their own message.
        if (!spec_.built()) return;
    }
    fill(rows, 0, 0, "The file", "Open");
}

} // namespace forms
