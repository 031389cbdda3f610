// Batch evaluation: one loop per instruction over the whole batch. This file is compiled with
// the vector-maths options (see CMakeLists.txt); nothing here may rely on strict IEEE ordering
// beyond single operations, and faults are found by letting every non-finite value poison a
// check sum, so no per-value branch is needed.
#include "expr/program.h"
#include "expr/vecmath.h"

#include <algorithm>
#include <cstdlib>

namespace expr {

void Workspace::Free::operator()(double* p) const {
    std::free(p);
}

Workspace::Workspace(const Program& program) {
    std::size_t bytes = program.registerCount() * Program::batchSize * sizeof(double);
    data_.reset(static_cast<double*>(std::aligned_alloc(64, bytes)));
    if (!data_) throw std::bad_alloc();
}

namespace {

constexpr std::size_t B = Program::batchSize;

// Each kernel writes d[i] = f(a[i], b[i]) (d may be a or b: every step is element-wise) and returns
// the sum of d[i] * 0, which is 0 unless some d[i] is infinite or NaN.
#define EXPR_KERNEL(name, expression)                                                              \
    double name(double* d, const double* a, const double* b, double k, std::size_t n) {            \
        (void)a;                                                                                   \
        (void)b;                                                                                   \
        (void)k;                                                                                   \
        double poison = 0;                                                                         \
        _Pragma("omp simd reduction(+ : poison)") for (std::size_t i = 0; i < n; ++i) {            \
            double v = (expression);                                                               \
            d[i] = v;                                                                              \
            poison += v * 0.0;                                                                     \
        }                                                                                          \
        return poison;                                                                             \
    }

EXPR_KERNEL(kConst, k)
EXPR_KERNEL(kCopy, a[i])
EXPR_KERNEL(kNeg, -a[i])
EXPR_KERNEL(kAdd, a[i] + b[i])
EXPR_KERNEL(kSub, a[i] - b[i])
EXPR_KERNEL(kMul, a[i] * b[i])
EXPR_KERNEL(kDiv, a[i] / b[i])
EXPR_KERNEL(kPow, pow(a[i], b[i]))
EXPR_KERNEL(kAddK, a[i] + k)
EXPR_KERNEL(kSubK, a[i] - k)
EXPR_KERNEL(kKSub, k - a[i])
EXPR_KERNEL(kMulK, a[i] * k)
EXPR_KERNEL(kDivK, a[i] / k)
EXPR_KERNEL(kKDiv, k / a[i])
EXPR_KERNEL(kPowK, pow(a[i], k))
EXPR_KERNEL(kKPow, pow(k, a[i]))
EXPR_KERNEL(kSquare, a[i] * a[i])
EXPR_KERNEL(kCube, a[i] * a[i] * a[i])
EXPR_KERNEL(kSin, sin(a[i]))
EXPR_KERNEL(kCos, cos(a[i]))
EXPR_KERNEL(kTan, tan(a[i]))
EXPR_KERNEL(kLog, log10(a[i]))
EXPR_KERNEL(kLn, log(a[i]))
EXPR_KERNEL(kExp, exp(a[i]))
EXPR_KERNEL(kAbs, std::fabs(a[i]))

#undef EXPR_KERNEL

using Kernel = double (*)(double*, const double*, const double*, double, std::size_t);

Kernel kernel(Op op) {
    switch (op) {
    case Op::Const:
        return kConst;
    case Op::CopyX:
        return kCopy;
    case Op::Neg:
        return kNeg;
    case Op::Add:
        return kAdd;
    case Op::Sub:
        return kSub;
    case Op::Mul:
        return kMul;
    case Op::Div:
        return kDiv;
    case Op::Pow:
        return kPow;
    case Op::AddK:
        return kAddK;
    case Op::SubK:
        return kSubK;
    case Op::KSub:
        return kKSub;
    case Op::MulK:
        return kMulK;
    case Op::DivK:
        return kDivK;
    case Op::KDiv:
        return kKDiv;
    case Op::PowK:
        return kPowK;
    case Op::KPow:
        return kKPow;
    case Op::Square:
        return kSquare;
    case Op::Cube:
        return kCube;
    case Op::Sin:
        return kSin;
    case Op::Cos:
        return kCos;
    case Op::Tan:
        return kTan;
    case Op::Log:
        return kLog;
    case Op::Ln:
        return kLn;
    case Op::Exp:
        return kExp;
    case Op::Abs:
        return kAbs;
    }
    return kConst;
}

} // namespace

bool Program::evaluateBatch(const double* x, double* out, std::size_t n, Workspace& ws) const {
    n = std::min(n, B);
    if (variables_ > 1) return false; // the batch registers hold x alone
    if (resultKind_ == ResultKind::Constant) {
        std::fill(out, out + n, constant_);
        return true;
    }
    if (resultKind_ == ResultKind::X) {
        if (out != x) std::copy(x, x + n, out);
        return true;
    }
    double poison = 0;
    auto src = [&](std::uint16_t r) -> const double* { return r == 0 ? x : ws.reg(r); };
    for (const Instr& in : code_) {
        // CopyX reads x through its a operand, which is register 0.
        poison += kernel(in.op)(ws.reg(in.dst), src(in.a), src(in.b), in.k, n);
    }
    const double* result = ws.reg(result_);
    std::copy(result, result + n, out);
    return poison == 0;
}

} // namespace expr
