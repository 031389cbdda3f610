#pragma once
// A read-only table of texts: column headers and rows of cells, one row selectable. Programs show
// the working of a method in it (one row per iteration). Draws nothing itself: headless it keeps
// its cells (tests read them), on screen a backend view shows them and copies them as text.
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class Table : public Control {
  public:
    Table(Form& f, std::string name, int index = -1);

    const std::vector<std::string>& columns() const { return columns_; }
    void setColumns(std::vector<std::string> headers);

    // Rows are the control's items, each its cells joined by tabs, so a selected row is the
    // list index and the control's text is that row's text.
    std::size_t rowCount() const { return items().size(); }
    std::vector<std::string> row(std::size_t i) const;
    void addRow(const std::vector<std::string>& cells);
    // Every row at once, replacing those before (one rebuild of the view for a long table).
    void setRows(const std::vector<std::vector<std::string>>& rows);
    void clearRows() { clearItems(); }

    // Rows first to last (all rows when last < first), with the header line first when asked:
    // cells separated by tabs, rows ended by line feeds, as a spreadsheet pastes them.
    std::string copyText(bool headers, int first = 0, int last = -1) const;

  private:
    std::vector<std::string> columns_;
};

} // namespace forms
