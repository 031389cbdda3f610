// Forward-mode automatic differentiation: every register carries a value and its derivative
// with respect to one variable, and each instruction applies its operation's rule. A derivative
// that does not depend on the variable stays exactly 0, so x + y^(1/2) at y = 0 has the slope 1
// in x rather than 0 times an infinite factor.
//
// The plain interpreter (derivativeReference) is the reference. The usual path runs the same
// rules as threaded steps, the previous step's value and slope kept in machine registers, and,
// as the one-value steps do, checks only the operands that an operation could turn finite again
// and the result: where a check fails the plain interpreter runs the point again, so values,
// slopes, faults and corners are its own to the bit.
#include "expr/program.h"
#include "expr/registers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace expr {

namespace {

struct Dual {
    double v;
    double d;
};

// factor * d, exactly 0 when d is (the factor may be infinite where the variable plays no part).
double chain(double factor, double d) {
    return d == 0 ? 0 : factor * d;
}

// u^w with both operands variable: w u^(w-1) u' + u^w ln(u) w'.
double powSlope(double u, double w, double value, double du, double dw) {
    double s = 0;
    if (du != 0) s += w == 0 ? 0 : w * std::pow(u, w - 1) * du;
    if (dw != 0) {
        // The limit of u^w ln u at u = 0 is 0 for w > 0; a negative base has no real slope in w.
        if (u > 0)
            s += value * std::log(u) * dw;
        else if (!(u == 0 && w > 0))
            s = std::numeric_limits<double>::quiet_NaN();
    }
    return s;
}

// One instruction's value and slope from its operands' (u = a, w = b) and its constant. Sets
// kink where mod meets a corner. Inlined everywhere, so a step's handler keeps only its rule.
[[gnu::always_inline]] inline Dual rule(Op op, Dual a, Dual b, double k, bool& kink) {
    switch (op) {
    case Op::Const:
        return {k, 0};
    case Op::CopyX:
        return a;
    case Op::Neg:
        return {-a.v, -a.d};
    case Op::Add:
        return {a.v + b.v, a.d + b.d};
    case Op::Sub:
        return {a.v - b.v, a.d - b.d};
    case Op::Mul:
        return {a.v * b.v, chain(b.v, a.d) + chain(a.v, b.d)};
    case Op::Div: {
        double q = a.v / b.v;
        return {q, b.d == 0 ? a.d / b.v : (a.d - q * b.d) / b.v};
    }
    case Op::Pow: {
        double p = std::pow(a.v, b.v);
        return {p, powSlope(a.v, b.v, p, a.d, b.d)};
    }
    case Op::AddK:
        return {a.v + k, a.d};
    case Op::SubK:
        return {a.v - k, a.d};
    case Op::KSub:
        return {k - a.v, -a.d};
    case Op::MulK:
        return {a.v * k, a.d * k};
    case Op::DivK:
        return {a.v / k, a.d / k};
    case Op::KDiv: {
        double q = k / a.v;
        return {q, chain(-q / a.v, a.d)};
    }
    case Op::PowK: {
        double p = std::pow(a.v, k);
        return {p, powSlope(a.v, k, p, a.d, 0)};
    }
    case Op::KPow: {
        double p = std::pow(k, a.v);
        return {p, powSlope(k, a.v, p, 0, a.d)};
    }
    case Op::Square:
        return {a.v * a.v, 2 * a.v * a.d};
    case Op::Cube:
        return {a.v * a.v * a.v, chain(3 * a.v * a.v, a.d)};
    // glibc's sincos shares its reduction between the two and gives the same values as
    // sin and cos apart, for little more than one call's cost.
    case Op::Sin: {
        double sn, cs;
        ::sincos(a.v, &sn, &cs);
        return {sn, chain(cs, a.d)};
    }
    case Op::Cos: {
        double sn, cs;
        ::sincos(a.v, &sn, &cs);
        return {cs, chain(-sn, a.d)};
    }
    case Op::Tan: {
        double t = std::tan(a.v);
        return {t, chain(1 + t * t, a.d)};
    }
    case Op::Log:
        return {std::log10(a.v), chain(1 / (a.v * std::log(10.0)), a.d)};
    case Op::Ln:
        return {std::log(a.v), chain(1 / a.v, a.d)};
    case Op::Exp: {
        double e = std::exp(a.v);
        return {e, chain(e, a.d)};
    }
    case Op::Abs:
        if (a.v == 0 && a.d != 0) kink = true;
        return {std::fabs(a.v), a.v > 0 ? a.d : a.v < 0 ? -a.d : 0};
    }
    return {0, 0};
}

} // namespace

