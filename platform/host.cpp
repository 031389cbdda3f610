#include "platform/host.h"

#include <canberra.h>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/exchange.h"
#include "common/failure.h"
#include "common/latin1.h"
#include "platform/autostart.h"
#include "platform/safefile.h"

extern char** environ;

namespace platform {

using common::fail;
using common::FailureCode;

// libcanberra, opened by the sound worker for the first sound rather than linked: linked, it
// and its decoders and module loader were mapped and relocated before every program's main(),
// and searched by every symbol the program bound after, sound or not.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_play) play = nullptr;

    // Whether the library is there with all four; its own name, found as the program's linked
    // libraries are.
    bool open() {
        void* lib = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return false;
        create = reinterpret_cast<decltype(create)>(::dlsym(lib, "ca_context_create"));
        destroy = reinterpret_cast<decltype(destroy)>(::dlsym(lib, "ca_context_destroy"));
        cancel = reinterpret_cast<decltype(cancel)>(::dlsym(lib, "ca_context_cancel"));
        play = reinterpret_cast<decltype(play)>(::dlsym(lib, "ca_context_play"));
        if (create && destroy && cancel && play) return true; // open for the program's life
        ::dlclose(lib);
        return false;
    }
};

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
        Canberra ca;
        bool opened = false;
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
            if (!opened && !(opened = ca.open())) break; // no sound library: nothing plays
            if (!ctx && ca.create(&ctx) != CA_SUCCESS) ctx = nullptr;
            if (!ctx) continue; // no audio at all: nothing to play on
            ca.cancel(ctx, 1);
            int r = CA_ERROR_NOTFOUND;
            if (!file.empty()) r = ca.play(ctx, 1, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr);
            if (r != CA_SUCCESS) ca.play(ctx, 1, CA_PROP_EVENT_ID, "bell", nullptr);
        }
        if (ctx) ca.destroy(ctx);
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::string pending_;
    bool hasPending_ = false;
    bool stop_ = false;
    std::thread worker_;
};

HostServices::HostServices() = default;

HostServices::~HostServices() {
    for (auto& [command, watch] : started_)
        if (watch.pidfd >= 0) ::close(watch.pidfd);
    for (auto& [path, fd] : locks_)
        ::close(fd);
}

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

// The failure a refused or failed file operation is reported as.
[[noreturn]] void failFor(files::Problem p) {
    using files::Problem;
    switch (p) {
    case Problem::Missing:
        fail(FailureCode::FileNotFound);
    case Problem::NoFolder:
        fail(FailureCode::PathNotFound);
    case Problem::Folder:
    case Problem::Denied:
        fail(FailureCode::PermissionDenied);
    case Problem::NotRegular:
    case Problem::TooLarge:
        fail(FailureCode::PathFileAccessError);
    case Problem::Device:
    case Problem::None:
        break;
    }
    fail(FailureCode::DeviceUnavailable);
}

