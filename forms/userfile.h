#pragma once
// Files the user names in a file dialog (a grid's CSV, a plot's picture): written whole through
// a temporary sibling renamed over the name, so a failed write leaves the earlier file as it was,
// and read only when small and regular. A name that is a link stands for the file it leads to.
// Shows nothing: failures come back as the words a message gives for them.
#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

struct UserWrite {
    bool ok = true;
    std::string why; // why not, to follow "could not be written to ...: " ("the disk is full")
    bool replaced = false; // a file stood there before; it is left as it was when not ok
};
UserWrite writeUserFile(const std::string& path, std::string_view bytes);

struct UserRead {
    bool ok = true;
    bool tooLarge = false; // larger than `limit`
    std::string bytes;
};
UserRead readUserFile(const std::string& path, std::size_t limit);

} // namespace forms
