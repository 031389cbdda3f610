#pragma once
// Installing the suite for the current user: the payload folder copied to the user's data
// folder under the suite's name, replacing the files of an earlier copy that the payload holds
// and nothing else, and a desktop menu entry with a drawn icon that starts the installed menu.
// Shows no dialogs: failures are thrown.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/autostart.h"

namespace install {

inline constexpr const char* kSuiteName = "MATHDESK";

struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share. Null or empty texts
// count as unset; without either the user's home from the password database is used.
std::filesystem::path dataHome(const char* xdgDataHome, const char* home);

// Desktop entry values, shared with the autostart entry of the host platform.
using platform::desktopExecArg;
using platform::desktopString;

// The desktop entry that starts the menu installed in `folder`.
std::string desktopEntry(const std::filesystem::path& folder);

// The suite's icon, a small drawing in SVG.
std::string iconSvg();

struct Installed {
    std::filesystem::path folder;
    std::filesystem::path desktopFile;
    // Files in the folder that the payload does not hold (the user's own, an older version's),
    // left where they were; relative to the folder.
    std::vector<std::filesystem::path> kept;
};

// Copies `payload` (it must hold the menu program) to dataHome/MATHDESK and writes
// dataHome/applications/mathdesk.desktop. The new copy is made complete beside the folder
// first, so a failed copy leaves an earlier installation as it was; then each payload file
// replaces its earlier copy whole, one rename each, and every other file stays.
Installed installSuite(const std::filesystem::path& payload, const std::filesystem::path& dataHome);

} // namespace install
