// The later programs' methods against their floors: each method as the program calls it, timed
// beside the plain compiled C++ that does the same arithmetic (or the obvious reference
// implementation), in the same run. Every case is named CASE/method and CASE/floor (and
// CASE/floor-...: further floors that add back one of the method's costs); after the runs the
// medians are printed side by side with their ratios, and each case says what it checked (the
// floor reaches the method's answer). Processor time; by default 9 interleaved repetitions.
#include "bench/methods_floor.h"
#include "integrate/rules.h"
#include "linear/double/itersolver.h"
#include "linear/double/matrixops.h"
#include "roots/fixpoint.h"
#include "roots/newton.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The checks' findings, one line per case, printed under the table.
std::vector<std::pair<std::string, std::string>>& notes() {
    static std::vector<std::pair<std::string, std::string>> n;
    return n;
}

void note(const std::string& name, const std::string& text) {
    notes().emplace_back(name, text);
}

// The cases in the order they were registered, for the table.
std::vector<std::string>& registered() {
    static std::vector<std::string> r;
    return r;
}

// The goals the issue tracker set, by case: printed beside the ratio.
std::map<std::string, std::string>& goals() {
    static std::map<std::string, std::string> g;
    return g;
}

template <class F> benchmark::internal::Benchmark* bench(const std::string& name, F f) {
    registered().push_back(name);
    return benchmark::RegisterBenchmark(name.c_str(), f);
}

std::string format(const char* fmt, double a, double b = 0, double c = 0, double d = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

// Fixed entries in [-1, 1) from a linear congruential sequence, so every run sees one matrix.
struct Entries {
    std::uint64_t state;
    double next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * 0x1p-52 - 1;
    }
};

matrix::Matrix randomMatrix(int rows, int cols, std::uint64_t seed) {
    Entries e{seed};
    matrix::Matrix m(rows, cols);
    for (double& v : m.a)
        v = e.next();
    return m;
}

expr::Program compiled(const std::string& text, const std::string& variables) {
    expr::Dialect d;
    d.order = expr::RemovalOrder::Bisection;
    d.numbers = true;
    d.variables = variables;
    d.constantPerLetter = true;
    expr::CompileResult r = expr::compile(expr::normalize(text), d, {});
    if (!r.ok) throw std::runtime_error(text + ": " + expr::describe(r.error));
    return std::move(r.program);
}

// ---- MATINV: Gauss-Jordan with partial pivoting, nothing else ----

[[gnu::noinline]] matrix::Matrix floorInverse(const matrix::Matrix& A) {
    const int n = A.rows;
    matrix::Matrix W = A, X = matrix::Matrix::identity(n);
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(W(i, k)) > std::fabs(W(p, k))) p = i;
        if (p != k)
            for (int j = 0; j < n; ++j) {
                std::swap(W(k, j), W(p, j));
                std::swap(X(k, j), X(p, j));
            }
        const double pivot = W(k, k);
        for (int j = k; j < n; ++j)
            W(k, j) /= pivot;
        for (int j = 0; j < n; ++j)
            X(k, j) /= pivot;
        for (int i = 0; i < n; ++i) {
            if (i == k) continue;
            const double f = W(i, k);
            for (int j = k; j < n; ++j)
                W(i, j) -= f * W(k, j);
            for (int j = 0; j < n; ++j)
                X(i, j) -= f * X(k, j);
        }
    }
    return X;
}

// Entries in [-1, 1) times size: at 1 no row needs scaling, at 100 every row does.
void matinvCase(int order, double size = 1) {
    matrix::Matrix A = randomMatrix(order, order, 1000 + static_cast<unsigned>(order));
    for (double& v : A.a)
        v *= size;
    const std::string name =
        "Matinv/" + std::to_string(order) + (size == 1 ? "" : "x" + std::to_string(int(size)));
    goals()[name] = "<= 1.2";
    const matrix::Inverse inv = matrix::invert(A);
    const matrix::Matrix X = floorInverse(A);
    if (inv.status != matrix::InverseStatus::Inverted) throw std::runtime_error(name);
    double worst = 0, big = 0;
    for (std::size_t k = 0; k < X.a.size(); ++k) {
        worst = std::max(worst, std::fabs(X.a[k] - inv.inverse.a[k]));
        big = std::max(big, std::fabs(inv.inverse.a[k]));
    }
    note(name, format("condition %.3g; floor's inverse within %.2g (relative to the largest "
                      "entry) of the method's; residual |AX-I| method %.2g, floor %.2g",
                      inv.condition, worst / big, matrix::residual(A, inv.inverse),
                      matrix::residual(A, X)));
    bench(name + "/method", [A](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Inverse r = matrix::invert(A);
            benchmark::DoNotOptimize(r.inverse.a.data());
        }
    });
    bench(name + "/floor", [A](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Matrix r = floorInverse(A);
            benchmark::DoNotOptimize(r.a.data());
        }
    });
}

