#pragma once
// The all-users Startup folders of the programs' paths, on this host: a program copied into one
// is started at log-on through the user's XDG autostart folder. The copy goes to the user's data
// folder and a desktop entry in $XDG_CONFIG_HOME/autostart runs it. Knows only the two folder
// forms the installer looks up; any other path is left to the ordinary mapping.
#include <optional>
#include <string>
#include <string_view>

#include "platform/hostpath.h"

namespace platform {

// For a Startup folder on a drive whose default root exists (C is "/"): the folder's own name as
// the path spells it ("Startup" or "StartUp"); nothing for any other path, and nothing on a drive
// that PathMapper::setDriveRoot gave a folder.
std::optional<std::string> startupFolderName(std::string_view winPath, const PathMapper& paths);
// For a file inside a Startup folder: the file's name ("DAYBOARD.exe"); nothing otherwise.
std::optional<std::string> startupFileName(std::string_view winPath, const PathMapper& paths);

// Where a program placed in the Startup folder lives: $XDG_DATA_HOME (or ~/.local/share)
// "/MATHDESK-Startup/" and the name without ".exe". The folder is made when missing; the
// path-not-found failure when it cannot be.
std::string startupCopyPath(const std::string& fileName);
// The autostart entry that starts a program at log-on: $XDG_CONFIG_HOME (or ~/.config)
// "/autostart/mathdesk-" and the lower-case name ".desktop". The folder is made when missing.
std::string autostartEntryPath(const std::string& fileName);
// A file name without a final ".exe" (any case).
std::string withoutExe(const std::string& name);

// The autostart entry's text.
std::string autostartEntry(const std::string& copyPath, const std::string& name);

// Desktop entry values: one argument of an Exec key (quoted where the entry rules reserve a
// character, the string escapes on top), and a string value (backslash, newline, tab, CR).
std::string desktopExecArg(const std::string& arg);
std::string desktopString(const std::string& value);

} // namespace platform
