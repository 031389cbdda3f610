// Simpson's rule with 10^7 intervals on sin(x)*exp(x) over [1, 2] against its floor: the same
// points made and summed in the same blocks by compiled C++ with the evaluator's vector-maths
// options, and against the evaluator alone in that harness (what the rule's own loop adds).
// Processor time, medians of interleaved runs, so load on the machine falls on all three alike.
// Also the search for a pole between the samples alone, which the rule's time includes.
#include "bench/expr_floor.h"
#include "expr/blowup.h"
#include "expr/program.h"
#include "integrate/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

constexpr long long intervals = 10'000'000;
constexpr double lower = 1, upper = 2;

struct BatchContext {
    const expr::Program* p;
    expr::Workspace* ws;
};

void batchBlock(const void* context, const double* xs, double* ys, std::size_t len) {
    const auto* c = static_cast<const BatchContext*>(context);
    c->p->evaluateBatch(xs, ys, len, *c->ws);
}

// The thread's own processor time: other work on the machine moves it far less than the wall
// clock, which matters on a shared machine.
double cpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class F> double millis(F f) {
    const double t0 = cpuMillis();
    f();
    return cpuMillis() - t0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    expr::CompileResult r = expr::compile("sin(x)*exp(x)", expr::RemovalOrder::Simpson, {});
    if (!r.ok) throw std::runtime_error(expr::describe(r.error));
    const expr::Program& p = r.program;
    expr::Workspace ws(p);
    BatchContext context{&p, &ws};
    const floorbench::Expression e = floorbench::Expression::SinExp;
    // The floor at the width the evaluator runs.
    const expr::VectorWidth width = expr::vectorWidth();
    const floorbench::Block floorBlock =
        width == expr::VectorWidth::Avx512 ? floorbench::avx512::floorBlock
        : width == expr::VectorWidth::Avx2 ? floorbench::avx2::floorBlock
                                           : floorbench::sse2::floorBlock;
    const double h = (upper - lower) / intervals;

    std::vector<double> floorMs, evalMs, simpsonMs, searchMs;
    integrate::Outcome o;
    volatile double sink = 0;
    for (int i = 0; i < runs; ++i) {
        floorMs.push_back(millis(
            [&] { sink = sink + floorbench::sweep(lower, h, intervals + 1, floorBlock, &e); }));
        evalMs.push_back(millis([&] {
            sink = sink + floorbench::sweep(lower, h, intervals + 1, batchBlock, &context);
        }));
        simpsonMs.push_back(millis([&] {
            o = integrate::integrate(p, lower, upper, intervals, integrate::Rule::Simpson13);
        }));
        searchMs.push_back(millis([&] { sink = sink + expr::findBlowup(p, lower, upper).found; }));
    }
    const double exact = (std::exp(2.0) * (std::sin(2.0) - std::cos(2.0)) -
                          std::exp(1.0) * (std::sin(1.0) - std::cos(1.0))) /
                         2;
    const double ulp = std::nextafter(exact, INFINITY) - exact;
    const double f = median(floorMs), ev = median(evalMs), s = median(simpsonMs);
    const double search = median(searchMs);
    std::printf("Simpson, sin(x)*exp(x) on [1, 2], 10^7 intervals, processor time, medians of %d "
                "interleaved runs\n",
                runs);
    std::printf("  floor: compiled loop, same vector options  %7.1f ms\n", f);
    std::printf("  the evaluator alone in the same harness    %7.1f ms  (%.2f x floor)\n", ev,
                ev / f);
    std::printf("  Simpson                                    %7.1f ms  (%.2f x floor, goal 1.15; "
                "%.2f x the evaluator)\n",
                s, s / f, s / ev);
    std::printf("  of which the search for a pole             %7.3f ms  (%.2f %% of Simpson)\n",
                search, 100 * search / s);
    std::printf("  error %.0f ulps (goal at most 2), estimated error %.2g\n",
                std::fabs(o.integral - exact) / ulp, o.estimate);
    return 0;
}
