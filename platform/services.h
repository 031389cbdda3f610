#pragma once
// The services of the host that the programs use: starting programs, sounds, the date, the
// exchange files and the file system. One interface, two implementations: the Linux host and a
// recording fake for tests. Paths are the programs' Windows-style texts; the implementation maps
// them (see hostpath.h). Failures are thrown as common::RuntimeFailure.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct Date {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 7; // 1 for Sunday .. 7 for Saturday
};

class Services {
  public:
    virtual ~Services() = default;

    // Starts the program that the command text names, relative to the current directory
    // (style 1: normal with focus, 2: minimized with focus). No shell, no PATH search, no
    // arguments, no waiting; the child inherits the current directory. A program that does not
    // exist or cannot start is the file-not-found failure.
    virtual void startProgram(const std::string& command, int style) = 0;
    // Whether startProgram would find a program to run for this command text (an executable
    // file); starts nothing.
    virtual bool programExists(const std::string& command) = 0;
    // Whether the program this process last started by that command text still runs; false
    // when it started none. The window needs no process id: the platform keeps it.
    virtual bool programRunning(const std::string& command) = 0;

    // Plays a wave file asynchronously, replacing a sound still playing; a missing file or no
    // audio device plays the default sound instead, never an error.
    virtual void playSound(const std::string& file) = 0;
    virtual void beep() = 0;

    virtual Date today() = 0;

    // Replaces the file whole with the lines, each followed by CR LF, in Latin-1 (a character
    // outside it becomes '?'); see common/exchange.h. Written through an exclusive temporary
    // sibling and renamed into place: a failed write leaves the earlier file or none. A folder
    // in its place: permission denied; a link, FIFO or device: path/file access error.
    virtual void writeLines(const std::string& file, const std::vector<std::string>& lines) = 0;
    // The first field of a file (common::exchange::firstField, cut at 64 KB; only the start of
    // the file is read). Missing file or a folder: file not found; a link, FIFO or device:
    // path/file access error; no field at all: input past end of file.
    virtual std::string readFirstField(const std::string& file) = 0;
    // A small regular file's bytes, whole: one over `limit` bytes is the path/file access error,
    // as a link, FIFO or device is; missing file or a folder: file not found.
    virtual std::string readSmallFile(const std::string& file, std::size_t limit) = 0;
    // Whether a regular file is there (a link, FIFO or folder is none).
    virtual bool fileExists(const std::string& file) = 0;
    // The absolute host path of the regular file that a path text names, or an empty text.
    virtual std::string hostFile(const std::string& path) = 0;
    // Removes a file, or a link itself (never its target). Missing file: file not found.
    virtual void deleteFile(const std::string& file) = 0;
    // Removes what an earlier request left: the file (anything but a folder) and the
    // temporary siblings of writers that have ended. True when the file itself was there.
    virtual bool removeLeftover(const std::string& file) = 0;

    // The lock of a pending request, named by its exchange file: taken at Next, released at
    // Show Result; programs started meanwhile hold it too, and it goes with the last holder,
    // also when one dies. False when another window or its engine holds it.
    virtual bool lockRequest(const std::string& exchangeFile) = 0;
    virtual void releaseRequest(const std::string& exchangeFile) = 0;

    // The name of the entry that the path names (directories included) as stored on disk, or an
    // empty text.
    virtual std::string dirLookup(const std::string& path) = 0;
    // Copies a file, replacing the destination. Missing source: file not found; missing folder:
    // path not found; unwritable: permission denied.
    virtual void copyFile(const std::string& from, const std::string& to) = 0;
    // Missing folder: path not found.
    virtual void changeDirectory(const std::string& path) = 0;
    // The host folder of the running program's executable, or the folder that MATHDESK_FOLDER
    // names when it holds an absolute path (the installed suite's per-user working folder).
    virtual std::string programFolder() = 0;
};

} // namespace platform