// ---- MATMUL and MATADD: the plain loops ----

[[gnu::noinline]] matrix::Matrix floorProduct(const matrix::Matrix& A, const matrix::Matrix& B) {
    matrix::Matrix C(A.rows, B.cols);
    for (int i = 0; i < A.rows; ++i)
        for (int j = 0; j < B.cols; ++j) {
            double s = 0;
            for (int k = 0; k < A.cols; ++k)
                s += A(i, k) * B(k, j);
            C(i, j) = s;
        }
    return C;
}

[[gnu::noinline]] matrix::Matrix floorSum(const matrix::Matrix& A, const matrix::Matrix& B) {
    matrix::Matrix C(A.rows, A.cols);
    for (std::size_t k = 0; k < A.a.size(); ++k)
        C.a[k] = A.a[k] + B.a[k];
    return C;
}

void matmulCases() {
    const int n = matrix::kMaxSize;
    const matrix::Matrix A = randomMatrix(n, n, 7), B = randomMatrix(n, n, 8);
    {
        const matrix::Matrix m = matrix::multiply(A, B), f = floorProduct(A, B);
        double worst = 0;
        for (std::size_t k = 0; k < m.a.size(); ++k) {
            const double ulp = std::nextafter(std::fabs(m.a[k]), INFINITY) - std::fabs(m.a[k]);
            worst = std::max(worst, std::fabs(m.a[k] - f.a[k]) / ulp);
        }
        note("Matmul/9", format("the plain product differs from the compensated one by up to "
                                "%.0f ulps",
                                worst));
    }
    bench("Matmul/9/method", [A, B](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Matrix r = matrix::multiply(A, B);
            benchmark::DoNotOptimize(r.a.data());
        }
    });
    bench("Matmul/9/floor", [A, B](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Matrix r = floorProduct(A, B);
            benchmark::DoNotOptimize(r.a.data());
        }
    });
    note("Matadd/9", matrix::add(A, B) == floorSum(A, B) ? "identical sums" : "SUMS DIFFER");
    bench("Matadd/9/method", [A, B](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Matrix r = matrix::add(A, B);
            benchmark::DoNotOptimize(r.a.data());
        }
    });
    bench("Matadd/9/floor", [A, B](benchmark::State& state) {
        for (auto _ : state) {
            matrix::Matrix r = floorSum(A, B);
            benchmark::DoNotOptimize(r.a.data());
        }
    });
}

// ---- TANGENT: a sign-change scan of the same size, each bracket polished by Newton ----

struct FloorRoots {
    std::vector<double> roots;
    long long evaluations = 0; // of f and of f' each
    long long newtonSteps = 0;
};

// The scan's points as the method makes them; Newton from the end with the smaller |f|, a step
// that leaves the bracket replaced by bisection, until a step is lost in the last bits of x.
template <class F, class D>
[[gnu::noinline]] FloorRoots floorRoots(F f, D df, double a, double b, int n) {
    FloorRoots out;
    std::vector<double> xs(static_cast<std::size_t>(n) + 1), fs(xs.size());
    for (int i = 0; i <= n; ++i) {
        xs[static_cast<std::size_t>(i)] = std::lerp(a, b, static_cast<double>(i) / n);
        fs[static_cast<std::size_t>(i)] = f(xs[static_cast<std::size_t>(i)]);
    }
    out.evaluations += n + 1;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    for (std::size_t i = 0; i <= static_cast<std::size_t>(n); ++i) {
        if (fs[i] == 0) {
            out.roots.push_back(xs[i]);
            continue;
        }
        if (i == static_cast<std::size_t>(n) || fs[i + 1] == 0 || (fs[i] > 0) == (fs[i + 1] > 0))
            continue;
        double lo = xs[i], hi = xs[i + 1], flo = fs[i];
        double x = std::fabs(fs[i]) <= std::fabs(fs[i + 1]) ? lo : hi;
        for (int it = 0; it < 200; ++it) {
            const double fx = f(x), d = df(x);
            ++out.evaluations;
            ++out.newtonSteps;
            if (fx == 0) break;
            if ((fx > 0) == (flo > 0))
                lo = x, flo = fx;
            else
                hi = x;
            // A Newton step lost in the last bits of x is convergence, wherever it would land.
            double next = x - fx / d;
            if (std::fabs(next - x) <= 4 * eps * std::fabs(x)) break;
            if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
            x = next;
        }
        out.roots.push_back(x);
    }
    return out;
}

