#include "forms/userfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/safefile.h"

namespace forms {

namespace {

namespace files = platform::files;

// The file a link leads to, which the user meant by its name; any other path as it is.
std::string meant(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

std::string reason(const files::Wrote& w) {
    switch (w.problem) {
    case files::Problem::None:
        return std::string();
    case files::Problem::Missing:
    case files::Problem::NoFolder:
        return "the folder does not exist";
    case files::Problem::Folder:
        return "a folder of that name is there";
    case files::Problem::NotRegular:
        return "it is a link, FIFO or device, not a file";
    case files::Problem::Denied:
        return w.error == EROFS ? "the disk is read-only" : "the folder is not writable";
    case files::Problem::TooLarge:
    case files::Problem::Device:
        break;
    }
    if (w.error == ENOSPC || w.error == EDQUOT) return "the disk is full";
    return w.error ? std::string(std::strerror(w.error)) : std::string("the disk failed");
}

} // namespace

UserWrite writeUserFile(const std::string& path, std::string_view bytes) {
    UserWrite out;
    const std::string file = meant(path);
    out.replaced = files::kindOf(file) == files::Kind::Regular;
    // The rename would replace a file its owner has made read-only; writing in place would not.
    // Opening it to write, without truncating, asks the file system as the write itself would.
    if (out.replaced) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno == EACCES || errno == EPERM) {
            out.ok = false;
            out.why = "the file is read-only";
            return out;
        }
    }
    const files::Wrote w = files::writeFile(file, bytes, true);
    out.ok = w.ok();
    out.why = reason(w);
    return out;
}

UserRead readUserFile(const std::string& path, std::size_t limit) {
    UserRead out;
    files::Read r = files::readFile(meant(path), limit, true);
    out.ok = r.problem == files::Problem::None;
    out.tooLarge = r.problem == files::Problem::TooLarge;
    out.bytes = std::move(r.bytes);
    return out;
}

} // namespace forms
