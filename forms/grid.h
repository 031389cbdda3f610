#pragma once
// A window's grid of entry boxes as rows and columns, so data can come in and go out as a block:
// a paste of tab- or blank-separated rows, and CSV files through the App's file dialog. Every box
// is filled with setText, so its Change event runs as if the text were typed. Knows nothing of
// what the values mean: the window's own checks run when its buttons are pressed.
#include <functional>
#include <string>
#include <vector>

#include "forms/controlset.h"

namespace forms {

class Form;

// Rows of texts, as pasted or as read from a file.
using Table = std::vector<std::vector<std::string>>;

struct GridSpec {
    // The boxes in the layout's rows: cell(r, c) for 0 <= r < rows() and 0 <= c < columns(r);
    // nullptr where the grid has no box.
    std::function<int()> rows;
    std::function<int(int row)> columns;
    std::function<Control*(int row, int column)> cell;
    // Whether the boxes exist (Take Input has succeeded).
    std::function<bool()> built;
    // Before the grid is built, a loaded file sets the order box to orderFor(table) and presses
    // the build button; an empty order text means the file's shape fits no grid of the window.
    Control* orderBox = nullptr;
    Control* buildButton = nullptr;
    std::function<std::string(const Table&)> orderFor;
    // The name the save dialog offers.
    std::string fileName = "grid.csv";
};

// The cell function of a grid over one control set: index(r, c) gives the element, or a
// negative number for no box.
template <class T>
std::function<Control*(int, int)> cellsOf(const ControlSet<T>& set,
                                          std::function<int(int, int)> index) {
    return [&set, index = std::move(index)](int r, int c) -> Control* {
        const int i = index(r, c);
        return i >= 0 && set.exists(i) ? &set[i] : nullptr;
    };
}

// The order of a table laid out as an x row, a y row of the same length and at most one more
// box (the value to interpolate at, the order of a polynomial): the number of points, or an
// empty text for any other shape.
std::string pointRowsOrder(const Table& t);

class Grid {
  public:
    Grid(Form& form, GridSpec spec) : form_(form), spec_(std::move(spec)) {}

    const GridSpec& spec() const { return spec_; }
    // The row and column of a box of the grid; false when it is not one.
    bool find(const Control& box, int& row, int& column) const;

    // Fills the boxes from `at` rightwards and downwards with a block of rows. A block of one
    // value is not a block (false: the box pastes it as text itself). A block that does not fit
    // is refused with a message naming its size; true either way.
    bool paste(const Control& at, const std::string& text);
    // Ctrl+S and Ctrl+O: the boxes' texts as CSV through the file dialog.
    void save();
    void open();

  private:
    // Fills from (row, column); a block that does not fit is refused with a message.
    bool fill(const Table& block, int row, int column, const std::string& what,
              const std::string& title);

    Form& form_;
    GridSpec spec_;
};

// The block of a paste: lines split at line breaks (a final empty line dropped), each line at tabs
// when the text holds any, otherwise at runs of blanks.
Table parseBlock(const std::string& text);
// CSV as spreadsheets write and read it: fields quoted where they hold a comma, a quote, a line
// break or an outer blank; CR LF line ends.
std::string toCsv(const Table& rows);
Table parseCsv(const std::string& text);

} // namespace forms
