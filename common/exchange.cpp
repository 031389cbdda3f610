#include "common/exchange.h"

#include <algorithm>
#include <cctype>

#include "common/latin1.h"

namespace common::exchange {

std::string linesBytes(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) {
        bytes += toLatin1(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string resultBytes(std::string_view answer) {
    std::string bytes = "\"";
    for (char c : answer)
        bytes.push_back(c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c);
    bytes += "\"\r\n";
    return bytes;
}

std::optional<Field> firstField(std::string_view b) {
    std::size_t i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\r' || b[i] == '\n'))
        ++i;
    if (i >= b.size()) return std::nullopt;
    std::string_view f;
    if (b[i] == '"') {
        std::size_t end = b.find('"', i + 1);
        if (end == std::string_view::npos) end = b.size();
        f = b.substr(i + 1, end - i - 1);
    } else {
        std::size_t end = b.find_first_of(",\r\n", i);
        if (end == std::string_view::npos) end = b.size();
        f = b.substr(i, end - i);
        while (!f.empty() && (f.back() == ' ' || f.back() == '\t'))
            f.remove_suffix(1);
    }
    Field out;
    out.cut = f.size() > kMaxFieldBytes;
    out.latin1 = std::string(f.substr(0, kMaxFieldBytes));
    return out;
}

std::string shownField(const Field& field) {
    std::string text = fromLatin1(field.latin1);
    if (field.cut) text += kCut;
    return text;
}

namespace {
// One text of a steps line: Latin-1, no TAB or line end, at most `limit` bytes.
std::string stepText(const std::string& utf8, std::size_t limit = kMaxStepCellBytes) {
    std::string t = toLatin1(utf8);
    for (char& c : t)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (t.size() > limit) t.resize(limit);
    return t;
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(fromLatin1(line.substr(start, tab - start)));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}
} // namespace

std::string stepsBytes(const StepTable& table) {
    // The sentence on the thinning is kept whole; a long note of the method's own is cut.
    const StepTable t = thinned({table.columns, table.rows, ""});
    const std::size_t room = kMaxStepNoteBytes - std::min(kMaxStepNoteBytes, t.note.size() + 1);
    std::string note = stepText(table.note, room);
    if (!t.note.empty()) note += (note.empty() ? "" : " ") + t.note;
    const std::size_t width = std::min(t.columns.size(), kMaxStepColumns);
    std::string bytes = "#" + note + "\r\n";
    auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < width; ++i) {
            if (i > 0) bytes += '\t';
            if (i < cells.size()) bytes += stepText(cells[i]);
        }
        bytes += "\r\n";
    };
    line(t.columns);
    for (const auto& row : t.rows)
        line(row);
    return bytes;
}

std::optional<StepTable> readSteps(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() < 2 || lines[0].empty() || lines[0][0] != '#') return std::nullopt;
    StepTable t;
    t.note = fromLatin1(lines[0].substr(1));
    t.columns = splitCells(lines[1]);
    if (t.columns.size() > kMaxStepColumns) return std::nullopt;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        t.rows.push_back(splitCells(lines[i]));
        if (t.rows.back().size() != t.columns.size()) return std::nullopt;
    }
    return t;
}

std::string tempName(std::string_view file, long pid, std::string_view unique) {
    return "." + std::string(file) + "." + std::to_string(pid) + "." + std::string(unique);
}

std::optional<long> tempOwner(std::string_view entry, std::string_view file) {
    if (entry.size() < file.size() + 4 || entry[0] != '.' || entry.substr(1, file.size()) != file ||
        entry[file.size() + 1] != '.')
        return std::nullopt;
    std::string_view rest = entry.substr(file.size() + 2);
    std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot > 10) return std::nullopt;
    long pid = 0;
    for (char c : rest.substr(0, dot)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 ? std::optional<long>(pid) : std::nullopt;
}

std::string lockName(std::string_view exchangeFile) {
    return "." + std::string(exchangeFile) + ".lock";
}

} // namespace common::exchange
