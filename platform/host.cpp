#include "platform/host.h"

#include <canberra.h>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/failure.h"
#include "common/latin1.h"

extern char** environ;

namespace platform {

using common::fail;
using common::FailureCode;

// Plays one sound at a time; a new request replaces the one playing or waiting.
class SoundPlayer {
  public:
    SoundPlayer() : worker_([this] { run(); }) {}
    ~SoundPlayer() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        cv_.notify_one();
        worker_.join();
    }
    // An empty file name plays the default sound.
    void play(std::string hostFile) {
        {
            std::lock_guard<std::mutex> l(m_);
            pending_ = std::move(hostFile);
            hasPending_ = true;
        }
        cv_.notify_one();
    }

  private:
    void run() {
        ca_context* ctx = nullptr;
        for (;;) {
            std::string file;
            {
                std::unique_lock<std::mutex> l(m_);
                cv_.wait(l, [this] { return stop_ || hasPending_; });
                if (stop_) break;
                file = std::move(pending_);
                hasPending_ = false;
            }
            if (!ctx && ca_context_create(&ctx) != CA_SUCCESS) ctx = nullptr;
            if (!ctx) continue; // no audio at all: nothing to play on
            ca_context_cancel(ctx, 1);
            int r = CA_ERROR_NOTFOUND;
            if (!file.empty())
                r = ca_context_play(ctx, 1, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr);
            if (r != CA_SUCCESS) ca_context_play(ctx, 1, CA_PROP_EVENT_ID, "bell", nullptr);
        }
        if (ctx) ca_context_destroy(ctx);
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::string pending_;
    bool hasPending_ = false;
    bool stop_ = false;
    std::thread worker_;
};

HostServices::HostServices() = default;
HostServices::~HostServices() = default;

std::string HostServices::hostPath(const std::string& win) const {
    auto p = paths_.toHost(win);
    if (!p) fail(FailureCode::PathNotFound);
    return *p;
}

namespace {

bool isDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string parentOf(const std::string& p) {
    auto slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

[[noreturn]] void failForErrno(int e, FailureCode otherwise) {
    switch (e) {
    case ENOENT:
        fail(FailureCode::FileNotFound);
    case ENOTDIR:
        fail(FailureCode::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        fail(FailureCode::PermissionDenied);
    case ENXIO:
    case ENODEV:
    case EIO:
        fail(FailureCode::DeviceUnavailable);
    default:
        fail(otherwise);
    }
}

} // namespace

std::string HostServices::hostFile(const std::string& path) {
    std::string p = hostPath(path);
    if (!isFile(p)) return "";
    if (p.empty() || p[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return "";
        p = std::string(cwd) + "/" + p;
    }
    return p;
}

bool HostServices::programExists(const std::string& command) {
    std::string path = hostPath(command);
    return isFile(path) && ::access(path.c_str(), X_OK) == 0;
}

void HostServices::startProgram(const std::string& command, int style) {
    if (!programExists(command)) fail(FailureCode::FileNotFound);
    std::string path = hostPath(command);
    // The program runs by its absolute path: never a PATH search, and its command line names
    // exactly the file that runs.
    if (path.empty() || path[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) fail(FailureCode::FileNotFound);
        path = std::string(cwd) + "/" + path;
    }

    // Everything the child needs is prepared before fork: after it only exec and _exit run.
    std::vector<std::string> envText;
    std::string styleVar = std::string(kWindowStyleVariable) + "=";
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, styleVar.c_str(), styleVar.size()) != 0) envText.emplace_back(*e);
    envText.push_back(styleVar + std::to_string(style));
    std::vector<char*> envp;
    for (auto& s : envText)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{path.data(), nullptr};

    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) fail(FailureCode::FileNotFound);
    // Fork twice so the program is adopted by init: the starter never waits for it and leaves
    // no zombie behind. The pipe carries exec's errno back when exec fails.
    pid_t child = ::fork();
    if (child < 0) {
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        fail(FailureCode::FileNotFound);
    }
    if (child == 0) {
        ::close(pipefd[0]);
        pid_t grand = ::fork();
        if (grand == 0) {
            ::setsid();
            ::execve(argv[0], argv.data(), envp.data());
            int err = errno;
            ssize_t w = ::write(pipefd[1], &err, sizeof err);
            (void)w;
            ::_exit(127);
        }
        ::_exit(grand < 0 ? 1 : 0);
    }
    ::close(pipefd[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = ::read(pipefd[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(pipefd[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || n == static_cast<ssize_t>(sizeof err))
        fail(FailureCode::FileNotFound);
}

void HostServices::playSound(const std::string& file) {
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    auto p = paths_.toHost(file);
    sound_->play(p && isFile(*p) ? *p : std::string());
}

void HostServices::beep() {
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    sound_->play(std::string());
}

Date HostServices::today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday + 1};
}

void HostServices::writeLines(const std::string& file, const std::vector<std::string>& lines) {
    std::string path = hostPath(file);
    std::string dir = parentOf(path);
    if (!isDir(dir)) fail(FailureCode::PathNotFound);
    if (isDir(path)) fail(FailureCode::PermissionDenied);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) failForErrno(errno, FailureCode::PermissionDenied);
    bool ok = true;
    for (const auto& l : lines) {
        std::string b = common::toLatin1(l);
        b += "\r\n";
        ok = ok && std::fwrite(b.data(), 1, b.size(), f) == b.size();
    }
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) fail(FailureCode::DeviceUnavailable);
}

std::string HostServices::readFirstField(const std::string& file) {
    std::string path = hostPath(file);
    if (!isFile(path))
        fail(isDir(parentOf(path)) ? FailureCode::FileNotFound : FailureCode::PathNotFound);
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(FailureCode::PermissionDenied);
    std::ostringstream ss;
    ss << in.rdbuf();
    auto field = firstField(ss.str());
    if (!field) fail(FailureCode::InputPastEndOfFile);
    return common::fromLatin1(*field);
}

bool HostServices::fileExists(const std::string& file) {
    auto p = paths_.toHost(file);
    return p && isFile(*p);
}

void HostServices::deleteFile(const std::string& file) {
    std::string path = hostPath(file);
    if (!isFile(path)) fail(FailureCode::FileNotFound);
    if (::unlink(path.c_str()) != 0) failForErrno(errno, FailureCode::PermissionDenied);
}

std::string HostServices::dirLookup(const std::string& win) {
    auto p = paths_.toHost(win);
    if (!p || win.empty()) return "";
    struct stat st;
    if (::stat(p->c_str(), &st) != 0) return "";
    auto slash = p->rfind('/');
    return slash == std::string::npos ? *p : p->substr(slash + 1);
}

void HostServices::copyFile(const std::string& from, const std::string& to) {
    std::string src = hostPath(from);
    std::string dst = hostPath(to);
    if (!isFile(src)) fail(FailureCode::FileNotFound);
    if (!isDir(parentOf(dst))) fail(FailureCode::PathNotFound);
    // Written beside the destination and renamed over it, so an earlier copy is replaced whole
    // or not at all.
    std::string tmp = dst + ".part";
    {
        std::ifstream in(src, std::ios::binary);
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!in) fail(FailureCode::PermissionDenied);
        if (!out) failForErrno(errno, FailureCode::PermissionDenied);
        out << in.rdbuf();
        out.flush();
        if (!out) {
            ::unlink(tmp.c_str());
            fail(FailureCode::DeviceUnavailable);
        }
    }
    struct stat st;
    if (::stat(src.c_str(), &st) == 0) ::chmod(tmp.c_str(), st.st_mode & 07777);
    if (::rename(tmp.c_str(), dst.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        failForErrno(e, FailureCode::PermissionDenied);
    }
}

void HostServices::changeDirectory(const std::string& win) {
    std::string path = hostPath(win);
    if (!isDir(path) || ::chdir(path.c_str()) != 0) fail(FailureCode::PathNotFound);
}

std::string HostServices::programFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return parentOf(std::string(buf, static_cast<std::size_t>(n)));
}

} // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// Leak reports from system libraries the suite does not own (font configuration, the audio
// client, the display connection) would fail every sanitized run of a windowed program; this
// file is in every such program, so the suppressions travel with it. Our own code gets none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libpulse\n"
           "leak:libcanberra\n"
           "leak:libdbus\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libglib\n"
           "leak:libgobject\n";
}
#endif
