#pragma once
// The Draw Curve checks of the curve-fit front end and the lines of its exchange file, taken
// from the box texts. Shows no dialogs and writes no file: the window does both.
#include <string>
#include <vector>

namespace fit {

struct HandOver {
    // Empty when every box passed; otherwise the message box to show and no lines.
    std::string message;
    int style = 0;
    std::string title;
    std::vector<std::string> lines; // the exchange file, line by line
};

// boxes[i] is the text of Text1 element i: 0 the count, 1..m the x values, m+1..2m the y values,
// 2m+1 the order. A box missing from `boxes` is the subscript-out-of-range failure.
HandOver prepareHandOver(const std::vector<std::string>& boxes);

// The count typed in the count box: text value, absolute, halves to even (a Double); a number
// beyond the Double range gives an infinite count.
double pointCount(const std::string& countText);

// Leading and trailing blanks and tabs removed: the numeric test ignores both, so a box that
// passed it writes its bare number.
std::string trimBlanks(const std::string& s);

} // namespace fit
