// The batch path gives the same values at every vector width the processor runs: the widths
// share every arithmetic step, and glibc's vector maths agree between its variants.
#include <cmath>
#include <cstring>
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

// How many representable doubles lie between a and b.
double ulps(double a, double b) {
    if (a == b) return 0;
    return std::fabs(a - b) / (std::nextafter(std::fabs(a), INFINITY) - std::fabs(a));
}

TEST(VectorWidths, EveryWidthGivesTheBaselinesValues) {
    Restore restore;
    const char* texts[] = {"sin(x)*exp(x)", "x^2-a",   "a*x^2+3*x-5",     "ln(x)+cos(x)/x",
                           "tan(x)*log(x)", "x^x-a^x", "mod(cos(3x))*x^3"};
    // The benchmark's points, and a wider range where the functions' reductions differ.
    std::vector<double> xs;
    for (int i = 0; i < 4099; ++i)
        xs.push_back(1 + i / 4099.0);
    for (int i = 0; i < 2000; ++i)
        xs.push_back(1.5 + i * 0.0371);
    const expr::VectorWidth widths[] = {expr::VectorWidth::Avx2, expr::VectorWidth::Avx512};
    for (const char* text : texts) {
        const std::string t = expr::normalize(text);
        std::vector<double> constants(expr::constantCount(t, expr::RemovalOrder::Simpson), 2.0);
        expr::CompileResult r = expr::compile(t, expr::RemovalOrder::Simpson, constants);
        ASSERT_TRUE(r.ok) << text;
        ASSERT_TRUE(expr::setVectorWidth(expr::VectorWidth::Sse2));
        const std::vector<double> base = batch(r.program, xs);
        for (expr::VectorWidth w : widths) {
            if (!expr::setVectorWidth(w)) continue; // the processor cannot run it
            const std::vector<double> out = batch(r.program, xs);
            double worst = 0;
            for (std::size_t i = 0; i < xs.size(); ++i)
                worst = std::max(worst, ulps(out[i], base[i]));
            // Identical where the arithmetic alone decides; glibc bounds its vector functions
            // to 4 ulps, so two variants differ by at most 8.
            EXPECT_LE(worst, 8) << text << " at width " << static_cast<int>(w);
            if (std::strpbrk(text, "sctle") == nullptr) {
                EXPECT_EQ(out, base) << text << " at width " << static_cast<int>(w);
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
