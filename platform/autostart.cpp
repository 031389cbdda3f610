#include "platform/autostart.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/failure.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The two forms, after the drive, with the folder's own spelling last.
constexpr std::string_view kForms[] = {
    "\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup",
    "\\Windows\\All Users\\Start Menu\\Programs\\StartUp",
};

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '/' ? '\\' : a[i], y = b[i] == '/' ? '\\' : b[i];
        if (std::tolower(static_cast<unsigned char>(x)) !=
            std::tolower(static_cast<unsigned char>(y)))
            return false;
    }
    return true;
}

bool isDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The drive's root when the path starts with a letter, a colon and one of the forms; what
// follows the form in `rest`.
const std::string_view* matchForm(std::string_view win, const PathMapper& paths,
                                  std::string_view& rest) {
    if (!paths.startupIsAutostart() || win.size() < 3 || win[1] != ':') return nullptr;
    const unsigned char d = static_cast<unsigned char>(win[0]);
    if (d > 127 || !std::isalpha(d)) return nullptr;
    // A drive that names no folder here has no Startup folder either; a drive given a folder of
    // its own (as tests give one) has only the folders that are really there.
    if (paths.rootGiven(static_cast<char>(d)) || !isDir(paths.driveRoot(static_cast<char>(d))))
        return nullptr;
    const std::string_view path = win.substr(2);
    for (const std::string_view& form : kForms) {
        if (path.size() < form.size() || !sameNoCase(path.substr(0, form.size()), form)) continue;
        rest = path.substr(form.size());
        return &form;
    }
    return nullptr;
}

std::string home() {
    if (const char* h = std::getenv("HOME"); h && *h == '/') return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    common::fail(common::FailureCode::PathNotFound);
}

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
fs::path baseFolder(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v == '/') return fs::path(v);
    return fs::path(home()) / fallback;
}

void makeFolder(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (!isDir(p.string()))
        common::fail(ec == std::errc::permission_denied ? common::FailureCode::PermissionDenied
                                                        : common::FailureCode::PathNotFound);
}

} // namespace

std::string withoutExe(const std::string& name) {
    if (name.size() > 4 && sameNoCase(std::string_view(name).substr(name.size() - 4), ".exe"))
        return name.substr(0, name.size() - 4);
    return name;
}

std::optional<std::string> startupFolderName(std::string_view win, const PathMapper& paths) {
    std::string_view rest;
    const std::string_view* form = matchForm(win, paths, rest);
    if (!form || !(rest.empty() || rest == "\\" || rest == "/")) return std::nullopt;
    return std::string(form->substr(form->rfind('\\') + 1));
}

std::optional<std::string> startupFileName(std::string_view win, const PathMapper& paths) {
    std::string_view rest;
    if (!matchForm(win, paths, rest) || rest.size() < 2 || (rest[0] != '\\' && rest[0] != '/'))
        return std::nullopt;
    const std::string_view name = rest.substr(1);
    if (name.find_first_of("\\/") != std::string_view::npos || name == "." || name == "..")
        return std::nullopt;
    return std::string(name);
}

std::string startupCopyPath(const std::string& fileName) {
    const fs::path folder = baseFolder("XDG_DATA_HOME", ".local/share") / "MATHDESK-Startup";
    makeFolder(folder);
    return (folder / withoutExe(fileName)).string();
}

std::string autostartEntryPath(const std::string& fileName) {
    const fs::path folder = baseFolder("XDG_CONFIG_HOME", ".config") / "autostart";
    makeFolder(folder);
    std::string lower;
    for (char c : withoutExe(fileName))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (folder / ("mathdesk-" + lower + ".desktop")).string();
}

std::string autostartEntry(const std::string& copyPath, const std::string& name) {
    const std::string folder = fs::path(copyPath).parent_path().string();
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           desktopString(name) +
           "\n"
           "Comment=Started at log-on by the MATHDESK installer\n"
           "Exec=" +
           desktopExecArg(copyPath) +
           "\n"
           "Path=" +
           desktopString(folder) +
           "\n"
           "Terminal=false\n"
           // Started at log-on only: no menu shows it.
           "NoDisplay=true\n";
}

std::string desktopExecArg(const std::string& arg) {
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    if (arg.empty() || arg.find_first_of(reserved) != std::string::npos) {
        quoted = "\"";
        for (char c : arg) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
            quoted += c;
        }
        quoted += '"';
    } else {
        quoted = arg;
    }
    // A percent sign would start a field code.
    std::string out;
    for (char c : quoted)
        out += c == '%' ? std::string("%%") : std::string(1, c);
    return desktopString(out);
}

std::string desktopString(const std::string& v) {
    std::string out;
    for (char c : v) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace platform