Slope Program::derivativeReference(std::span<const double> vars, std::size_t wrt) const {
    auto var = [&](std::size_t i) { return i < vars.size() ? vars[i] : 0.0; };
    if (resultKind_ == ResultKind::Constant) return {constant_, 0, Fault::None, false};
    if (resultKind_ == ResultKind::X)
        return {var(result_), result_ == wrt ? 1.0 : 0.0, Fault::None, false};

    Registers<Dual> frame(registers_);
    Dual* r = frame.data();
    for (std::size_t i = 0; i < variables_; ++i)
        r[i] = {var(i), i == wrt ? 1.0 : 0.0};
    bool kink = false;
    for (const Instr& in : code_) {
        const Dual a = r[in.a], b = r[in.b];
        const Dual out = rule(in.op, a, b, in.k, kink);
        if (!std::isfinite(out.v)) {
            return {out.v, out.d, faultOf(in.op, a.v, b.v, in.k), kink};
        }
        r[in.dst] = out;
    }
    return {r[result_].v, r[result_].d, Fault::None, kink};
}

Slope Program::runDualReference(const Program& p, std::span<const double> vars, std::size_t wrt) {
    return p.derivativeReference(vars, wrt);
}

namespace {

// A step's handler is its operation's row times kForms plus its form: where u and w lie (both
// in registers, u the step before's, w the step before's) times three, plus what becomes of
// its value (stored and handed on, given as the result, only handed on). Every operation has
// all nine; the last handler gives the result from its register.
enum class DualSource { Registers, U, W };
enum class DualThen { Store, Give, Drop };
constexpr int kForms = 9;
constexpr std::uint16_t kDualEnd = kOpCount * kForms;
// Variables a program with steps may read (as many as the one-value steps take).
constexpr std::size_t kDualVariables = 4;

} // namespace

void Program::prepareDualSteps() {
    dualSteps_.clear();
    dualRun_ = &Program::runDualReference;
    // The one-value steps' conditions (every value read, no variable overwritten, the registers
    // on the stack) are what make checking only the hiding operands and the result sound.
    if (steps_.empty()) return;
    const std::size_t n = code_.size();
    std::vector<int> writer(registers_, -1);
    std::vector<DualSource> sources(n, DualSource::Registers);
    std::vector<bool> stored(n, false);
    auto read = [&](std::uint16_t r, bool inRegister) {
        if (writer[r] >= 0 && inRegister) stored[static_cast<std::size_t>(writer[r])] = true;
    };
    for (std::size_t j = 0; j < n; ++j) {
        const Instr& in = code_[j];
        // The run starts with x's value and slope in hand, as if the step before gave them.
        auto fromPrevious = [&](std::uint16_t r) {
            return j > 0 ? writer[r] == static_cast<int>(j) - 1 : r == 0;
        };
        if (isBinary(in.op)) {
            sources[j] = fromPrevious(in.a)   ? DualSource::U
                         : fromPrevious(in.b) ? DualSource::W
                                              : DualSource::Registers;
            read(in.a, sources[j] != DualSource::U);
            read(in.b, sources[j] != DualSource::W);
        } else if (in.op != Op::Const) {
            sources[j] = fromPrevious(in.a) ? DualSource::U : DualSource::Registers;
            read(in.a, sources[j] != DualSource::U);
        }
        writer[in.dst] = static_cast<int>(j);
    }
    const bool gives = writer[result_] == static_cast<int>(n) - 1;
    if (!gives) stored[static_cast<std::size_t>(writer[result_])] = true;
    bool calls = false;
    dualSteps_.reserve(n + 1);
    for (std::size_t j = 0; j < n; ++j) {
        const Instr& in = code_[j];
        const DualThen then = j == n - 1 && gives ? DualThen::Give
                              : stored[j]         ? DualThen::Store
                                                  : DualThen::Drop;
        const int op = static_cast<int>(in.op) * kForms + 3 * static_cast<int>(sources[j]) +
                       static_cast<int>(then);
        dualSteps_.push_back({static_cast<std::uint16_t>(op), in.dst, in.a, in.b, in.k});
        calls = calls || callsLibrary(in.op);
    }
    if (!gives) dualSteps_.push_back({kDualEnd, 0, result_, 0, 0});
    dualRun_ = calls ? &Program::runDualSteps<true> : &Program::runDualSteps<false>;
}

// As in the one-value steps (threaded.cpp, expr/dispatch.h).
#include "expr/dispatch.h"
#if EXPR_LABELS_AS_VALUES
#define EXPR_HANDLER(label, index)                                                                 \
    label:
#else
#define EXPR_HANDLER(label, index) case index:
#endif

