#include "install/setupkit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <set>
#include <unistd.h>

#include "platform/safefile.h"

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

// Whether a path is there at all, a link included (never followed).
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool realFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

// Moves every file of `fresh` to its place under `target`, one rename each (a file is replaced
// whole, a link is replaced itself, never followed), and leaves every other file of `target`
// where it is. A link or file where the payload has a folder gives way to a real folder, so
// nothing is ever written through a link.
void mergeInto(const fs::path& fresh, const fs::path& target) {
    std::vector<fs::path> folders, files;
    for (auto it = fs::recursive_directory_iterator(fresh);
         it != fs::recursive_directory_iterator(); ++it) {
        fs::path rel = fs::relative(it->path(), fresh);
        (it->is_directory() && !it->is_symlink() ? folders : files).push_back(rel);
    }
    std::error_code ec;
    for (const fs::path& rel : folders) {
        fs::path dst = target / rel;
        if (realFolder(dst)) continue;
        if (present(dst)) fs::remove(dst, ec);
        if (ec || !fs::create_directory(dst, ec) || ec)
            throw SetupError("cannot make the folder " + dst.string() + ": " + why(ec));
    }
    for (const fs::path& rel : files) {
        fs::path dst = target / rel;
        if (realFolder(dst))
            throw SetupError("a folder stands where " + dst.string() + " should be installed");
        fs::rename(fresh / rel, dst, ec);
        if (ec) throw SetupError("cannot replace " + dst.string() + ": " + why(ec));
    }
}

// The files under `target` that the payload does not hold (folders and links are not entered).
std::vector<fs::path> notInstalled(const fs::path& target, const std::set<fs::path>& installed) {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(target, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory() && !it->is_symlink()) continue;
        fs::path rel = fs::relative(it->path(), target);
        if (!installed.count(rel)) kept.push_back(rel);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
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
        // Never through a link that the payload might hold in the icon's place.
        if (!platform::files::writeFile((staging / "mathdesk.svg").string(), iconSvg()).ok())
            ec = std::make_error_code(std::errc::io_error);
    }
    if (ec) {
        std::error_code ignore;
        fs::remove_all(staging, ignore);
        throw SetupError("cannot copy " + payload.string() + " to " + staging.string() + ": " +
                         why(ec));
    }
    // What the payload installs: only these paths are ever replaced.
    std::set<fs::path> installed;
    for (auto it = fs::recursive_directory_iterator(staging);
         it != fs::recursive_directory_iterator(); ++it)
        if (!it->is_directory() || it->is_symlink())
            installed.insert(fs::relative(it->path(), staging));

    Installed done{target, home / "applications" / "mathdesk.desktop", {}};
    try {
        if (!realFolder(target)) {
            // A first installation (or a link in the folder's place, which goes): the new copy
            // moves in whole.
            if (present(target) && !fs::is_symlink(fs::symlink_status(target)))
                throw SetupError(target.string() + " is a file, not a folder");
            if (present(target)) fs::remove(target);
            fs::rename(staging, target, ec);
            if (ec)
                throw SetupError("cannot move the new copy into " + target.string() + ": " +
                                 why(ec));
        } else {
            mergeInto(staging, target);
            done.kept = notInstalled(target, installed);
        }
    } catch (...) {
        std::error_code ignore;
        fs::remove_all(staging, ignore);
        throw;
    }
    fs::remove_all(staging, ec); // the folders the merge emptied

    // The entry is written whole through an exclusive temporary file; a link in its place is
    // removed, never written through.
    if (fs::is_symlink(fs::symlink_status(done.desktopFile, ec))) fs::remove(done.desktopFile, ec);
    platform::files::Wrote w =
        platform::files::writeFile(done.desktopFile.string(), desktopEntry(target));
    if (!w.ok())
        throw SetupError("cannot write " + done.desktopFile.string() + ": " +
                         (w.error ? std::strerror(w.error) : "it is not a plain file"));
    return done;
}

} // namespace install
