#include "install/setupkit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace install {

namespace fs = std::filesystem;

fs::path dataHome(const char* xdg, const char* home) {
    // Relative values are invalid by the base-directory rules and are ignored.
    if (xdg && *xdg == '/') return fs::path(xdg);
    std::string h = home && *home ? home : "";
    if (h.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    if (h.empty()) throw SetupError("the home folder is not known");
    return fs::path(h) / ".local" / "share";
}

std::string desktopEntry(const fs::path& folder) {
    std::string menu = (folder / kSuiteName).string();
    std::string icon = (folder / "mathdesk.svg").string();
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=MATHDESK\n"
           "Comment=Numerical methods, one program for each\n"
           "Exec=" +
           desktopExecArg(menu) +
           "\n"
           // The menu starts its programs relative to its own folder.
           "Path=" +
           desktopString(folder.string()) +
           "\n"
           "Icon=" +
           desktopString(icon) +
           "\n"
           "Terminal=false\n"
           // One main category, so menus list it once; Math belongs under it.
           "Categories=Education;Math;\n"
           // The class of the menu's window (the program's name), so the window groups with
           // its entry.
           "StartupWMClass=" +
           std::string(kSuiteName) + "\n";
}

std::string iconSvg() {
    // A blue slate with a sine curve and the integral sign.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="2" y="2" width="60" height="60" rx="10" fill="#1f4e8c"/>
  <path d="M8 32 H56 M12 50 V12" stroke="#c0d8ff" stroke-width="2" fill="none"/>
  <path d="M12 32 C18 12 24 12 30 32 S42 52 48 32 S54 20 56 22" stroke="#ffd040"
        stroke-width="3.5" fill="none" stroke-linecap="round"/>
  <text x="40" y="58" font-family="serif" font-size="22" font-style="italic"
        fill="#ffffff">&#x222B;</text>
</svg>
)";
}

namespace {

std::string why(const std::error_code& ec) {
    return ec.message();
}

void writeWhole(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw SetupError("cannot write " + file.string());
}

// Puts `fresh` in the place of `target`, which may exist; the earlier content is left in
// `fresh`'s place for the caller to remove.
void swapInto(const fs::path& fresh, const fs::path& target) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target))) {
        fs::rename(fresh, target, ec);
        if (ec)
            throw SetupError("cannot move the new copy into " + target.string() + ": " + why(ec));
        return;
    }
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        throw SetupError("cannot replace " + target.string() + ": " + std::strerror(errno));
    // A file system without exchange: two renames, undone when the second fails.
    fs::path aside = fresh;
    aside += ".old";
    fs::rename(target, aside, ec);
    if (ec) throw SetupError("cannot replace " + target.string() + ": " + why(ec));
    fs::rename(fresh, target, ec);
    if (ec) {
        std::error_code back;
        fs::rename(aside, target, back);
        throw SetupError("cannot replace " + target.string() + ": " + why(ec));
    }
    fs::rename(aside, fresh, ec);
}

} // namespace

Installed installSuite(const fs::path& payload, const fs::path& home) {
    std::error_code ec;
    if (!fs::is_regular_file(payload / kSuiteName, ec))
        throw SetupError("the installation files are incomplete: " +
                         (payload / kSuiteName).string() + " is missing");
    fs::create_directories(home / "applications", ec);
    if (ec) throw SetupError("cannot create " + (home / "applications").string() + ": " + why(ec));

    const fs::path target = home / kSuiteName;
    const fs::path staging =
        home / ("." + std::string(kSuiteName) + ".new-" + std::to_string(::getpid()));
    fs::remove_all(staging, ec);
    fs::copy(payload, staging, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec) {
        try {
            writeWhole(staging / "mathdesk.svg", iconSvg());
        } catch (const SetupError&) {
            ec = std::make_error_code(std::errc::io_error);
        }
    }
    if (ec) {
        std::error_code ignore;
        fs::remove_all(staging, ignore);
        throw SetupError("cannot copy " + payload.string() + " to " + staging.string() + ": " +
                         why(ec));
    }
    try {
        swapInto(staging, target);
    } catch (...) {
        std::error_code ignore;
        fs::remove_all(staging, ignore);
        throw;
    }
    fs::remove_all(staging, ec); // the earlier copy, now out of the way

    const fs::path entry = home / "applications" / "mathdesk.desktop";
    fs::path tmp = entry;
    tmp += ".new";
    writeWhole(tmp, desktopEntry(target));
    fs::rename(tmp, entry, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        throw SetupError("cannot write " + entry.string() + ": " + why(ec));
    }
    return {target, entry};
}

} // namespace install
