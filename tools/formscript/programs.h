#pragma once
#include <string>
#include <vector>

namespace forms {
class App;
}

namespace formscript {

struct ProgramEntry {
    std::string name;
    void (*start)(forms::App&);
};

// Every program of the suite, and the test window, by name.
const std::vector<ProgramEntry>& programs();

} // namespace formscript