template <class F, class D>
void tangentCase(const std::string& name, const std::string& text, F f, D df, double a, double b) {
    const expr::Program p = compiled(text, "x");
    const roots::RootSearch r = roots::findRoots(p, a, b);
    const int n = roots::SearchOptions{}.subintervals;
    const FloorRoots fl = floorRoots(f, df, a, b, n);
    long long methodSteps = 0;
    double worst = 0;
    for (std::size_t k = 0; k < r.roots.size(); ++k) {
        methodSteps += static_cast<long long>(r.roots[k].work.size());
        if (k < fl.roots.size()) worst = std::max(worst, std::fabs(r.roots[k].x - fl.roots[k]));
    }
    note(name, format("%.0f roots (floor %.0f, largest difference %.2g); scan of %.0f points",
                      static_cast<double>(r.roots.size()), static_cast<double>(fl.roots.size()),
                      worst, n + 1.0) +
                   format("; Newton and bisection steps: method %.0f, floor %.0f (the floor "
                          "evaluates f at %.0f points in all)",
                          static_cast<double>(methodSteps), static_cast<double>(fl.newtonSteps),
                          static_cast<double>(fl.evaluations)));
    bench(name + "/method", [p, a, b](benchmark::State& state) {
        for (auto _ : state) {
            roots::RootSearch s = roots::findRoots(p, a, b);
            benchmark::DoNotOptimize(s.roots.data());
        }
    });
    bench(name + "/floor", [f, df, a, b, n](benchmark::State& state) {
        for (auto _ : state) {
            FloorRoots s = floorRoots(f, df, a, b, n);
            benchmark::DoNotOptimize(s.roots.data());
        }
    });
}

// ---- FIXPOINT: x = cos(y)/2, y = sin(x)/2 + 0.5, all components at once ----

constexpr double kFixTolerance = 1e-10;
constexpr int kFixMax = 500;

struct FloorFix {
    double x, y;
    int iterations;
};

[[gnu::noinline]] FloorFix floorFixpoint(double x, double y) {
    for (int k = 1; k <= kFixMax; ++k) {
        const double nx = std::cos(y) / 2, ny = std::sin(x) / 2 + 0.5;
        const double moved = std::max(std::fabs(nx - x), std::fabs(ny - y));
        const double size = std::max(std::fabs(nx), std::fabs(ny));
        x = nx, y = ny;
        if (moved / size <= kFixTolerance) return {x, y, k};
    }
    return {x, y, kFixMax};
}

void fixpointCase() {
    const std::vector<expr::Program> g = {compiled("cos(y)/2", "xy"),
                                          compiled("sin(x)/2+0.5", "xy")};
    const std::vector<double> start = {1, 1};
    roots::FixedPointOptions o;
    o.tolerance = kFixTolerance;
    o.maxIterations = kFixMax;
    const roots::FixedPointResult r = roots::iterate(g, start, o);
    const FloorFix fl = floorFixpoint(start[0], start[1]);
    note("Fixpoint",
         format("iterations: method %.0f, floor %.0f; answers differ by %.2g, %.2g", r.iterations,
                fl.iterations, std::fabs(r.x[0] - fl.x), std::fabs(r.x[1] - fl.y)));
    bench("Fixpoint/method", [g, start, o](benchmark::State& state) {
        for (auto _ : state) {
            roots::FixedPointResult s = roots::iterate(g, start, o);
            benchmark::DoNotOptimize(s.x.data());
        }
    });
    bench("Fixpoint/floor", [start](benchmark::State& state) {
        for (auto _ : state) {
            double x = start[0], y = start[1];
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            FloorFix s = floorFixpoint(x, y);
            benchmark::DoNotOptimize(s);
        }
    });
}

// ---- ITERSOL: Gauss-Seidel sweeps on a diagonally dominant system of order 9 ----

constexpr double kSweepTolerance = 1e-12;
constexpr int kSweepMax = 200;

