// The complex routines: parts rounded to Single, the zero-divisor test on the Single-rounded
// squared modulus, and the overflow failure of a part beyond the Single range.
#include <cfloat>
#include <gtest/gtest.h>

#include "common/failure.h"
#include "linear/single/complex.h"

using linsys::Complex;

namespace {

struct DivProbe {
    int reports = 0;
    bool failed = false;
    Complex div(const Complex& a, const Complex& b) {
        Complex r{7, 7};
        linsys::ComplexDiv(a, b, r, failed, [this] { ++reports; });
        return r;
    }
};

Complex mul(const Complex& a, const Complex& b) {
    Complex r;
    linsys::ComplexMul(a, b, r);
    return r;
}

void expectOverflow(const std::function<void()>& f, const char* label) {
    try {
        f();
        ADD_FAILURE() << label << ": no failure";
    } catch (const common::RuntimeFailure& e) {
        EXPECT_EQ(e.code(), common::FailureCode::Overflow) << label;
    }
}

} // namespace

TEST(ComplexArithmetic, ResultsOfTheFourRoutines) {
    struct Row {
        const char* label;
        Complex a, b;
        Complex sum, difference, product;
    } rows[] = {
        {"1+2i, 3+4i", {1, 2}, {3, 4}, {4, 6}, {-2, -2}, {-5, 10}},
        {"i times i", {0, 1}, {0, 1}, {0, 2}, {0, 0}, {-1, 0}},
        {"real by imaginary", {2, 0}, {0, -3}, {2, -3}, {2, 3}, {0, -6}},
        // Each part is stored as a Single: 1 + 1E-8 is 1.
        {"Single rounding", {1, 0}, {1e-8f, 0}, {1, 0}, {1, 0}, {1e-8f, 0}},
    };
    for (const auto& r : rows) {
        Complex s, d;
        linsys::ComplexAdd(r.a, r.b, s);
        linsys::ComplexSub(r.a, r.b, d);
        EXPECT_EQ(s, r.sum) << r.label;
        EXPECT_EQ(d, r.difference) << r.label;
        EXPECT_EQ(mul(r.a, r.b), r.product) << r.label;
    }
}

TEST(ComplexArithmetic, SubtractingAValueFromItselfIsExactlyZero) {
    for (Complex a : {Complex{1.5f, -2.25f}, Complex{FLT_MAX, -FLT_MAX}, Complex{1e-45f, 3e38f},
                      Complex{0.1f, 0.7f}}) {
        Complex d{9, 9};
        linsys::ComplexSub(a, a, d);
        EXPECT_EQ(d, (Complex{0, 0})) << a.Re << " " << a.Im;
    }
}

// The result may be an operand: the imaginary part must still use the operand's real part.
TEST(ComplexArithmetic, ResultMayBeAnOperand) {
    Complex a{1, 2};
    linsys::ComplexMul(a, Complex{3, 4}, a);
    EXPECT_EQ(a, (Complex{-5, 10}));
    Complex b{3, 4};
    linsys::ComplexMul(Complex{1, 2}, b, b);
    EXPECT_EQ(b, (Complex{-5, 10}));
}

TEST(ComplexArithmetic, DivisionRoundsEachPartToSingle) {
    DivProbe p;
    EXPECT_EQ(p.div({1, 2}, {3, 4}), (Complex{0.44f, 0.08f}));
    EXPECT_EQ(p.div({1, 0}, {3, 0}), (Complex{1.0f / 3, 0}));
    EXPECT_EQ(p.div({-5, 10}, {3, 4}), (Complex{1, 2}));
    EXPECT_EQ(p.reports, 0);
    EXPECT_FALSE(p.failed);
}

TEST(ComplexArithmetic, ZeroDivisorIsReportedOnceAndGivesZero) {
    struct Row {
        const char* label;
        Complex divisor;
        bool zero;
    } rows[] = {
        {"0 + 0i", {0, 0}, true},
        // Squared modulus about 2E-46: zero once rounded to Single.
        {"both parts 1E-23", {1e-23f, 1e-23f}, true},
        {"-0 - 0i", {-0.0f, -0.0f}, true},
        // Squared modulus 2E-40: a small but non-zero Single.
        {"both parts 1E-20", {1e-20f, 1e-20f}, false},
    };
    for (const auto& r : rows) {
        DivProbe p;
        Complex q = p.div({1, 1}, r.divisor);
        EXPECT_EQ(p.failed, r.zero) << r.label;
        EXPECT_EQ(p.reports, r.zero ? 1 : 0) << r.label;
        if (r.zero) {
            EXPECT_EQ(q, (Complex{0, 0})) << r.label;
        }
    }
}

TEST(ComplexArithmetic, FailedFlagIsNeverClearedByALaterDivision) {
    DivProbe p;
    p.div({1, 0}, {0, 0});
    EXPECT_EQ(p.div({4, 0}, {2, 0}), (Complex{2, 0}));
    EXPECT_TRUE(p.failed);
    EXPECT_EQ(p.reports, 1);
}

TEST(ComplexArithmetic, PartsBeyondTheSingleRangeAreTheOverflowFailure) {
    DivProbe p;
    Complex r;
    expectOverflow([&] { p.div({1e20f, 0}, {1e-20f, 1e-20f}); }, "1E20 by 1E-20 + 1E-20i");
    // A divisor modulus beyond about 1.8E19 overflows in its squared modulus, whatever a is.
    expectOverflow([&] { p.div({0, 0}, {2e19f, 0}); }, "divisor 2E19");
    expectOverflow([&] { linsys::ComplexAdd({FLT_MAX, 0}, {FLT_MAX, 0}, r); }, "add");
    expectOverflow([&] { linsys::ComplexSub({0, -FLT_MAX}, {0, FLT_MAX}, r); }, "sub");
    expectOverflow([&] { linsys::ComplexMul({1e20f, 0}, {1e20f, 0}, r); }, "mul");
    EXPECT_EQ(p.reports, 0);
}

TEST(ComplexArithmetic, FailingRealPartLeavesTheResultUntouched) {
    Complex r{5, 6};
    expectOverflow([&] { linsys::ComplexAdd({FLT_MAX, 1}, {FLT_MAX, 1}, r); }, "real part");
    EXPECT_EQ(r, (Complex{5, 6}));
}

TEST(ComplexArithmetic, ModulusIsRoundedToSingle) {
    EXPECT_EQ(linsys::Modulus({3, 4}), 5.0f);
    EXPECT_EQ(linsys::Modulus({-1, 0}), 1.0f);
    EXPECT_EQ(linsys::Modulus({1, 1e-5f}), 1.0f);
    expectOverflow([] { linsys::Modulus({FLT_MAX, FLT_MAX}); }, "modulus");
}
