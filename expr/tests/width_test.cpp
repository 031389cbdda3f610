// The batch path gives the same values at every vector width the processor runs: the widths
// share every arithmetic step, and glibc's vector maths agree between its variants.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "expr/notation.h"
#include "expr/program.h"

namespace {

struct Restore {
    ~Restore() { expr::setVectorWidth(expr::bestVectorWidth()); }
};

std::vector<double> batch(const expr::Program& p, const std::vector<double>& xs) {
    expr::Workspace ws(p);
    std::vector<double> out(xs.size());
    for (std::size_t s = 0; s < xs.size(); s += expr::Program::batchSize) {
        const std::size_t len = std::min(expr::Program::batchSize, xs.size() - s);
        EXPECT_TRUE(p.evaluateBatch(xs.data() + s, out.data() + s, len, ws));
    }
    return out;
}

TEST(VectorWidths, EveryWidthGivesTheBaselinesValues) {
    Restore restore;
    struct Case {
        const char* text;
        // The size the rounding of its functions is measured against: a difference of terms
        // that cancel keeps the terms' absolute error, not a relative one.
        const char* size;
        bool exact; // arithmetic alone decides: identical at every width
    } cases[] = {
        {"sin(x)*exp(x)", nullptr, false},    {"x^2-a", nullptr, true},
        {"a*x^2+3*x-5", nullptr, true},       {"ln(x)+cos(x)/x", "mod(ln(x))+mod(cos(x)/x)", false},
        {"tan(x)*log(x)", nullptr, false},    {"x^x-a^x", "x^x+a^x", false},
        {"mod(cos(3x))*x^3", nullptr, false},
    };
    // The benchmark's points, and a wider range where the functions' reductions differ.
    std::vector<double> xs;
    for (int i = 0; i < 4099; ++i)
        xs.push_back(1 + i / 4099.0);
    for (int i = 0; i < 2000; ++i)
        xs.push_back(1.5 + i * 0.0371);
    auto compiled = [](const char* text) {
        const std::string t = expr::normalize(text);
        std::vector<double> constants(expr::constantCount(t, expr::RemovalOrder::Simpson), 2.0);
        expr::CompileResult r = expr::compile(t, expr::RemovalOrder::Simpson, constants);
        EXPECT_TRUE(r.ok) << text;
        return r.program;
    };
    const expr::VectorWidth widths[] = {expr::VectorWidth::Avx2, expr::VectorWidth::Avx512};
    for (const Case& c : cases) {
        const expr::Program p = compiled(c.text);
        ASSERT_TRUE(expr::setVectorWidth(expr::VectorWidth::Sse2));
        const std::vector<double> base = batch(p, xs);
        const std::vector<double> size = c.size ? batch(compiled(c.size), xs) : base;
        for (expr::VectorWidth w : widths) {
            if (!expr::setVectorWidth(w)) continue; // the processor cannot run it
            const std::vector<double> out = batch(p, xs);
            double worst = 0;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                const double s = std::fabs(size[i]);
                worst = std::max(worst, out[i] == base[i] ? 0
                                                          : std::fabs(out[i] - base[i]) /
                                                                (std::nextafter(s, INFINITY) - s));
            }
            // glibc bounds its vector functions to 4 ulps, so two variants differ by at most 8.
            EXPECT_LE(worst, 8) << c.text << " at width " << static_cast<int>(w);
            if (c.exact) {
                EXPECT_EQ(out, base) << c.text << " at width " << static_cast<int>(w);
            }
        }
    }
}

TEST(VectorWidths, AWidthTheProcessorLacksIsRefused) {
    Restore restore;
    const expr::VectorWidth best = expr::bestVectorWidth();
    EXPECT_TRUE(expr::setVectorWidth(expr::VectorWidth::Sse2));
    EXPECT_EQ(expr::vectorWidth(), expr::VectorWidth::Sse2);
    if (best != expr::VectorWidth::Avx512) {
        EXPECT_FALSE(expr::setVectorWidth(expr::VectorWidth::Avx512));
        EXPECT_EQ(expr::vectorWidth(), expr::VectorWidth::Sse2);
    }
}

} // namespace
