// Nanoseconds per evaluation of four expressions over 10^7 points in [1, 2]: the evaluator's
// batch and one-value paths, the value with its derivative, compiled C++ (the floor) and
// muparser; and Simpson's rule.
#include "bench/expr_floor.h"
#include "expr/program.h"
#include "integrate/rules.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <muParser.h>
#include <string>

namespace {

using floorbench::Expression;

constexpr long long points = 10'000'000;
constexpr double start = 1, h = 1.0 / points;

struct Case {
    Expression e;
    const char* ours; // in the suite's notation
    const char* peer; // in muparser's
};
const Case cases[] = {
    {Expression::SinExp, "sin(x)*exp(x)", "sin(x)*exp(x)"},
    {Expression::Square, "x^2-a", "x^2-a"},
    {Expression::Quadratic, "a*x^2+3*x-5", "a*x^2+3*x-5"},
    {Expression::LnCos, "ln(x)+cos(x)/x", "ln(x)+cos(x)/x"},
};

expr::Program program(const Case& c) {
    std::vector<double> constants(expr::constantCount(c.ours, expr::RemovalOrder::Simpson), 2.0);
    expr::CompileResult r = expr::compile(c.ours, expr::RemovalOrder::Simpson, constants);
    if (!r.ok) throw std::runtime_error(expr::describe(r.error));
    return std::move(r.program);
}

void perEvaluation(benchmark::State& state) {
    state.counters["per_eval"] = benchmark::Counter(static_cast<double>(points),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The second argument of the batch benchmarks is the vector width: 2, 4 or 8 doubles.
const char* widthName(long w) {
    return w == 8 ? "avx512" : w == 4 ? "avx2" : "sse2";
}

// Runs the evaluator at this width; false (and the benchmark skipped) where the processor
// cannot.
bool useWidth(benchmark::State& state) {
    const auto w = static_cast<expr::VectorWidth>(state.range(1));
    if (expr::setVectorWidth(w)) return true;
    state.SkipWithError("the processor lacks this vector width");
    return false;
}

void Floor(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(std::string(c.ours) + " " + widthName(state.range(1)));
    if (!useWidth(state)) return;
    const auto block = state.range(1) == 8   ? floorbench::avx512::floorBlock
                       : state.range(1) == 4 ? floorbench::avx2::floorBlock
                                             : floorbench::sse2::floorBlock;
    for (auto _ : state)
        benchmark::DoNotOptimize(floorbench::sweep(start, h, points, block, &c.e));
    perEvaluation(state);
}

struct BatchContext {
    const expr::Program* p;
    expr::Workspace* ws;
};

void Batch(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(std::string(c.ours) + " " + widthName(state.range(1)));
    if (!useWidth(state)) return;
    expr::Program p = program(c);
    expr::Workspace ws(p);
    BatchContext context{&p, &ws};
    auto block = [](const void* ctx, const double* xs, double* ys, std::size_t len) {
        const auto* b = static_cast<const BatchContext*>(ctx);
        if (!b->p->evaluateBatch(xs, ys, len, *b->ws)) throw std::runtime_error("fault");
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(floorbench::sweep(start, h, points, block, &context));
    perEvaluation(state);
}

void FloorOne(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(c.ours);
    for (auto _ : state) {
        double total = 0;
        for (long long i = 0; i < points; ++i) {
            double v = floorbench::floorOne(c.e, start + static_cast<double>(i) * h);
            benchmark::DoNotOptimize(v);
            total += v;
        }
        benchmark::DoNotOptimize(total);
    }
    perEvaluation(state);
}

void One(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(c.ours);
    expr::Program p = program(c);
    for (auto _ : state) {
        double total = 0;
        for (long long i = 0; i < points; ++i) {
            expr::Checked v = p.evaluate(start + static_cast<double>(i) * h);
            benchmark::DoNotOptimize(v);
            total += v.value;
        }
        benchmark::DoNotOptimize(total);
    }
    perEvaluation(state);
}

// The value and its exact derivative by the same program, one point at a time: against One.
void Derivative(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(c.ours);
    expr::Program p = program(c);
    for (auto _ : state) {
        double total = 0;
        for (long long i = 0; i < points; ++i) {
            expr::Slope s = p.derivative(start + static_cast<double>(i) * h);
            benchmark::DoNotOptimize(s);
            total += s.slope;
        }
        benchmark::DoNotOptimize(total);
    }
    perEvaluation(state);
}

void Muparser(benchmark::State& state) {
    const Case& c = cases[state.range(0)];
    state.SetLabel(c.ours);
    mu::Parser parser;
    double x = 0, a = 2;
    parser.DefineVar("x", &x);
    parser.DefineVar("a", &a);
    parser.SetExpr(c.peer);
    for (auto _ : state) {
        double total = 0;
        for (long long i = 0; i < points; ++i) {
            x = start + static_cast<double>(i) * h;
            total += parser.Eval();
        }
        benchmark::DoNotOptimize(total);
    }
    perEvaluation(state);
}

void SimpsonSinExp(benchmark::State& state) {
    expr::setVectorWidth(expr::bestVectorWidth());
    expr::Program p = program(cases[0]);
    const double exact = (std::exp(2.0) * (std::sin(2.0) - std::cos(2.0)) -
                          std::exp(1.0) * (std::sin(1.0) - std::cos(1.0))) /
                         2;
    integrate::Outcome o;
    for (auto _ : state) {
        o = integrate::integrate(p, 1, 2, points, integrate::Rule::Simpson13);
        benchmark::DoNotOptimize(o);
    }
    double ulp = std::nextafter(exact, INFINITY) - exact;
    state.counters["error_ulps"] = std::fabs(o.integral - exact) / ulp;
    state.counters["estimate"] = o.estimate;
}

#define EXPRESSIONS DenseRange(0, 3)->Unit(benchmark::kMillisecond)
#define WIDTHS ArgsProduct({{0, 1, 2, 3}, {2, 4, 8}})->Unit(benchmark::kMillisecond)
BENCHMARK(Floor)->WIDTHS;
BENCHMARK(Batch)->WIDTHS;
BENCHMARK(FloorOne)->EXPRESSIONS;
BENCHMARK(One)->EXPRESSIONS;
BENCHMARK(Derivative)->EXPRESSIONS;
BENCHMARK(Muparser)->EXPRESSIONS;
BENCHMARK(SimpsonSinExp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