// One handler: the rule of operation `name` on u and w, the checks of the operands it could
// hide, then `then`. Where the program calls no library, the handlers that would only give up
// (no such program is given them), so the run saves no registers for calls on its way in.
#define EXPR_DUAL_HANDLER(name, form, index, U, W, then)                                           \
    EXPR_HANDLER(dual##name##form, index) {                                                        \
        if constexpr (!kCalls && callsLibrary(Op::name)) {                                         \
            goto fault;                                                                            \
        } else {                                                                                   \
            const Dual u = U, w = W;                                                               \
            if ((rowOf(Op::name).hidesU && !std::isfinite(u.v)) ||                                 \
                (rowOf(Op::name).hidesW && !std::isfinite(w.v)))                                   \
                goto fault;                                                                        \
            const Dual out = rule(Op::name, u, w, s->k, kink);                                     \
            value = out.v;                                                                         \
            slope = out.d;                                                                         \
            then                                                                                   \
        }                                                                                          \
    }
#define EXPR_DUAL_STORE                                                                            \
    r[s->dst].v = value;                                                                           \
    r[s->dst].d = slope;                                                                           \
    ++s;                                                                                           \
    EXPR_NEXT;
#define EXPR_DUAL_GIVE                                                                             \
    if (!std::isfinite(value)) goto fault;                                                         \
    return {value, slope, Fault::None, kink};
#define EXPR_DUAL_DROP                                                                             \
    ++s;                                                                                           \
    EXPR_NEXT;
#define EXPR_DUAL_FROM(name, form, index, U, W)                                                    \
    EXPR_DUAL_HANDLER(name, form##S, (index), U, W, EXPR_DUAL_STORE)                               \
    EXPR_DUAL_HANDLER(name, form##G, (index) + 1, U, W, EXPR_DUAL_GIVE)                            \
    EXPR_DUAL_HANDLER(name, form##D, (index) + 2, U, W, EXPR_DUAL_DROP)
#define EXPR_DUAL_RUN(unused, name, ...)                                                           \
    EXPR_DUAL_FROM(name, R, static_cast<int>(Op::name) * kForms, r[s->a], r[s->b])                 \
    EXPR_DUAL_FROM(name, U, static_cast<int>(Op::name) * kForms + 3, (Dual{value, slope}),         \
                   r[s->b])                                                                        \
    EXPR_DUAL_FROM(name, W, static_cast<int>(Op::name) * kForms + 6, r[s->a], (Dual{value, slope}))
#define EXPR_DUAL_LABELS(unused, name, ...)                                                        \
    &&dual##name##RS, &&dual##name##RG, &&dual##name##RD, &&dual##name##US, &&dual##name##UG,      \
        &&dual##name##UD, &&dual##name##WS, &&dual##name##WG, &&dual##name##WD,

template <bool kCalls>
Slope Program::runDualSteps(const Program& p, std::span<const double> vars, std::size_t wrt) {
#if EXPR_LABELS_AS_VALUES
    static constexpr const void* kHandlers[] = {EXPR_OPERATIONS(EXPR_DUAL_LABELS, 0) && dualEnd};
#endif
    Dual r[kInlineRegisters];
    r[0] = {vars.empty() ? 0 : vars[0], wrt == 0 ? 1.0 : 0.0};
    // A bounded loop, which the compiler does not make a library call of.
    if (p.variables_ > 1) [[unlikely]]
        for (std::size_t i = 1; i < kDualVariables; ++i)
            if (i < p.variables_) r[i] = {i < vars.size() ? vars[i] : 0, i == wrt ? 1.0 : 0.0};
    // The step before's value and slope as two doubles: as a pair, the compiler packs them into
    // one vector register at every step.
    double value = r[0].v, slope = r[0].d;
    bool kink = false;
    const DualStep* s = p.dualSteps_.data();
    EXPR_DISPATCH_BEGIN
    EXPR_OPERATIONS(EXPR_DUAL_RUN, 0)
    EXPR_HANDLER(dualEnd, kDualEnd) {
        if (!std::isfinite(r[s->a].v)) goto fault;
        return {r[s->a].v, r[s->a].d, Fault::None, kink};
    }
    EXPR_DISPATCH_END
fault:
    return p.derivativeReference(vars, wrt);
}
#undef EXPR_DUAL_LABELS
#undef EXPR_DUAL_RUN
#undef EXPR_DUAL_FROM
#undef EXPR_DUAL_DROP
#undef EXPR_DUAL_GIVE
#undef EXPR_DUAL_STORE
#undef EXPR_DUAL_HANDLER
#undef EXPR_DISPATCH_END
#undef EXPR_DISPATCH_BEGIN
#undef EXPR_NEXT
#undef EXPR_HANDLER
#undef EXPR_LABELS_AS_VALUES

} // namespace expr
