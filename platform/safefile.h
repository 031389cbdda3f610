#pragma once
// The file work of the exchange road, done safely: reading a small regular file, writing a file
// whole through an exclusively created temporary sibling, copying, removing what a crashed
// writer left, and the lock of a pending request. Never opens a path that is a symbolic link,
// FIFO, device or folder, and never blocks on one. Plain POSIX with no failure policy: callers
// turn a Problem into their own failure or message.
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::files {

enum class Problem {
    None,
    Missing,    // no such file
    NoFolder,   // the folder it should be in is not there
    Folder,     // a folder stands where the file should be
    NotRegular, // a symbolic link, FIFO, socket or device stands there
    TooLarge,   // larger than the reader takes
    Denied,     // permission denied or a read-only file system
    Device,     // an input/output error, a full disk
};

// What a path is, without following a link.
enum class Kind { None, Regular, Folder, Other };
Kind kindOf(const std::string& path);

struct Read {
    Problem problem = Problem::None;
    int error = 0; // errno, where there was one
    std::string bytes;
};
// A regular file's bytes. A file over `limit` bytes is refused (TooLarge) when `whole`, else
// only its first `limit` bytes are read.
Read readFile(const std::string& path, std::size_t limit, bool whole);

struct Wrote {
    Problem problem = Problem::None;
    int error = 0;
    bool ok() const { return problem == Problem::None; }
};
// Writes `bytes` to a temporary sibling created exclusively (mode 0666 less the umask) and
// renames it over `path`, so a reader sees the old file or the whole new one and a failed write
// leaves nothing behind. A path that is a folder, a link or any other non-regular file is
// refused; a crashed writer's leftovers of the same name are removed first. With `keepMode`, a
// file that is replaced passes its permission bits on to the new one.
Wrote writeFile(const std::string& path, std::string_view bytes, bool keepMode = false);
// Copies a regular file the same way; the copy gets the source's permission bits.
Wrote copyFile(const std::string& from, const std::string& to);

// For tests: the call that writes the bytes of writeFile and copyFile, write(2) unless replaced
// (nullptr puts it back), so a test can play a full disk where it cannot make one.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
void setWriteCall(WriteCall call);

// Removes the temporary siblings of `path` whose writers have ended.
void removeLeftovers(const std::string& path);

// Whether a process with this id exists.
bool processAlive(long pid);

// An advisory lock on a lock file (created when missing, never through a link). Non-blocking:
// -1 with busy set when another open of the file holds it; -1 with busy clear when the lock file
// cannot be used. The kernel drops the lock when every holder has closed it or died.
int takeLock(const std::string& path, bool& busy);
// For tests only: a hook run at the moments between a look at the file system and the act that
// trusts it, so a test can change the files there as a racing process would. `path` is the
// file about to be opened (BeforeRead), the temporary name about to be created (BeforeTemp), or
// the lock file just locked, before its name is checked again (AfterLock). Null runs nothing.
enum class Moment { BeforeRead, BeforeTemp, AfterLock };
using RaceHook = void (*)(Moment, const std::string& path);
void setRaceHook(RaceHook hook);

// Removes the lock file and closes the descriptor (holders that inherited it keep the lock).
void dropLock(int fd, const std::string& path);

} // namespace platform::files
