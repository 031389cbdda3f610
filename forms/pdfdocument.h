#pragma once
// A page of a program's working as the Save as PDF button hands it to the dialogs service: the
// heading, labelled lines (the program, the problem as typed, the answer, the date), the table
// of steps and the picture. The forms model has no Qt; the service lays it out and writes it.
#include <string>
#include <utility>
#include <vector>

#include "common/steptable.h"

namespace forms {

class Plot;

struct PdfDocument {
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts; // label, text
    common::StepTable table;                                // as the window shows it
    const Plot* picture = nullptr; // drawn under the table where a view can draw it

    // The document's text line by line, as a reader extracting it finds it: the title, each
    // fact as "label: text", the note, the header and each row with cells joined by tabs.
    std::vector<std::string> textLines() const;
};

} // namespace forms
