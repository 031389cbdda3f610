// Start-up timing on an X display: for each program, the time from exec to the first frame
// (the first moment its top-level window shows a non-black pixel, on a root window cleared to
// black) and its resident memory at that moment and one second later. Each program runs N times,
// interleaved, and the medians are printed with the ratio of each program to the first.
//   firstframe N PROGRAM [PROGRAM...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double ms = -1;
    long rssFirstKb = 0, rssLaterKb = 0;
};

long rssKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

bool painted(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return false;
    bool any = false;
    for (int y = 0; y < a.height && !any; ++y)
        for (int x = 0; x < a.width && !any; ++x)
            any = XGetPixel(img, x, y) != 0;
    XDestroyImage(img);
    return any;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
} // windows may vanish while we look

Run measure(Display* d, const char* program) {
    Window root = DefaultRootWindow(d);
    XSetWindowBackground(d, root, BlackPixel(d, DefaultScreen(d)));
    XClearWindow(d, root);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);

    Run r;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto t0 = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return r;
    std::vector<Window> mapped;
    const auto deadline = t0 + std::chrono::seconds(10);
    while (Clock::now() < deadline && r.ms < 0) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify) mapped.push_back(e.xmap.window);
        }
        for (Window w : mapped)
            if (painted(d, w)) {
                r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                r.rssFirstKb = rssKb(pid);
                break;
            }
        if (r.ms < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    r.rssLaterKb = rssKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(d, root, NoEventMask);
    XSync(d, True);
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const int programs = argc - 2;
    std::vector<std::vector<double>> ms(programs), first(programs), later(programs);
    for (int i = 0; i < n; ++i)
        for (int p = 0; p < programs; ++p) {
            Run r = measure(d, argv[2 + p]);
            if (r.ms < 0) {
                std::fprintf(stderr, "%s: no frame from %s\n", argv[0], argv[2 + p]);
                return 1;
            }
            ms[p].push_back(r.ms);
            first[p].push_back(r.rssFirstKb / 1024.0);
            later[p].push_back(r.rssLaterKb / 1024.0);
        }
    std::printf("%-40s %12s %8s %14s %14s\n", "program (medians of runs)", "first frame", "ratio",
                "RSS at frame", "RSS after 1 s");
    const double base = median(ms[0]);
    for (int p = 0; p < programs; ++p) {
        std::string name = argv[2 + p];
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        std::printf("%-40s %9.1f ms %8.2f %11.1f MB %11.1f MB\n", name.c_str(), median(ms[p]),
                    median(ms[p]) / base, median(first[p]), median(later[p]));
    }
    XCloseDisplay(d);
    return 0;
}