std::string nameOf(const std::string& p) {
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The start time of a process in clock ticks since boot (field 22 of its stat line), or -1.
long long startTime(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 3 && field == "Z") return -1; // ended, not yet reaped
    return rest ? std::atoll(field.c_str()) : -1;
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
    // A program started while a request is pending holds its lock too, so the lock lasts while
    // the engine runs even when this window is closed first.
    std::vector<int> inherit;
    for (auto& [lockPath, fd] : locks_)
        inherit.push_back(fd);

    int pipefd[2], go[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) fail(FailureCode::FileNotFound);
    if (::pipe2(go, O_CLOEXEC) != 0) {
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        fail(FailureCode::FileNotFound);
    }
    // Fork twice so the program is adopted by init: the starter never waits for it and leaves
    // no zombie behind. The pipe carries the program's process id, then exec's errno when exec
    // fails. The program waits on `go` until the starter watches it, so it cannot end (and its
    // id be reused) before the watch begins.
    pid_t child = ::fork();
    if (child < 0) {
        for (int fd : {pipefd[0], pipefd[1], go[0], go[1]})
            ::close(fd);
        fail(FailureCode::FileNotFound);
    }
    if (child == 0) {
        ::close(pipefd[0]);
        ::close(go[1]);
        pid_t grand = ::fork();
        if (grand == 0) {
            ::setsid();
            pid_t me = ::getpid();
            ssize_t told = ::write(pipefd[1], &me, sizeof me);
            (void)told;
            char byte;
            while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
            }
            for (int fd : inherit)
                ::fcntl(fd, F_SETFD, 0);
            ::execve(argv[0], argv.data(), envp.data());
            int err = errno;
            ssize_t w = ::write(pipefd[1], &err, sizeof err);
            (void)w;
            ::_exit(127);
        }
        ::_exit(grand < 0 ? 1 : 0);
    }
    ::close(pipefd[1]);
    ::close(go[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    pid_t started = 0;
    int err = 0;
    ssize_t got, n = 0;
    while ((got = ::read(pipefd[0], &started, sizeof started)) < 0 && errno == EINTR) {
    }
    const bool told = got == static_cast<ssize_t>(sizeof started);
    if (told) watch(command, started);
    // Go (closing the pipe is the signal, also should this process die first).
    ::close(go[1]);
    if (told)
        while ((n = ::read(pipefd[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
    ::close(pipefd[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told ||
        n == static_cast<ssize_t>(sizeof err)) {
        if (auto it = started_.find(command); it != started_.end()) {
            if (it->second.pidfd >= 0) ::close(it->second.pidfd);
            started_.erase(it);
        }
        fail(FailureCode::FileNotFound);
    }
}

// The started program is watched through a pidfd, which stays true to that one process (a
// reused process id cannot fool it) and turns readable when it ends. Where the kernel has no
// pidfds, the process id and its start time stand in.
void HostServices::watch(const std::string& command, long pid) {
    Watch w;
    w.pid = pid;
#ifdef SYS_pidfd_open
    w.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (w.pidfd < 0 && errno == ESRCH) w.pid = 0; // ended already
#endif
    if (w.pidfd < 0 && w.pid > 0) w.startTime = startTime(pid);
    if (auto it = started_.find(command); it != started_.end() && it->second.pidfd >= 0)
        ::close(it->second.pidfd);
    started_[command] = w;
}

bool HostServices::programRunning(const std::string& command) {
    auto it = started_.find(command);
    if (it == started_.end()) return false;
    const Watch& w = it->second;
    if (w.pidfd >= 0) {
        pollfd p{w.pidfd, POLLIN, 0};
        return ::poll(&p, 1, 0) == 0;
    }
    return w.pid > 0 && w.startTime >= 0 && startTime(w.pid) == w.startTime;
}

bool HostServices::lockRequest(const std::string& exchangeFile) {
    std::string path = lockPath(exchangeFile);
    if (locks_.count(path)) return true;
    bool busy = false;
    int fd = files::takeLock(path, busy);
    if (fd >= 0) {
        locks_[path] = fd;
        return true;
    }
    if (busy) return false;
    failFor(files::kindOf(path) == files::Kind::None ? files::Problem::Denied
                                                     : files::Problem::NotRegular);
}

void HostServices::releaseRequest(const std::string& exchangeFile) {
    std::string path = lockPath(exchangeFile);
    if (auto it = locks_.find(path); it != locks_.end()) {
        files::dropLock(it->second, path);
        locks_.erase(it);
    }
}

std::string HostServices::lockPath(const std::string& exchangeFile) const {
    std::string path = hostPath(exchangeFile);
    std::string name = nameOf(path);
    return path.substr(0, path.size() - name.size()) + common::exchange::lockName(name);
}

void HostServices::playSound(const std::string& file) {
    auto p = paths_.toHost(file);
    play(p && isFile(*p) ? *p : std::string());
}

void HostServices::beep() {
    play(std::string());
}

void HostServices::play(std::string hostFile) {
    if (soundsHeld_) {
        // A newer sound replaces one waiting, as it replaces one playing.
        waitingSound_ = std::move(hostFile);
        soundWaiting_ = true;
        return;
    }
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    sound_->play(std::move(hostFile));
}

void HostServices::holdSounds() {
    soundsHeld_ = true;
}

void HostServices::releaseSounds() {
    soundsHeld_ = false;
    if (!soundWaiting_) return;
    soundWaiting_ = false;
    play(std::move(waitingSound_));
}

Date HostServices::today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday + 1};
}

void HostServices::writeLines(const std::string& file, const std::vector<std::string>& lines) {
    files::Wrote w = files::writeFile(hostPath(file), common::exchange::linesBytes(lines));
    if (!w.ok()) failFor(w.problem);
}

std::string HostServices::readFirstField(const std::string& file) {
    // Only the start of the file is read: a huge file costs no more than a real answer.
    files::Read r = files::readFile(hostPath(file), common::exchange::kResultReadBytes, false);
    if (r.problem == files::Problem::Folder) fail(FailureCode::FileNotFound);
    if (r.problem != files::Problem::None) failFor(r.problem);
    auto field = common::exchange::firstField(r.bytes);
    if (!field) fail(FailureCode::InputPastEndOfFile);
    return common::exchange::shownField(*field);
}

std::string HostServices::readSmallFile(const std::string& file, std::size_t limit) {
    files::Read r = files::readFile(hostPath(file), limit, true);
    if (r.problem == files::Problem::Folder) fail(FailureCode::FileNotFound);
    if (r.problem != files::Problem::None) failFor(r.problem);
    return std::move(r.bytes);
}

bool HostServices::fileExists(const std::string& file) {
    auto p = paths_.toHost(file);
    return p && files::kindOf(*p) == files::Kind::Regular;
}

void HostServices::deleteFile(const std::string& file) {
    std::string path = hostPath(file);
    files::Kind k = files::kindOf(path);
    // A link, FIFO or device is removed itself; what it leads to is never touched.
    if (k == files::Kind::None || k == files::Kind::Folder) fail(FailureCode::FileNotFound);
    if (::unlink(path.c_str()) != 0) failForErrno(errno, FailureCode::PermissionDenied);
}

bool HostServices::removeLeftover(const std::string& file) {
    std::string path = hostPath(file);
    files::removeLeftovers(path);
    files::Kind k = files::kindOf(path);
    if (k == files::Kind::None || k == files::Kind::Folder) return false;
    if (::unlink(path.c_str()) != 0) failForErrno(errno, FailureCode::PermissionDenied);
    return true;
}

std::string HostServices::dirLookup(const std::string& win) {
    // The Startup folders are the user's autostart here.
    if (auto name = startupFolderName(win, paths_)) return *name;
    auto p = paths_.toHost(win);
    if (!p || win.empty()) return "";
    struct stat st;
    if (::stat(p->c_str(), &st) != 0) return "";
    auto slash = p->rfind('/');
    return slash == std::string::npos ? *p : p->substr(slash + 1);
}

void HostServices::copyFile(const std::string& from, const std::string& to) {
    std::string src = hostPath(from);
    // A program placed in a Startup folder is copied to the user's data folder and started at
    // log-on by an autostart entry.
    const auto startup = startupFileName(to, paths_);
    if (startup && !isFile(src)) fail(FailureCode::FileNotFound);
    std::string dst = startup ? startupCopyPath(*startup) : hostPath(to);
    if (!isFile(src)) fail(FailureCode::FileNotFound);
    if (!isDir(parentOf(dst))) fail(FailureCode::PathNotFound);
    files::Wrote w = files::copyFile(src, dst);
    if (!w.ok()) failFor(w.problem);
    // The copy is in place; the entry that starts it at log-on follows it.
    if (startup) {
        const std::string entry = autostartEntryPath(*startup);
        files::Wrote e = files::writeFile(entry, autostartEntry(dst, withoutExe(*startup)));
        if (!e.ok()) failFor(e.problem);
    }
}

void HostServices::changeDirectory(const std::string& win) {
    std::string path = hostPath(win);
    if (!isDir(path) || ::chdir(path.c_str()) != 0) fail(FailureCode::PathNotFound);
}

std::string HostServices::programFolder() {
    // The installed suite's launcher (/usr/bin/mathdesk) names the user's own working folder,
    // since the installed folder is not the user's to write; a built folder has no such name.
    if (const char* own = std::getenv("MATHDESK_FOLDER"); own && own[0] == '/') return own;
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
