// Start-up timing on an X display: for each program, the time from exec to the first frame
// (the first moment its top-level window shows a non-black pixel, on a root window cleared to
// black) and its resident memory at that moment and one second later.
// The watch costs the program nothing while it starts: every top-level window gets a damage
// record when it is created, and only the rectangles the program draws are read back when it
// draws them. (Reading whole windows back in a polling loop kept the single-threaded X server
// busy in proportion to the window's area while the program waited for it, and saw the frame
// only at the next poll.)
//   firstframe N BASELINE PROGRAM [PROGRAM...]
// Every program run is paired with a baseline run just before it (baseline, A, baseline, B, ...,
// N rounds), so load from other work on the machine falls on both sides of each ratio alike. The
// ratio printed is the median of the per-pair ratios; times and memory are medians. Each program
// starts in its own folder, as the suite's programs expect, with its output discarded.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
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

// Whether the rectangle of w holds a pixel that is not black.
bool painted(Display* d, Window w, int x0, int y0, unsigned width, unsigned height) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    const int x1 = std::min<int>(x0 + static_cast<int>(width), a.width);
    const int y1 = std::min<int>(y0 + static_cast<int>(height), a.height);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    if (x1 <= x0 || y1 <= y0) return false;
    XImage* img = XGetImage(d, w, x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
    if (!img) return false;
    bool any = false;
    for (int y = 0; y < img->height && !any; ++y) {
        if (img->bits_per_pixel == 32) {
            const auto* row = reinterpret_cast<const unsigned char*>(img->data) +
                              static_cast<std::size_t>(y) * img->bytes_per_line;
            for (int x = 0; x < img->width * 4 && !any; x += 4)
                any = (row[x] | row[x + 1] | row[x + 2]) != 0;
        } else {
            for (int x = 0; x < img->width && !any; ++x)
                any = XGetPixel(img, x, y) != 0;
        }
    }
    XDestroyImage(img);
    return any;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
} // windows may vanish while we look

std::string folderOf(const std::string& program) {
    const auto slash = program.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : program.substr(0, slash);
}

std::string nameOf(const std::string& program) {
    const auto slash = program.rfind('/');
    return slash == std::string::npos ? program : program.substr(slash + 1);
}

// settle: whether to wait a second after the frame for the later memory figure.
Run measure(Display* d, int damageEvent, const std::string& program, bool settle) {
    Window root = DefaultRootWindow(d);
    XSetWindowBackground(d, root, BlackPixel(d, DefaultScreen(d)));
    XClearWindow(d, root);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folderOf(program).c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    Run r;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return r;
    std::vector<Damage> damages;
    const auto deadline = t0 + std::chrono::seconds(10);
    while (r.ms < 0) {
        const auto now = Clock::now();
        if (now >= deadline) break;
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            poll(&p, 1, static_cast<int>(left.count()) + 1);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify) {
            // Recorded from creation on, so no drawing after the map can be missed.
            damages.push_back(XDamageCreate(d, e.xcreatewindow.window, XDamageReportRawRectangles));
        } else if (e.type == damageEvent + XDamageNotify) {
            // The moment the drawing is known, taken before its pixels are read back to see
            // what it was (which takes longer the larger the rectangle).
            const auto seen = Clock::now();
            const long rss = rssKb(pid);
            const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (painted(d, n.drawable, n.area.x, n.area.y, n.area.width, n.area.height)) {
                r.ms = std::chrono::duration<double, std::milli>(seen - t0).count();
                r.rssFirstKb = rss;
            }
        }
    }
    for (Damage g : damages)
        XDamageDestroy(d, g);
    if (settle) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        r.rssLaterKb = rssKb(pid);
    }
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

struct Figures {
    std::vector<double> ms, ratio, first, later;
    void add(const Run& r, bool settled) {
        ms.push_back(r.ms);
        first.push_back(r.rssFirstKb / 1024.0);
        if (settled) later.push_back(r.rssLaterKb / 1024.0);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s N BASELINE PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 2;
    }
    const std::string baseline = argv[2];
    const std::vector<std::string> programs(argv + 3, argv + argc);
    Figures base;
    std::vector<Figures> fig(programs.size());
    auto run = [&](const std::string& program, bool settle) {
        Run r = measure(d, damageEvent, program, settle);
        if (r.ms < 0) {
            std::fprintf(stderr, "%s: no frame from %s\n", argv[0], program.c_str());
            std::exit(1);
        }
        return r;
    };
    for (int i = 0; i < n; ++i)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            // The baseline's later memory is the same every time; once a round is enough.
            const Run b = run(baseline, p == 0);
            base.add(b, p == 0);
            const Run r = run(programs[p], true);
            fig[p].add(r, true);
            fig[p].ratio.push_back(r.ms / b.ms);
        }
    std::printf("%-16s %12s %8s %14s %14s\n", "program", "first frame", "ratio", "RSS at frame",
                "RSS after 1 s");
    auto line = [](const std::string& name, const Figures& f, double ratio) {
        std::printf("%-16s %9.1f ms %8.2f %11.1f MB %11.1f MB\n", name.c_str(), median(f.ms), ratio,
                    median(f.first), median(f.later));
    };
    line(nameOf(baseline), base, 1.0);
    for (std::size_t p = 0; p < programs.size(); ++p)
        line(nameOf(programs[p]), fig[p], median(fig[p].ratio));
    std::printf("(medians of %d paired runs; ratio: median of program / preceding baseline)\n", n);
    XCloseDisplay(d);
    return 0;
}