// The same sweeps and stop as linsys::gaussSeidel, each row's sum in Wide (double: the plain
// loop; long double: the method's arithmetic), without the recorded iterates and the residual.
template <class Wide>
[[gnu::noinline]] int floorSweeps(const linsys::RealSystem& s, std::vector<double>& x) {
    const int n = s.n;
    for (int sweep = 1; sweep <= kSweepMax; ++sweep) {
        double moved = 0, size = 0;
        for (int i = 0; i < n; ++i) {
            Wide sum = s.b[static_cast<std::size_t>(i)];
            for (int j = 0; j < n; ++j)
                if (j != i) sum -= static_cast<Wide>(s.at(i, j)) * x[static_cast<std::size_t>(j)];
            const double next = static_cast<double>(sum / s.at(i, i));
            moved = std::max(moved, std::fabs(next - x[static_cast<std::size_t>(i)]));
            x[static_cast<std::size_t>(i)] = next;
        }
        for (double v : x)
            size = std::max(size, std::fabs(v));
        if (moved / size <= kSweepTolerance) return sweep;
    }
    return kSweepMax;
}

void itersolCase() {
    const int n = 9;
    linsys::RealSystem s;
    s.n = n;
    Entries e{99};
    s.a.resize(static_cast<std::size_t>(n * n));
    s.b.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double others = 0;
        for (int j = 0; j < n; ++j) {
            s.a[static_cast<std::size_t>(i * n + j)] = e.next();
            if (j != i) others += std::fabs(s.a[static_cast<std::size_t>(i * n + j)]);
        }
        // Dominant, but not so strongly that a few sweeps would do.
        s.a[static_cast<std::size_t>(i * n + i)] = 1.25 * others;
        s.b[static_cast<std::size_t>(i)] = e.next();
    }
    if (linsys::checkDominance(s).kind != linsys::Dominance::Strict)
        throw std::runtime_error("Gauss-Seidel system is not dominant");
    const std::vector<double> start(static_cast<std::size_t>(n), 0.0);
    const linsys::IterResult r = linsys::gaussSeidel(s, start, kSweepTolerance, kSweepMax);
    std::vector<double> xd = start, xl = start;
    const int sd = floorSweeps<double>(s, xd), sl = floorSweeps<long double>(s, xl);
    double dd = 0, dl = 0;
    for (int i = 0; i < n; ++i) {
        dd = std::max(
            dd, std::fabs(xd[static_cast<std::size_t>(i)] - r.x[static_cast<std::size_t>(i)]));
        dl = std::max(
            dl, std::fabs(xl[static_cast<std::size_t>(i)] - r.x[static_cast<std::size_t>(i)]));
    }
    note("Gaussseidel/9",
         format("sweeps: method %.0f, floor %.0f, floor in long double %.0f", r.sweeps, sd, sl) +
             format("; solutions differ by %.2g (double), %.2g (long double)", dd, dl));
    bench("Gaussseidel/9/method", [s, start](benchmark::State& state) {
        for (auto _ : state) {
            linsys::IterResult it = linsys::gaussSeidel(s, start, kSweepTolerance, kSweepMax);
            benchmark::DoNotOptimize(it.x.data());
        }
    });
    bench("Gaussseidel/9/floor", [s, start](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<double> x = start;
            benchmark::DoNotOptimize(floorSweeps<double>(s, x));
        }
    });
    bench("Gaussseidel/9/floor-long-double", [s, start](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<double> x = start;
            benchmark::DoNotOptimize(floorSweeps<long double>(s, x));
        }
    });
}

// ---- AREATRAP and AREA38: the rule with its estimate against the plain rule ----

void ruleCase(const std::string& name, integrate::Rule rule, long long n,
              double (*floorRule)(double, double, long long)) {
    const expr::Program p = [] {
        expr::CompileResult c = expr::compile("sin(x)*exp(x)", expr::RemovalOrder::Simpson, {});
        if (!c.ok) throw std::runtime_error("sin(x)*exp(x)");
        return std::move(c.program);
    }();
    constexpr double lower = 1, upper = 2;
    const integrate::Outcome o = integrate::integrate(p, lower, upper, n, rule);
    const double fl = floorRule(lower, upper, n);
    const double exact = (std::exp(2.0) * (std::sin(2.0) - std::cos(2.0)) -
                          std::exp(1.0) * (std::sin(1.0) - std::cos(1.0))) /
                         2;
    note(name, format("%.0f intervals on [1, 2]; error: method %.3g (estimate %.3g), floor %.3g",
                      static_cast<double>(n), o.integral - exact, o.estimate, fl - exact));
    bench(name + "/method", [p, n, rule](benchmark::State& state) {
        for (auto _ : state) {
            integrate::Outcome r = integrate::integrate(p, lower, upper, n, rule);
            benchmark::DoNotOptimize(r.integral);
        }
    })->Unit(benchmark::kMillisecond);
    bench(name + "/floor", [n, floorRule](benchmark::State& state) {
        for (auto _ : state) {
            long long m = n;
            benchmark::DoNotOptimize(m);
            benchmark::DoNotOptimize(floorRule(lower, upper, m));
        }
    })->Unit(benchmark::kMillisecond);
}

