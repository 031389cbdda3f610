// The one-value path: the program's instructions as steps of threaded handlers, the previous
// step's value kept in a machine register. The reference interpreter (reference.cpp) stays the
// reference: steps compute the same operations on the same operands in the same order, so their
// values are the same to the bit. They do not check every value: a non-finite value reaches the
// result unless an instruction that can turn it finite again (1/inf is 0, exp(-inf) is 0, inf^0
// is 1) reads it, so only those instructions' operands and the result are checked. When a check
// fails the reference interpreter runs the point again and names the first fault.
//
// prepareSteps() and the handlers stay in this one file: the handlers are one function, and the
// translation of instructions into them must agree with it name by name.
#include "expr/program.h"
#include "expr/registers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace expr {

namespace {

// Variables a program given steps may read; programs of more run the plain interpreter.
constexpr std::size_t kStepVariables = 4;

// The steps of the operation table's rows (expr/operations.h): EXPR_UNARY_STEPS(X) gives X
// (name, value, check) for each operation of one register, EXPR_BINARY_STEPS(X) (name, value,
// checkU, checkW) for each of two, where a check says an operand that is not finite must stop
// the run before use (the operation could hide it). The value reads u (and w, and the constant
// k). A step of a unary instruction (or one with a constant) reads u from a register (R) or from
// the previous step (A); a binary one reads both from registers (RR), or u (AR) or w (RA) from
// the previous step.
#define EXPR_STEP_IF_UNARY(X, name, shape, typed, binding, value, library, hidesU, hidesW)         \
    EXPR_STEP_UNARY_##shape(X, name, value, hidesU)
#define EXPR_STEP_UNARY_Unary(X, name, value, check) X(name, value, check)
#define EXPR_STEP_UNARY_Nullary(...)
#define EXPR_STEP_UNARY_Binary(...)
#define EXPR_STEP_IF_BINARY(X, name, shape, typed, binding, value, library, hidesU, hidesW)        \
    EXPR_STEP_BINARY_##shape(X, name, value, hidesU, hidesW)
#define EXPR_STEP_BINARY_Binary(X, name, value, checkU, checkW) X(name, value, checkU, checkW)
#define EXPR_STEP_BINARY_Nullary(...)
#define EXPR_STEP_BINARY_Unary(...)
#define EXPR_UNARY_STEPS(X) EXPR_OPERATIONS(EXPR_STEP_IF_UNARY, X)
#define EXPR_BINARY_STEPS(X) EXPR_OPERATIONS(EXPR_STEP_IF_BINARY, X)

// An operation's value as a function, for the fused steps, which name their operands otherwise.
template <Op O> double valueOf(double u, double w, double k);
#define EXPR_VALUE_OF(unused, name, shape, typed, binding, value, ...)                             \
    template <> inline double valueOf<Op::name>(double u, double w, double k) {                    \
        (void)u;                                                                                   \
        (void)w;                                                                                   \
        (void)k;                                                                                   \
        return value;                                                                              \
    }
EXPR_OPERATIONS(EXPR_VALUE_OF, 0)
#undef EXPR_VALUE_OF

// Two instructions in one step where the second reads only the first's value (v), for programs
// that call no library function: the first is one of these cheap forms (a binary one with an
// operand from the step before), the second one of EXPR_SECONDS, so a polynomial's terms cost
// half the dispatches. Each operation is done as its own instruction does it, rounding included;
// none of them needs a check. The set is small on purpose: every handler's jump can reach every
// other handler, and compilers take the square of their number to build the function.
#define EXPR_FIRST_UNARY(X)                                                                        \
    X(AddK, valueOf<Op::AddK>(u, w, k))                                                            \
    X(SubK, valueOf<Op::SubK>(u, w, k))                                                            \
    X(MulK, valueOf<Op::MulK>(u, w, k))                                                            \
    X(Square, valueOf<Op::Square>(u, w, k))                                                        \
    X(Cube, valueOf<Op::Cube>(u, w, k))
#define EXPR_FIRST_BINARY(X)                                                                       \
    X(Add, valueOf<Op::Add>(u, w, k), rowOf(Op::Add).hidesW)                                       \
    X(Sub, valueOf<Op::Sub>(u, w, k), rowOf(Op::Sub).hidesW)                                       \
    X(Mul, valueOf<Op::Mul>(u, w, k), rowOf(Op::Mul).hidesW)                                       \
    X(Div, valueOf<Op::Div>(u, w, k), rowOf(Op::Div).hidesW)
// The second instruction with its constant k2, or with register c on the right of v (V) or on
// its left (C). EXPR_SECONDS(X, ...) gives X the arguments ... first; AddK must stay first (the
// fused handlers are numbered from it).
#define EXPR_SECONDS(X, ...)                                                                       \
    X(__VA_ARGS__, AddK, valueOf<Op::AddK>(v, 0, k2))                                              \
    X(__VA_ARGS__, SubK, valueOf<Op::SubK>(v, 0, k2))                                              \
    X(__VA_ARGS__, MulK, valueOf<Op::MulK>(v, 0, k2))                                              \
    X(__VA_ARGS__, AddV, valueOf<Op::Add>(v, c, 0))                                                \
    X(__VA_ARGS__, AddC, valueOf<Op::Add>(c, v, 0))                                                \
    X(__VA_ARGS__, SubV, valueOf<Op::Sub>(v, c, 0))                                                \
    X(__VA_ARGS__, SubC, valueOf<Op::Sub>(c, v, 0))                                                \
    X(__VA_ARGS__, MulV, valueOf<Op::Mul>(v, c, 0))                                                \
    X(__VA_ARGS__, MulC, valueOf<Op::Mul>(c, v, 0))

// The first instruction's forms (its operands' sources, as a step's), each with every second.
#define EXPR_PAIR_FORMS(X)                                                                         \
    EXPR_FIRST_UNARY(X##_UNARY)                                                                    \
    EXPR_FIRST_BINARY(X##_BINARY)

// Every fused handler's name parts, in the order the handlers are numbered (pairOp counts on it):
// EXPR_PAIR_FORMS(EXPR_PAIR_NAMES) calls EXPR_PAIR_NAME(form, sname, svalue), which the table
// being written defines, for each first form and second.
#define EXPR_PAIR_NAMES_UNARY(name, value)                                                         \
    EXPR_SECONDS(EXPR_PAIR_NAME, name##R) EXPR_SECONDS(EXPR_PAIR_NAME, name##A)
#define EXPR_PAIR_NAMES_BINARY(name, value, checkW)                                                \
    EXPR_SECONDS(EXPR_PAIR_NAME, name##AR) EXPR_SECONDS(EXPR_PAIR_NAME, name##RA)

// A unary step reads u from a register (R), from the step before (A), or is x itself (X), which
// the run keeps where it can reach it without first reading the step: a library call then
// finds its argument as soon as the call before it returns. Only programs that call the
// library use X. An input is never a fault, so an X step checks nothing, whatever it hides.
// Each form comes three times: storing its value, giving the result as the last step (E), and
// keeping its value only for the next step (D, the value's register is read no more).
enum class StepOp : std::uint16_t {
#define EXPR_UNARY_ENUM(name, value, check)                                                        \
    name##R, name##RE, name##RD, name##A, name##AE, name##AD, name##X, name##XE, name##XD,
#define EXPR_BINARY_ENUM(name, value, checkU, checkW)                                              \
    name##RR, name##RRE, name##RRD, name##AR, name##ARE, name##ARD, name##RA, name##RAE, name##RAD,
    EXPR_UNARY_STEPS(EXPR_UNARY_ENUM) EXPR_BINARY_STEPS(EXPR_BINARY_ENUM)
#undef EXPR_UNARY_ENUM
#undef EXPR_BINARY_ENUM
        Const,
    End, // the result is register a (a step that is not the last one wrote it)
#define EXPR_PAIR_NAME(form, sname, svalue) form##_##sname, form##_##sname##E, form##_##sname##D,
    EXPR_PAIR_FORMS(EXPR_PAIR_NAMES)
#undef EXPR_PAIR_NAME
};

// The second instruction of a fused step.
enum class Second : std::uint8_t {
#define EXPR_SECOND_ENUM(unused, sname, svalue) sname,
    EXPR_SECONDS(EXPR_SECOND_ENUM, 0)
#undef EXPR_SECOND_ENUM
};
static_assert(static_cast<int>(Second::AddK) == 0);

// Where a step takes its operands: u from the previous step (A), a register (R) or x's own
// (X), then w.
enum class Source { R, A, X, RR, AR, RA };

// What a step does with its value besides handing it to the next step.
enum class Then { Store, Give, Drop };

// The handler of an instruction reading its operands from `from`.
StepOp stepOp(Op op, Source from, Then then) {
    auto form = [&](StepOp first) {
        return static_cast<StepOp>(static_cast<int>(first) + static_cast<int>(then));
    };
    switch (op) {
#define EXPR_UNARY_CASE(name, value, check)                                                        \
    case Op::name:                                                                                 \
        return form(from == Source::A   ? StepOp::name##A                                          \
                    : from == Source::X ? StepOp::name##X                                          \
                                        : StepOp::name##R);
#define EXPR_BINARY_CASE(name, value, checkU, checkW)                                              \
    case Op::name:                                                                                 \
        return form(from == Source::AR   ? StepOp::name##AR                                        \
                    : from == Source::RA ? StepOp::name##RA                                        \
                                         : StepOp::name##RR);
        EXPR_UNARY_STEPS(EXPR_UNARY_CASE)
        EXPR_BINARY_STEPS(EXPR_BINARY_CASE)
#undef EXPR_UNARY_CASE
#undef EXPR_BINARY_CASE
    case Op::Const:
        break;
    }
    return StepOp::Const;
}

// The handler of two instructions in one step, or End where the first has no fused forms.
StepOp pairOp(Op first, Source from, Second second, Then then) {
    StepOp base = StepOp::End;
    switch (first) {
#define EXPR_PAIR_CASE_UNARY(name, value)                                                          \
    case Op::name:                                                                                 \
        base = from == Source::A ? StepOp::name##A_AddK : StepOp::name##R_AddK;                    \
        break;
#define EXPR_PAIR_CASE_BINARY(name, value, checkW)                                                 \
    case Op::name:                                                                                 \
        if (from == Source::RR) return StepOp::End;                                                \
        base = from == Source::AR ? StepOp::name##AR_AddK : StepOp::name##RA_AddK;                 \
        break;
        EXPR_PAIR_FORMS(EXPR_PAIR_CASE)
#undef EXPR_PAIR_CASE_UNARY
#undef EXPR_PAIR_CASE_BINARY
    default:
        return StepOp::End;
    }
    return static_cast<StepOp>(static_cast<int>(base) + 3 * static_cast<int>(second) +
                               static_cast<int>(then));
}

// How instruction `in` uses the value it takes from the step before (from `from`) when fused
// after it, with its other operand's register; false where it has no fused form.
bool secondOf(const Instr& in, Source from, Second& second, std::uint16_t& other) {
    other = 0;
    if (from == Source::A) {
        switch (in.op) {
        case Op::AddK:
            second = Second::AddK;
            return true;
        case Op::SubK:
            second = Second::SubK;
            return true;
        case Op::MulK:
            second = Second::MulK;
            return true;
        default:
            return false;
        }
    }
    if (from != Source::AR && from != Source::RA) return false;
    const bool left = from == Source::AR; // the value is the left operand
    other = left ? in.b : in.a;
    switch (in.op) {
    case Op::Add:
        second = left ? Second::AddV : Second::AddC;
        return true;
    case Op::Sub:
        second = left ? Second::SubV : Second::SubC;
        return true;
    case Op::Mul:
        second = left ? Second::MulV : Second::MulC;
        return true;
    default:
        return false;
    }
}

} // namespace

void Program::prepareSteps() {
    steps_.clear();
    run_ = resultKind_ == ResultKind::Constant ? &Program::runConstant
           : resultKind_ == ResultKind::X      ? &Program::runVariable
                                               : &Program::runInterpreter;
    if (resultKind_ != ResultKind::Register || code_.empty() || registers_ > kInlineRegisters ||
        variables_ > kStepVariables)
        return;
    // Which step last wrote each register, and how often each step's value is read (and how
    // often from its register rather than from the step after it).
    std::vector<int> writer(registers_, -1);
    std::vector<int> reads(code_.size(), 0), fromRegister(code_.size(), 0);
    std::vector<Source> sources;
    auto read = [&](std::uint16_t r, bool inRegister) {
        if (writer[r] < 0) return;
        ++reads[static_cast<std::size_t>(writer[r])];
        if (inRegister) ++fromRegister[static_cast<std::size_t>(writer[r])];
    };
    // Library calls dwarf a dispatch: such programs are not given fused steps.
    const bool calls = std::any_of(code_.begin(), code_.end(),
                                   [](const Instr& in) { return callsLibrary(in.op); });
    std::vector<Step> steps;
    steps.reserve(code_.size() + 1);
    for (std::size_t j = 0; j < code_.size(); ++j) {
        const Instr& in = code_[j];
        const int previous = static_cast<int>(j) - 1;
        // The first step finds x in the machine register too.
        auto fromPrevious = [&](std::uint16_t r) {
            return previous >= 0 ? writer[r] == previous : r == 0;
        };
        Source from = Source::R;
        if (isBinary(in.op)) {
            from = fromPrevious(in.a) ? Source::AR : fromPrevious(in.b) ? Source::RA : Source::RR;
            read(in.a, from != Source::AR);
            read(in.b, from != Source::RA);
        } else if (in.op != Op::Const) {
            if (fromPrevious(in.a))
                from = Source::A;
            else if (calls && in.a == 0)
                from = Source::X;
            read(in.a, from != Source::A);
        }
        sources.push_back(from);
        writer[in.dst] = static_cast<int>(j);
    }
    if (writer[result_] < 0) return;
    const std::size_t last = code_.size() - 1;
    // The last instruction gives the result when it writes the result's register; otherwise an
    // end step reads the result from its register.
    const bool gives = writer[result_] == static_cast<int>(last) && code_[last].op != Op::Const;
    if (!gives) ++fromRegister[static_cast<std::size_t>(writer[result_])];
    auto thenOf = [&](std::size_t j) {
        return j == last && gives                                ? Then::Give
               : fromRegister[j] > 0 || code_[j].op == Op::Const ? Then::Store
                                                                 : Then::Drop;
    };
    for (std::size_t j = 0; j < code_.size(); ++j) {
        const Instr& in = code_[j];
        const Then then = thenOf(j);
        // A value that only the next instruction reads is handed over within one step.
        Second second{};
        std::uint16_t other = 0;
        if (!calls && then == Then::Drop && j < last &&
            secondOf(code_[j + 1], sources[j + 1], second, other)) {
            const StepOp op = pairOp(in.op, sources[j], second, thenOf(j + 1));
            if (op != StepOp::End) {
                const Instr& next = code_[j + 1];
                steps.push_back(Step{static_cast<std::uint16_t>(op), next.dst, in.a, in.b, other,
                                     in.k, next.k});
                ++j;
                continue;
            }
        }
        steps.push_back(Step{static_cast<std::uint16_t>(stepOp(in.op, sources[j], then)), in.dst,
                             in.a, in.b, 0, in.k, 0});
    }
    // A value that nothing reads would meet no check, and the variables must stay where they
    // are for a run again: programs where either fails keep the plain interpreter.
    for (const Instr& in : code_)
        if (in.dst < variables_) return;
    for (std::size_t j = 0; j < code_.size(); ++j)
        if (reads[j] == 0 && static_cast<int>(j) != writer[result_]) return;
    if (!gives)
        steps.push_back(Step{static_cast<std::uint16_t>(StepOp::End), 0, result_, 0, 0, 0, 0});
    steps_ = std::move(steps);
    run_ = calls ? &Program::runSteps<true> : &Program::runSteps<false>;
}

#include "expr/dispatch.h"
#if EXPR_LABELS_AS_VALUES
#define EXPR_HANDLER(name) step##name:
#else
#define EXPR_HANDLER(name) case static_cast<std::uint16_t>(StepOp::name):
#endif

// EXPR_THEN(leftOut, name, body) makes three handlers of one body: name stores the value and
// goes on to the next step; name##E, a last step, checks the value and returns it; name##D only
// goes on. Where leftOut, the handler only gives up (no program is given it): steps that call
// the library in the interpreter for programs without calls, fused steps in the one for
// programs with them.
#define EXPR_THEN(leftOut, name, ...)                                                              \
    EXPR_HANDLER(name) {                                                                           \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            r[s->dst] = acc;                                                                       \
            ++s;                                                                                   \
            EXPR_NEXT;                                                                             \
        }                                                                                          \
    }                                                                                              \
    EXPR_HANDLER(name##E) {                                                                        \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            if (!std::isfinite(acc)) goto fault;                                                   \
            return {acc, Fault::None};                                                             \
        }                                                                                          \
    }                                                                                              \
    EXPR_HANDLER(name##D) {                                                                        \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            ++s;                                                                                   \
            EXPR_NEXT;                                                                             \
        }                                                                                          \
    }

template <bool kCalls>
Checked Program::runSteps(const Program& p, double first, std::span<const double> vars) {
#if EXPR_LABELS_AS_VALUES
    static constexpr const void* kHandlers[] = {
#define EXPR_UNARY_LABEL(name, value, check)                                                       \
    &&step##name##R, &&step##name##RE, &&step##name##RD, &&step##name##A, &&step##name##AE,        \
        &&step##name##AD, &&step##name##X, &&step##name##XE, &&step##name##XD,
#define EXPR_BINARY_LABEL(name, value, checkU, checkW)                                             \
    &&step##name##RR, &&step##name##RRE, &&step##name##RRD, &&step##name##AR, &&step##name##ARE,   \
        &&step##name##ARD, &&step##name##RA, &&step##name##RAE, &&step##name##RAD,
        EXPR_UNARY_STEPS(EXPR_UNARY_LABEL) EXPR_BINARY_STEPS(EXPR_BINARY_LABEL)
#undef EXPR_UNARY_LABEL
#undef EXPR_BINARY_LABEL
            && stepConst,
        &&stepEnd,
#define EXPR_PAIR_NAME(form, sname, svalue)                                                        \
    &&step##form##_##sname, &&step##form##_##sname##E, &&step##form##_##sname##D,
        EXPR_PAIR_FORMS(EXPR_PAIR_NAMES)
#undef EXPR_PAIR_NAME
    };
#endif
    double r[kInlineRegisters];
    r[0] = first;
    // A bounded loop, which the compiler does not make a library call of (every run would then
    // save registers on entry).
    if (p.variables_ > 1) [[unlikely]]
        for (std::size_t i = 1; i < kStepVariables; ++i)
            if (i < p.variables_) r[i] = i < vars.size() ? vars[i] : 0;
    // Only a fault needs the program again; across library calls it waits in memory rather
    // than be saved and restored around every call.
    std::conditional_t<kCalls, const Program* volatile, const Program*> program = &p;
    // x the same way: a call then finds it in place rather than have every call save it.
    std::conditional_t<kCalls, const volatile double, const double> x = first;
    double acc = first;
    const Step* s = p.steps_.data();
    EXPR_DISPATCH_BEGIN
#define EXPR_UNARY_RUN(name, value, check)                                                         \
    EXPR_THEN(!kCalls && callsLibrary(Op::name), name##R, const double u = r[s->a];                \
              const double k = s->k; (void)k; if (check && !std::isfinite(u)) goto fault;          \
              acc = value)                                                                         \
    EXPR_THEN(!kCalls && callsLibrary(Op::name), name##A, const double u = acc;                    \
              const double k = s->k; (void)k; if (check && !std::isfinite(u)) goto fault;          \
              acc = value)                                                                         \
    EXPR_THEN(!kCalls, name##X, const double u = x; const double k = s->k; (void)k; acc = value)
#define EXPR_BINARY_RUN_FROM(name, value, checkU, checkW, form, first, second)                     \
    EXPR_THEN(!kCalls && callsLibrary(Op::name), name##form, const double u = first;               \
              const double w = second;                                                             \
              if ((checkU && !std::isfinite(u)) || (checkW && !std::isfinite(w))) goto fault;      \
              acc = value)
#define EXPR_BINARY_RUN(name, value, checkU, checkW)                                               \
    EXPR_BINARY_RUN_FROM(name, value, checkU, checkW, RR, r[s->a], r[s->b])                        \
    EXPR_BINARY_RUN_FROM(name, value, checkU, checkW, AR, acc, r[s->b])                            \
    EXPR_BINARY_RUN_FROM(name, value, checkU, checkW, RA, r[s->a], acc)
    EXPR_UNARY_STEPS(EXPR_UNARY_RUN)
    EXPR_BINARY_STEPS(EXPR_BINARY_RUN)
#undef EXPR_UNARY_RUN
#undef EXPR_BINARY_RUN_FROM
#undef EXPR_BINARY_RUN
    // A fused step: the first instruction's value v from operands u, w and constant k, then
    // the second's from v, register c and constant k2.
#define EXPR_PAIR_RUN(form, first, second, value, checkW, sname, svalue)                           \
    EXPR_THEN(kCalls, form##_##sname, const double u = first; const double w = second; (void)w;    \
              const double k = s->k; (void)k; if (checkW && !std::isfinite(w)) goto fault;         \
              const double v = value; const double c = r[s->c]; (void)c; const double k2 = s->k2;  \
              (void)k2; acc = svalue)
#define EXPR_PAIR_RUN_UNARY(name, value)                                                           \
    EXPR_SECONDS(EXPR_PAIR_RUN, name##R, r[s->a], u, value, false)                                 \
    EXPR_SECONDS(EXPR_PAIR_RUN, name##A, acc, u, value, false)
#define EXPR_PAIR_RUN_BINARY(name, value, checkW)                                                  \
    EXPR_SECONDS(EXPR_PAIR_RUN, name##AR, acc, r[s->b], value, checkW)                             \
    EXPR_SECONDS(EXPR_PAIR_RUN, name##RA, r[s->a], acc, value, checkW)
    EXPR_PAIR_FORMS(EXPR_PAIR_RUN)
#undef EXPR_PAIR_RUN
#undef EXPR_PAIR_RUN_UNARY
#undef EXPR_PAIR_RUN_BINARY
    EXPR_HANDLER(Const) {
        acc = s->k;
        r[s->dst] = acc;
        ++s;
        EXPR_NEXT;
    }
    EXPR_HANDLER(End) {
        acc = r[s->a];
        if (!std::isfinite(acc)) goto fault;
        return {acc, Fault::None};
    }
    EXPR_DISPATCH_END
fault:
    // Some value was not finite: the plain interpreter finds the first one and says why. No
    // step writes a variable's register, so the variables are still there (0 where not given).
    return program->runPlain(r[0], std::span<const double>(r, program->variables_));
}
#undef EXPR_THEN
#undef EXPR_NEXT
#undef EXPR_HANDLER
#undef EXPR_DISPATCH_BEGIN
#undef EXPR_DISPATCH_END

} // namespace expr
