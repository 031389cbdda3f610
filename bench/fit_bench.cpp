// CURVE's polynomial fit against numpy, its peer, on the same file: a curve-fit exchange file of
// N noisy points of a cubic (bench/plot_bench's data) with the order on its last line. In each
// round, in alternating order, CURVE's reading (readFitInput) and fit (fitPolynomial) and numpy's
// (numpy.loadtxt and numpy.polyfit, in bench/fit_peer.py, a process that stays up, timed inside
// it); with a plot_bench program, also CURVE's whole run on that file (read, fit, draw: the first
// frame of its window, one process per round) against numpy reading and fitting it. Wall time,
// medians.
//   fit_bench [ROUNDS [N [ORDER [PLOT_BENCH]]]]    (21 rounds, 10^6 points, order 10)
#include "bench/cubic_file.h"
#include "fit/lsqfile.h"
#include "fit/polyfit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string one, five, fifteen;
    f >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A child process with its standard input and output on pipes; started without a shell.
class Child {
  public:
    explicit Child(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
    }
    ~Child() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void send(const std::string& line) {
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
    }
    std::string line() {
        std::string s;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';)
            s += static_cast<char>(c);
        return s;
    }
    void closeInput() {
        std::fclose(to_);
        to_ = nullptr;
    }

  private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

template <class F> double milliseconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The first frame's milliseconds from plot_bench's line, or NaN.
double wholeRun(const std::string& plotBench, long n, int order, const std::string& file) {
    Child c({plotBench, "curve", std::to_string(n), std::to_string(order), file});
    c.closeInput();
    const std::string s = c.line();
    const auto at = s.find("first frame ");
    return at == std::string::npos ? std::nan("") : std::atof(s.c_str() + at + 12);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const long n = argc > 2 ? std::atol(argv[2]) : 1000000;
    const int order = argc > 3 ? std::atoi(argv[3]) : 10;
    const std::string plotBench = argc > 4 ? argv[4] : "";
    char tmpl[] = "/tmp/fit-bench-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    const std::string file = std::string(tmpl) + "/lsqpoly.txt";
    bench::writeCubicFile(file, n, order);
    const std::string before = loadAverage();

    Child peer({"/usr/bin/python3", FIT_PEER_SCRIPT, file, std::to_string(order)});
    if (peer.line() != "ready") {
        std::fprintf(stderr, "fit_bench: numpy's peer did not start (is python3-numpy there?)\n");
        return 1;
    }
    auto peerTime = [&](const char* command) {
        peer.send(command);
        return std::atof(peer.line().c_str());
    };

    curve::FitInput in = curve::readFitInput(file);
    if (!in.ok()) {
        std::fprintf(stderr, "fit_bench: %s\n", in.error.c_str());
        return 1;
    }
    std::vector<double> fit, numpyFit, read, numpyRead, whole, numpyWhole;
    curve::PolyFit result;
    for (int r = 0; r < rounds; ++r) {
        auto ours = [&] {
            read.push_back(milliseconds([&] { in = curve::readFitInput(file); }));
            fit.push_back(milliseconds([&] { result = curve::fitPolynomial(in.x, in.y, order); }));
        };
        auto theirs = [&] {
            numpyRead.push_back(peerTime("read"));
            numpyFit.push_back(peerTime("fit"));
        };
        if (r % 2 == 0) {
            ours();
            theirs();
        } else {
            theirs();
            ours();
        }
        if (!plotBench.empty()) {
            if (r % 2 == 0) whole.push_back(wholeRun(plotBench, n, order, file));
            numpyWhole.push_back(peerTime("both"));
            if (r % 2 == 1) whole.push_back(wholeRun(plotBench, n, order, file));
        }
    }
    // The two fits side by side: CURVE's significant digits, and how far numpy's lie from them.
    peer.send("coef");
    std::istringstream coef(peer.line());
    double worst = 0;
    for (std::size_t j = 0; j < result.powers.size(); ++j) {
        double c = 0;
        coef >> c;
        worst = std::max(worst, std::fabs(c - result.powers[j]) /
                                    std::max(std::fabs(result.powers[j]), 1e-300));
    }
    peer.send("quit");
    const auto [fewest, most] =
        std::minmax_element(result.powersDigits.begin(), result.powersDigits.end());

    std::printf("%ld points, order %d, %d interleaved rounds (wall time, medians); load average "
                "%s before, %s after\n",
                n, order, rounds, before.c_str(), loadAverage().c_str());
    std::printf("%-38s %10s %10s %8s %8s\n", "", "CURVE", "numpy", "ratio", "goal");
    std::printf("%-38s %7.1f ms %7.1f ms %8.2f %8s\n", "fit (fitPolynomial / numpy.polyfit)",
                median(fit), median(numpyFit), median(fit) / median(numpyFit), "<= 1");
    std::printf("%-38s %7.1f ms %7.1f ms %8.2f\n", "read (readFitInput / numpy.loadtxt)",
                median(read), median(numpyRead), median(read) / median(numpyRead));
    if (!whole.empty())
        std::printf("%-38s %7.1f ms %7.1f ms %8.2f %8s\n",
                    "whole run (read, fit, draw / read, fit)", median(whole), median(numpyWhole),
                    median(whole) / median(numpyWhole), "<= 0.6");
    std::printf("CURVE's power coefficients keep %d to %d significant digits%s; numpy's differ "
                "from them by up to %.2g (relative)\n",
                *fewest, *most, result.powersAccurate ? " (all shown digits)" : "", worst);
    std::filesystem::remove_all(tmpl);
    return 0;
}
