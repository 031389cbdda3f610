// Arbitrary bytes as the typed functions of TANGENT and FIXPOINT, through the search for every
// root on a few kinds of interval and through the fixed-point iteration and its contraction
// factor. Only crashes, hangs, leaks and undefined behaviour count as findings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roots/fixpoint.h"
#include "roots/newton.h"

namespace {

expr::Dialect later(const char* variables) {
    expr::Dialect d;
    d.numbers = true;
    d.variables = variables;
    d.constantPerLetter = true;
    return d;
}

bool compiled(std::string_view text, const expr::Dialect& d, expr::Program& out) {
    std::string t = expr::normalize(text);
    std::vector<double> constants(expr::constantsNeeded(t, d).size(), 0.75);
    expr::CompileResult r = expr::compile(t, d, constants);
    if (!r.ok) return false;
    out = std::move(r.program);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 512) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> lines;
    while (lines.size() < 3) {
        std::size_t cut = bytes.find('\n');
        lines.push_back(bytes.substr(0, cut));
        if (cut == std::string_view::npos) break;
        bytes.remove_prefix(cut + 1);
    }

    struct Interval {
        double a, b;
    };
    constexpr Interval kIntervals[] = {{-3, 2.5},      {0, 1e-300}, {-1e308, 1e308},
                                       {1, 1 + 1e-12}, {-1e-3, 7},  {-40, 40}};
    expr::Program f;
    if (compiled(lines[0], later("x"), f)) {
        const Interval& in = kIntervals[data[0] % std::size(kIntervals)];
        roots::findRoots(f, in.a, in.b, {300, 60});
    }

    const char* variables = lines.size() == 3 ? "xyz" : "xy";
    std::vector<expr::Program> g(lines.size() == 3 ? 3 : 2);
    for (std::size_t i = 0; i < g.size(); ++i)
        if (!compiled(i < lines.size() ? lines[i] : "x", later(variables), g[i])) return 0;
    std::vector<double> start(g.size(), data[0] & 2 ? 0.5 : -1e150);
    roots::iterate(g, start, {1e-12, 80, (data[0] & 1) != 0});
    roots::contractionFactor(g, start);
    return 0;
}
