// Feeds arbitrary bytes through what an engine does with its exchange file: the lines, the
// function and its constants, one-value and batch evaluation, a short bisection and Simpson;
// and, for the later programs' dialect, several variables and the derivatives.
// Crashes, leaks and undefined behaviour count as findings, and so does a one-value result
// (value bits or fault) that differs from the plain interpreter's.
#include "expr/exchange.h"
#include "integrate/rules.h"
#include "roots/bisection.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace {

// The one-value path checks less than the plain interpreter and must still agree with it.
void evaluateChecked(const expr::Program& p, std::span<const double> at) {
    const expr::Checked fast = p.evaluate(at);
    const expr::Checked plain = p.evaluateReference(at);
    auto same = [&](const expr::Checked& c) {
        return c.fault == plain.fault && std::memcmp(&c.value, &plain.value, sizeof(double)) == 0;
    };
    if (!same(fast) || (at.size() == 1 && !same(p.evaluate(at[0])))) std::abort();
}

// The later programs' dialect: ordinary numbers, x, y and z, each constant letter once; values,
// and the derivative with respect to each variable, at a few points.
int laterDialect(const std::uint8_t* data, std::size_t size, std::string_view bytes) {
    expr::Dialect d;
    d.numbers = true;
    d.variables = data[0] & 4 ? "xyz" : "xy";
    d.constantPerLetter = true;
    d.order = data[0] & 1 ? expr::RemovalOrder::Simpson : expr::RemovalOrder::Bisection;
    std::string text = expr::normalize(bytes.substr(0, bytes.find('\n')));
    std::vector<double> constants(expr::constantsNeeded(text, d).size(), -0.75);
    expr::CompileResult c = expr::compile(text, d, constants);
    if (!c.ok) return 0;
    const expr::Program& p = c.program;
    double points[][3] = {{0, 0, 0}, {1, -2, 0.5}, {-3.5, 1e-300, 7}, {1e300, -1e300, 2}};
    if (size >= 9) std::memcpy(&points[0][1], data + size - 8, sizeof(double));
    for (const auto& at : points) {
        evaluateChecked(p, at);
        for (std::size_t v = 0; v < d.variables.size(); ++v)
            p.derivative(at, v);
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 2) return laterDialect(data, size, bytes);
    expr::RemovalOrder order =
        data[0] & 1 ? expr::RemovalOrder::Simpson : expr::RemovalOrder::Bisection;
    std::vector<std::string> lines = expr::splitLines(bytes);
    if (lines.empty()) return 0;

    expr::FunctionInput f = expr::readFunction(lines, order, "fuzz.txt");
    if (!f.ok) {
        // Also compile with made-up constants, so texts whose value lines are bad still parse.
        std::string text = expr::normalize(lines[0]);
        std::vector<double> constants(expr::constantCount(text, order), 0.5);
        expr::CompileResult c = expr::compile(text, order, constants);
        if (!c.ok) return 0;
        f.program = std::move(c.program);
    }
    const expr::Program& p = f.program;

    // Points from the bytes as well as a fixed spread, negatives and zero included.
    std::vector<double> xs(expr::Program::batchSize);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = -4.0 + 0.03125 * static_cast<double>(i);
    if (size >= 9) {
        double raw;
        std::memcpy(&raw, data + size - 8, sizeof raw);
        if (std::isfinite(raw)) xs[1] = raw;
    }
    xs[0] = 0;
    expr::Workspace ws(p);
    std::vector<double> out(xs.size());
    p.evaluateBatch(xs.data(), out.data(), xs.size(), ws);
    p.evaluateBatch(xs.data(), xs.data(), 7, ws);
    for (int i = 0; i < 8; ++i)
        evaluateChecked(p, std::span<const double>(&xs[static_cast<std::size_t>(i) * 31], 1));

    // Small runs of the engines' methods, so their edge handling sees odd functions too.
    bisect::bisect(p, -3, 2.5, 80);
    integrate::integrate(p, -1, 2, 6, integrate::Rule::Simpson13);
    return 0;
}
