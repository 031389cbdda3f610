#include "platform/hostpath.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace platform {

namespace {

bool exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of `dir` named `name`: the exact name when it exists, else the first entry that
// matches without regard to case, else the name as given (for a file still to be created).
std::string matchEntry(const std::string& dir, const std::string& name) {
    if (name == "." || name == "..") return name;
    std::string base = dir.empty() ? "." : dir;
    if (exists(base + "/" + name)) return name;
    std::string found;
    if (DIR* d = ::opendir(base.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string_view n = e->d_name;
            if (n != "." && n != ".." && equalNoCase(n, name)) {
                found = n;
                break;
            }
        }
        ::closedir(d);
    }
    return found.empty() ? name : found;
}

} // namespace

PathMapper::PathMapper() = default;

void PathMapper::setDriveRoot(char letter, std::string root) {
    roots_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = std::move(root);
}

std::string PathMapper::driveRoot(char letter) const {
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (auto it = roots_.find(up); it != roots_.end()) return it->second;
    if (up == 'C') return "/";
    return std::string("/mnt/") + static_cast<char>(std::tolower(static_cast<unsigned char>(up)));
}

bool PathMapper::rootGiven(char letter) const {
    return roots_.count(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) != 0;
}

std::optional<std::string> PathMapper::toHost(std::string_view win) const {
    std::string text(win);
    for (char& c : text)
        if (c == '\\') c = '/';
    std::string prefix; // the host folder the components are resolved in; empty = current
    std::size_t pos = 0;
    if (text.size() >= 2 && text[1] == ':') {
        unsigned char d = static_cast<unsigned char>(text[0]);
        if (!std::isalpha(d) || d > 127) return std::nullopt;
        prefix = driveRoot(static_cast<char>(d));
        pos = 2;
    } else if (!text.empty() && text[0] == '/') {
        prefix = "/";
    }
    std::vector<std::string> parts;
    while (pos <= text.size()) {
        std::size_t slash = text.find('/', pos);
        if (slash == std::string::npos) slash = text.size();
        if (slash > pos) parts.push_back(text.substr(pos, slash - pos));
        pos = slash + 1;
    }
    std::string path = prefix;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string name = matchEntry(path, parts[i]);
        const bool last = i + 1 == parts.size();
        if (last && name.size() > 4 &&
            equalNoCase(std::string_view(name).substr(name.size() - 4), ".exe")) {
            std::string dir = path.empty() ? "." : path;
            if (!exists(dir + "/" + name)) name = matchEntry(path, name.substr(0, name.size() - 4));
        }
        if (!path.empty() && path.back() != '/') path += '/';
        path += name;
    }
    if (path.empty()) path = ".";
    return path;
}

} // namespace platform
