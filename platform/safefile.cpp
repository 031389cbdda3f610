#include "platform/safefile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/exchange.h"

namespace platform::files {

namespace {

RaceHook raceHook = nullptr;
void raceAt(Moment m, const std::string& path) {
    if (raceHook) raceHook(m, path);
}

std::string parentOf(const std::string& p) {
    auto slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::string nameOf(const std::string& p) {
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

Problem problemOf(int e) {
    switch (e) {
    case ENOENT:
        return Problem::Missing;
    case ENOTDIR:
        return Problem::NoFolder;
    case EISDIR:
        return Problem::Folder;
    case ELOOP:
    case ENXIO:
    case ENODEV:
    case ETXTBSY:
        return Problem::NotRegular;
    case EACCES:
    case EPERM:
    case EROFS:
        return Problem::Denied;
    default:
        return Problem::Device;
    }
}

// The problem of a path that is there but is no regular file, or None.
Problem refusalOf(Kind k) {
    switch (k) {
    case Kind::Folder:
        return Problem::Folder;
    case Kind::Other:
        return Problem::NotRegular;
    default:
        return Problem::None;
    }
}

Kind kindOfStat(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return Kind::Regular;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

bool isFolder(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

WriteCall writeCall = &::write;

bool writeAll(int fd, std::string_view bytes, int& err) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = writeCall(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new, empty temporary sibling of `path`, opened for writing; -1 with err set when none can
// be made.
int createTemp(const std::string& path, std::string& temp, int& err) {
    static std::minstd_rand random{static_cast<unsigned>(::getpid()) ^
                                   static_cast<unsigned>(::time(nullptr))};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string dir = parentOf(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique;
        for (int i = 0; i < 6; ++i)
            unique += letters[random() % (sizeof letters - 1)];
        temp = dir + "/" + common::exchange::tempName(nameOf(path), ::getpid(), unique);
        raceAt(Moment::BeforeTemp, temp);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    err = errno;
    return -1;
}

// Fills a fresh temporary sibling through `fill` and renames it over `path`; with `keepMode`
// the sibling first takes the permission bits of the file it replaces.
template <class Fill> Wrote replaceWith(const std::string& path, Fill fill, bool keepMode = false) {
    Wrote w;
    if (!isFolder(parentOf(path))) return {Problem::NoFolder, ENOENT};
    if (Problem p = refusalOf(kindOf(path)); p != Problem::None) return {p, 0};
    removeLeftovers(path);
    std::string temp;
    int err = 0;
    int fd = createTemp(path, temp, err);
    if (fd < 0) return {problemOf(err), err};
    bool ok = true;
    struct stat old {};
    if (keepMode && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 0777) != 0)
        ok = false, err = errno;
    ok = ok && fill(fd, err);
    // The data reaches the disk before the name does: a full disk shows here, not later.
    if (ok && ::fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    // A link or folder put in place meanwhile: rename replaces a link itself (never its target)
    // and refuses a folder.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        w.problem = problemOf(err);
        w.error = err;
        if (err == ENOSPC || err == EDQUOT || err == EIO) w.problem = Problem::Device;
    }
    return w;
}

} // namespace

Kind kindOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return Kind::None;
    return kindOfStat(st);
}

Read readFile(const std::string& path, std::size_t limit, bool whole) {
    Read r;
    Kind k = kindOf(path);
    if (k == Kind::None) {
        r.problem = isFolder(parentOf(path)) ? Problem::Missing : Problem::NoFolder;
        r.error = ENOENT;
        return r;
    }
    if ((r.problem = refusalOf(k)) != Problem::None) return r;
    // Non-blocking and without following a link, in case the path changed since the look.
    raceAt(Moment::BeforeRead, path);
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno;
        r.problem = problemOf(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || kindOfStat(st) != Kind::Regular) {
        ::close(fd);
        r.problem = Problem::NotRegular;
        return r;
    }
    if (whole && static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        r.problem = Problem::TooLarge;
        return r;
    }
    // Room for the file as it is now: grown by doubling, a file of many megabytes would be
    // copied again at every step.
    if (st.st_size > 0) r.bytes.reserve(std::min(limit, static_cast<std::size_t>(st.st_size) + 1));
    char buffer[65536];
    while (r.bytes.size() < limit) {
        std::size_t want = std::min(sizeof buffer, limit - r.bytes.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = errno;
            r.problem = Problem::Device;
            break;
        }
        if (n == 0) break;
        r.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // A file that grew past the limit while it was read.
    if (whole && r.problem == Problem::None && r.bytes.size() >= limit) {
        char more;
        if (::read(fd, &more, 1) == 1) r.problem = Problem::TooLarge;
    }
    ::close(fd);
    if (r.problem != Problem::None) r.bytes.clear();
    return r;
}

Wrote writeFile(const std::string& path, std::string_view bytes, bool keepMode) {
    return replaceWith(
        path, [&](int fd, int& err) { return writeAll(fd, bytes, err); }, keepMode);
}

void setWriteCall(WriteCall call) {
    writeCall = call ? call : &::write;
}

Wrote copyFile(const std::string& from, const std::string& to) {
    Kind k = kindOf(from);
    // The source may be reached through a link (a medium's layout is its maker's); it must
    // still be a regular file, opened without blocking.
    int in =
        k == Kind::None ? -1 : ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) {
        int e = k == Kind::None ? ENOENT : errno;
        return {problemOf(e), e};
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return {S_ISDIR(st.st_mode) ? Problem::Folder : Problem::NotRegular, 0};
    }
    Wrote w = replaceWith(to, [&](int out, int& err) {
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                err = errno;
                return false;
            }
            if (n == 0) break;
            if (!writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)), err))
                return false;
        }
        if (::fchmod(out, st.st_mode & 0777) != 0) {
            err = errno;
            return false;
        }
        return true;
    });
    ::close(in);
    return w;
}

void removeLeftovers(const std::string& path) {
    const std::string dir = parentOf(path);
    const std::string name = nameOf(path);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        auto owner = common::exchange::tempOwner(e->d_name, name);
        if (!owner || processAlive(*owner)) continue;
        std::string leftover = dir + "/" + e->d_name;
        if (kindOf(leftover) == Kind::Regular) ::unlink(leftover.c_str());
    }
    ::closedir(d);
}

bool processAlive(long pid) {
    if (pid <= 0 || pid > 0x3fffffff) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int takeLock(const std::string& path, bool& busy) {
    busy = false;
    // A holder removes the file when it is done; a lock won on a file already removed is no
    // lock, so the lock is taken again on the file the name now leads to.
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        struct stat held, named;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            busy = errno == EWOULDBLOCK;
            ::close(fd);
            return -1;
        }
        raceAt(Moment::AfterLock, path);
        if (::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
            named.st_dev == held.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

void setRaceHook(RaceHook hook) {
    raceHook = hook;
}

void dropLock(int fd, const std::string& path) {
    if (fd < 0) return;
    ::unlink(path.c_str());
    ::close(fd);
}

} // namespace platform::files
