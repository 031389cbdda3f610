#pragma once
// The services of the host that the programs use: starting programs, sounds, the date, the
// exchange files and the file system. One interface, two implementations: the Linux host and a
// recording fake for tests. Paths are the programs' Windows-style texts; the implementation maps
// them (see hostpath.h). Failures are thrown as common::RuntimeFailure.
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

    // Plays a wave file asynchronously, replacing a sound still playing; a missing file or no
    // audio device plays the default sound instead, never an error.
    virtual void playSound(const std::string& file) = 0;
    virtual void beep() = 0;

    virtual Date today() = 0;

    // Creates or empties the file and writes each line followed by CR LF, in Latin-1
    // (a character outside it becomes '?').
    virtual void writeLines(const std::string& file, const std::vector<std::string>& lines) = 0;
    // The first field of a file: blanks at the start skipped; a quoted field up to its closing
    // quote; otherwise up to the first comma or the end of the line, trailing blanks dropped.
    // Missing file: file not found; no field at all: input past end of file.
    virtual std::string readFirstField(const std::string& file) = 0;
    virtual bool fileExists(const std::string& file) = 0;
    // The absolute host path of the regular file that a path text names, or an empty text.
    virtual std::string hostFile(const std::string& path) = 0;
    // Missing file: file not found.
    virtual void deleteFile(const std::string& file) = 0;

    // The name of the entry that the path names (directories included) as stored on disk, or an
    // empty text.
    virtual std::string dirLookup(const std::string& path) = 0;
    // Copies a file, replacing the destination. Missing source: file not found; missing folder:
    // path not found; unwritable: permission denied.
    virtual void copyFile(const std::string& from, const std::string& to) = 0;
    // Missing folder: path not found.
    virtual void changeDirectory(const std::string& path) = 0;
    // The host folder of the running program's executable.
    virtual std::string programFolder() = 0;
};

} // namespace platform
