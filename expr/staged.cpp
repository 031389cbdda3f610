// Compiled with the vector-maths options (see CMakeLists.txt), as the batch kernels are.
#include "expr/staged.h"
#include "expr/vecmath.h"

#include <cmath>
#include <limits>

namespace expr {

namespace {

bool known(Op op) {
    switch (op) {
    case Op::Const:
    case Op::CopyX:
    case Op::Neg:
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
    case Op::Pow:
    case Op::AddK:
    case Op::SubK:
    case Op::KSub:
    case Op::MulK:
    case Op::DivK:
    case Op::KDiv:
    case Op::PowK:
    case Op::KPow:
    case Op::Square:
    case Op::Cube:
    case Op::Sin:
    case Op::Cos:
    case Op::Tan:
    case Op::Log:
    case Op::Ln:
    case Op::Exp:
    case Op::Abs:
        return true;
    }
    return false;
}

// d[i] = op(a[i], b[i]) over a block, in the batch maths; poison[i] turns NaN where d[i] is not
// finite.
#define STAGED_LOOP(expression)                                                                    \
    _Pragma("omp simd") for (std::size_t i = 0; i < n; ++i) {                                      \
        double v = (expression);                                                                   \
        d[i] = v;                                                                                  \
        poison[i] += v * 0.0;                                                                      \
    }                                                                                              \
    break;

void blockStep(Op op, double* d, const double* a, const double* b, double k, std::size_t n,
               double* poison) {
    switch (op) {
    case Op::Const:
        STAGED_LOOP(k)
    case Op::CopyX:
        STAGED_LOOP(a[i])
    case Op::Neg:
        STAGED_LOOP(-a[i])
    case Op::Add:
        STAGED_LOOP(a[i] + b[i])
    case Op::Sub:
        STAGED_LOOP(a[i] - b[i])
    case Op::Mul:
        STAGED_LOOP(a[i] * b[i])
    case Op::Div:
        STAGED_LOOP(a[i] / b[i])
    case Op::Pow:
        STAGED_LOOP(pow(a[i], b[i]))
    case Op::AddK:
        STAGED_LOOP(a[i] + k)
    case Op::SubK:
        STAGED_LOOP(a[i] - k)
    case Op::KSub:
        STAGED_LOOP(k - a[i])
    case Op::MulK:
        STAGED_LOOP(a[i] * k)
    case Op::DivK:
        STAGED_LOOP(a[i] / k)
    case Op::KDiv:
        STAGED_LOOP(k / a[i])
    case Op::PowK:
        STAGED_LOOP(pow(a[i], k))
    case Op::KPow:
        STAGED_LOOP(pow(k, a[i]))
    case Op::Square:
        STAGED_LOOP(a[i] * a[i])
    case Op::Cube:
        STAGED_LOOP(a[i] * a[i] * a[i])
    case Op::Sin:
        STAGED_LOOP(sin(a[i]))
    case Op::Cos:
        STAGED_LOOP(cos(a[i]))
    case Op::Tan:
        STAGED_LOOP(tan(a[i]))
    case Op::Log:
        STAGED_LOOP(log10(a[i]))
    case Op::Ln:
        STAGED_LOOP(log(a[i]))
    case Op::Exp:
        STAGED_LOOP(exp(a[i]))
    case Op::Abs:
        STAGED_LOOP(std::fabs(a[i]))
    }
}

#undef STAGED_LOOP

} // namespace

Staged::Staged(const Program& program) : program_(program) {
    bool plain = program.isConstant();
    for (const Instr& in : program.code())
        plain = plain || !known(in.op);
    if (plain) {
        plain_ = true;
        poison_.assign(blockSize, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    // Every instruction gets a place of its own (registers are reused by the code, and the x
    // part runs ahead of the rest). Row 0 of the block is x; slots 0 .. variables-1 hold the
    // variables of a call.
    const std::size_t variables = program.variableCount();
    variables_ = variables;
    std::vector<Operand> where(program.registerCount());
    xRows_ = 1;
    where[0] = {true, 0};
    for (std::size_t v = 1; v < variables && v < where.size(); ++v)
        where[v] = {false, static_cast<std::uint32_t>(v)};
    std::uint32_t slots = static_cast<std::uint32_t>(variables);
    for (const Instr& in : program.code()) {
        const Operand a = where[in.a];
        const Operand b = isBinary(in.op) ? where[in.b] : Operand{true, 0};
        const bool xOnly = in.op == Op::Const || (a.fromX && b.fromX);
        Step s{in.op, a, b, in.k, 0};
        if (xOnly) {
            s.slot = static_cast<std::uint32_t>(xRows_++);
            xSteps_.push_back(s);
        } else {
            s.slot = slots++;
            rest_.push_back(s);
        }
        where[in.dst] = {xOnly, s.slot};
    }
    result_ = where[program.resultRegister()];
    block_.assign(xRows_ * blockSize, 0);
    poison_.assign(blockSize, 0);
    slots_.assign(slots, 0);
    auto read = [this](Operand o) {
        if (o.fromX) return Read{Read::Row, &block_[o.at * blockSize], 0};
        if (o.at < variables_) return Read{Read::Variable, nullptr, o.at};
        return Read{Read::Slot, &slots_[o.at], 0};
    };
    for (const Step& s : rest_)
        fast_.push_back({s.op, read(s.a), read(s.b), s.k, &slots_[s.slot]});
    resultRead_ = read(result_);
    resultIsLast_ = !rest_.empty() && !result_.fromX && result_.at == rest_.back().slot;
    single_ = rest_.size() == 1 && resultIsLast_;
}

void Staged::prepare(const double* xs, std::size_t n) {
    if (plain_) return;
    n = std::min(n, blockSize);
    double* poison = poison_.data();
    for (std::size_t i = 0; i < n; ++i) {
        block_[i] = xs[i];
        poison[i] = 0;
    }
    for (const Step& s : xSteps_)
        blockStep(s.op, &block_[s.slot * blockSize], &block_[s.a.at * blockSize],
                  &block_[s.b.at * blockSize], s.k, n, poison);
}

Staged::YForm Staged::yForm() const {
    YForm form;
    if (plain_ || !single_ || variables_ < 2) return form;
    const Fast& s = fast_.front();
    if (s.op != Op::Add && s.op != Op::Sub && s.op != Op::Mul && s.op != Op::Div) return form;
    const bool aY = s.a.kind == Read::Variable && s.a.variable == 1;
    const bool bY = s.b.kind == Read::Variable && s.b.variable == 1;
    if (aY && s.b.kind == Read::Row)
        form = {s.op, s.b.base, true};
    else if (bY && s.a.kind == Read::Row)
        form = {s.op, s.a.base, false};
    return form;
}

Checked Staged::slow(std::span<const double> vars) const {
    return program_.evaluate(vars);
}

} // namespace expr