// ---- The table: every method beside its floors ----

class PairReporter : public benchmark::ConsoleReporter {
  public:
    // brief: the table alone, without the per-run lines.
    explicit PairReporter(bool brief) : brief_(brief) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        if (!brief_) ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (!single && !(r.run_type == Run::RT_Aggregate && r.aggregate_name == "median"))
                continue;
            const double ns =
                r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            ns_[r.run_name.function_name] = ns;
        }
    }

    void table() const {
        if (ns_.empty()) return;
        std::printf("\n%-34s %12s %12s %8s %8s\n", "case (processor time, medians)", "method",
                    "floor", "ratio", "goal");
        for (const std::string& name : registered()) {
            if (!ns_.count(name)) continue;
            const auto slash = name.rfind('/');
            const std::string group = name.substr(0, slash), kind = name.substr(slash + 1);
            if (kind != "method") continue;
            const double m = ns_.at(name);
            for (const std::string& other : registered()) {
                const auto s = other.rfind('/');
                if (!ns_.count(other) || other.substr(0, s) != group ||
                    other.substr(s + 1).rfind("floor", 0) != 0)
                    continue;
                const double f = ns_.at(other);
                const auto goal = goals().find(group);
                std::printf(
                    "%-34s %12s %12s %8.2f %8s\n",
                    (group +
                     (other.substr(s + 1) == "floor" ? "" : " (" + other.substr(s + 1) + ")"))
                        .c_str(),
                    human(m).c_str(), human(f).c_str(), m / f,
                    goal == goals().end() ? "" : goal->second.c_str());
            }
        }
        std::printf("\n");
        for (const auto& [name, text] : notes()) {
            const bool ran = std::any_of(ns_.begin(), ns_.end(), [&](const auto& o) {
                return o.first.rfind(name + "/", 0) == 0;
            });
            if (ran) std::printf("%s: %s\n", name.c_str(), text.c_str());
        }
    }

  private:
    static std::string human(double ns) {
        char buf[32];
        if (ns >= 1e6)
            std::snprintf(buf, sizeof buf, "%.2f ms", ns / 1e6);
        else if (ns >= 1e3)
            std::snprintf(buf, sizeof buf, "%.2f us", ns / 1e3);
        else
            std::snprintf(buf, sizeof buf, "%.1f ns", ns);
        return buf;
    }

    bool brief_;
    std::map<std::string, double> ns_;
};

} // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions and their medians unless the command line says otherwise;
    // --brief prints only the table.
    std::vector<char*> args(argv, argv + argc);
    const auto briefFlag = std::find_if(
        args.begin() + 1, args.end(), [](const char* a) { return std::strcmp(a, "--brief") == 0; });
    const bool brief = briefFlag != args.end();
    if (brief) args.erase(briefFlag);
    std::string reps = "--benchmark_repetitions=9",
                interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    auto given = [&](const char* flag) {
        return std::any_of(args.begin() + 1, args.end(), [&](const char* a) {
            return std::strncmp(a, flag, std::strlen(flag)) == 0;
        });
    };
    if (!given("--benchmark_repetitions")) args.push_back(reps.data());
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    if (!given("--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    matinvCase(15);
    matinvCase(9);
    matinvCase(15, 100);
    matinvCase(9, 100);
    matmulCases();
    tangentCase(
        "Tangent/sin", "sin(x)", [](double x) { return std::sin(x); },
        [](double x) { return std::cos(x); }, -10, 10);
    tangentCase(
        "Tangent/cubic", "x^3-6x^2+11x-6",
        [](double x) { return x * x * x - 6 * x * x + 11 * x - 6; },
        [](double x) { return 3 * x * x - 12 * x + 11; }, 0, 4);
    fixpointCase();
    itersolCase();
    ruleCase("Areatrap", integrate::Rule::Trapezoid, 1'000'000, methodsfloor::trapezoid);
    ruleCase("Area38", integrate::Rule::Simpson38, 999'999, methodsfloor::simpson38);

    PairReporter reporter(brief);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.table();
    benchmark::Shutdown();
    return 0;
}
