// RKSTEP's method on y' = sin(x)*y over 10^6 steps: the suite's compiled program against the
// same classical Runge-Kutta loop written in C++ (the floor), both from (0, 1) to x = 10.
#include "ode/rk4.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr long long steps = 1'000'000;
constexpr double x0 = 0, y0 = 1, xEnd = 10;

// The same points and stages as ode::solve, with f written out.
[[gnu::noinline]] double floorLoop(long long n) {
    const double span = xEnd - x0, count = static_cast<double>(n);
    double x = x0, y = y0;
    auto f = [](double px, double py) { return std::sin(px) * py; };
    for (long long i = 1; i <= n; ++i) {
        const double next = i == n ? xEnd : x0 + (static_cast<double>(i) * span) / count;
        const double h = next - x, mid = x + h / 2;
        const double k1 = f(x, y), k2 = f(mid, y + h / 2 * k1), k3 = f(mid, y + h / 2 * k2),
                     k4 = f(next, y + h * k3);
        y += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        x = next;
    }
    return y;
}

void Floor(benchmark::State& state) {
    for (auto _ : state) {
        long long n = steps;
        benchmark::DoNotOptimize(n); // else the pure call is hoisted out of the timing loop
        benchmark::DoNotOptimize(floorLoop(n));
    }
}

void Rkstep(benchmark::State& state) {
    const expr::Dialect d{expr::RemovalOrder::Bisection, true, "xy", true};
    expr::CompileResult f = expr::compile("sin(x)*y", d, {});
    if (!f.ok) {
        state.SkipWithError("sin(x)*y does not compile");
        return;
    }
    for (auto _ : state) {
        ode::Run r = ode::solve(f.program, x0, y0, xEnd, steps);
        benchmark::DoNotOptimize(r.y);
    }
}

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Rkstep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
