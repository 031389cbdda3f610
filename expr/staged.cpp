// Compiled with the vector-maths options (see CMakeLists.txt), as the batch kernels are.
#include "expr/staged.h"
#include "expr/vecmath.h"

#include <cmath>
#include <limits>

namespace expr {

namespace {

// d[i] = op(a[i], b[i]) over a block, in the batch maths; poison[i] turns NaN where d[i] is not
// finite.
#define STAGED_LOOP(expression)                                                                    \
    _Pragma("omp simd") for (std::size_t i = 0; i < n; ++i) {                                      \
        const double u = a[i], w = b[i];                                                           \
        (void)u, (void)w, (void)k;                                                                 \
        double v = (expression);                                                                   \
        d[i] = v;                                                                                  \
        poison[i] += v * 0.0;                                                                      \
    }                                                                                              \
    break;

void blockStep(Op op, double* d, const double* a, const double* b, double k, std::size_t n,
               double* poison) {
    switch (op) {
#define STAGED_CASE(unused, name, shape, typed, binding, value, ...)                               \
    case Op::name:                                                                                 \
        STAGED_LOOP(value)
        EXPR_OPERATIONS(STAGED_CASE, 0)
#undef STAGED_CASE
    }
}

#undef STAGED_LOOP

} // namespace

Staged::Staged(const Program& program) : program_(program) {
    bool plain = program.isConstant();
    for (const Instr& in : program.code())
        plain = plain || !isKnown(in.op);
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
