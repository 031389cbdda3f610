#pragma once
// Plays a scenario against the suite's windows headlessly and writes the transcript: one line
// per thing the user or another program would notice. Does no checking itself; --check compares
// the transcript with the expected lines kept in the scenario file.
#include <string>
#include <vector>

namespace formscript {

struct Step {
    std::string command;             // the scenario line as written (comments and blanks too)
    std::vector<std::string> output; // what playing it printed
};

// Plays the scenario's lines (expected lines, those starting with '>', are skipped) and returns
// each line with its output. Runs in the current directory.
std::vector<Step> play(const std::vector<std::string>& lines);

// The folder that `file NAME < PATH` takes a relative PATH from: the scenario file's own.
void setSourceFolder(const std::string& folder);

// The scenario text with each command followed by its output as "> " lines.
std::string render(const std::vector<Step>& steps);

// A line diff of two texts for a failing check ("-" expected, "+" actual).
std::string diff(const std::string& expected, const std::string& actual);

} // namespace formscript
