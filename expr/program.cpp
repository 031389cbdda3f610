#include "expr/program.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace expr {

std::string faultText(Fault fault) {
    switch (fault) {
    case Fault::None:
        return "no fault";
    case Fault::LnDomain:
        return "ln of a number that is not positive";
    case Fault::LogDomain:
        return "log of a number that is not positive";
    case Fault::DivisionByZero:
        return "division by zero";
    case Fault::PowerDomain:
        return "a negative number raised to a fractional power";
    case Fault::Overflow:
        return "overflow (a value beyond the Double range)";
    }
    return "unknown fault";
}

namespace {

double apply(Op op, double a, double b) {
    switch (op) {
    case Op::Neg:
        return -a;
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    case Op::Pow:
        return std::pow(a, b);
    case Op::Square:
        return a * a;
    case Op::Cube:
        return a * a * a;
    case Op::Sin:
        return std::sin(a);
    case Op::Cos:
        return std::cos(a);
    case Op::Tan:
        return std::tan(a);
    case Op::Log:
        return std::log10(a);
    case Op::Ln:
        return std::log(a);
    case Op::Exp:
        return std::exp(a);
    case Op::Abs:
        return std::fabs(a);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// The reason a step gave a value that is not finite, its operands being finite.
Fault classify(Op op, double a, double b) {
    switch (op) {
    case Op::Ln:
        return a <= 0 ? Fault::LnDomain : Fault::Overflow;
    case Op::Log:
        return a <= 0 ? Fault::LogDomain : Fault::Overflow;
    case Op::Div:
        return b == 0 ? Fault::DivisionByZero : Fault::Overflow;
    case Op::Pow:
        if (a < 0 && std::trunc(b) != b) return Fault::PowerDomain;
        if (a == 0 && b < 0) return Fault::DivisionByZero;
        return Fault::Overflow;
    default:
        return Fault::Overflow;
    }
}

// The plain operation behind an instruction, with its operands in natural order.
struct Plain {
    Op op;
    double a;
    double b;
};

Plain plain(const Instr& in, double a, double b) {
    switch (in.op) {
    case Op::AddK:
        return {Op::Add, a, in.k};
    case Op::SubK:
        return {Op::Sub, a, in.k};
    case Op::KSub:
        return {Op::Sub, in.k, a};
    case Op::MulK:
        return {Op::Mul, a, in.k};
    case Op::DivK:
        return {Op::Div, a, in.k};
    case Op::KDiv:
        return {Op::Div, in.k, a};
    case Op::PowK:
        return {Op::Pow, a, in.k};
    case Op::KPow:
        return {Op::Pow, in.k, a};
    default:
        return {in.op, a, b};
    }
}

} // namespace

namespace {

// Registers a one-value evaluation keeps on the stack; programs with more use the heap (the
// plain interpreter) or are not given steps.
constexpr std::size_t kInlineRegisters = 32;
// Variables a program given steps may read; programs of more run the plain interpreter.
constexpr std::size_t kStepVariables = 4;

// One value through the program in the arithmetic of T; the first non-finite step gives its fault.
template <class T> struct Run {
    T value;
    Fault fault;
};

// vars[i] for the first n variables of the program, 0 for the rest.
template <class T>
Run<T> interpret(const std::vector<Instr>& code, std::size_t registers, std::size_t variables,
                 std::uint16_t result, const T* vars, std::size_t n) {
    T local[kInlineRegisters];
    std::vector<T> heap;
    T* r = local;
    if (registers > kInlineRegisters) {
        heap.resize(registers);
        r = heap.data();
    }
    for (std::size_t i = 0; i < variables; ++i)
        r[i] = i < n ? vars[i] : T(0);
    for (const Instr& in : code) {
        T v;
        switch (in.op) {
        case Op::Const:
            v = in.k;
            break;
        case Op::CopyX:
            v = r[in.a];
            break;
        case Op::Neg:
            v = -r[in.a];
            break;
        case Op::Add:
            v = r[in.a] + r[in.b];
            break;
        case Op::Sub:
            v = r[in.a] - r[in.b];
            break;
        case Op::Mul:
            v = r[in.a] * r[in.b];
            break;
        case Op::Div:
            v = r[in.a] / r[in.b];
            break;
        case Op::Pow:
            v = std::pow(r[in.a], r[in.b]);
            break;
        case Op::AddK:
            v = r[in.a] + in.k;
            break;
        case Op::SubK:
            v = r[in.a] - in.k;
            break;
        case Op::KSub:
            v = in.k - r[in.a];
            break;
        case Op::MulK:
            v = r[in.a] * in.k;
            break;
        case Op::DivK:
            v = r[in.a] / in.k;
            break;
        case Op::KDiv:
            v = in.k / r[in.a];
            break;
        case Op::PowK:
            v = std::pow(r[in.a], in.k);
            break;
        case Op::KPow:
            v = std::pow(in.k, r[in.a]);
            break;
        case Op::Square:
            v = r[in.a] * r[in.a];
            break;
        case Op::Cube:
            v = r[in.a] * r[in.a] * r[in.a];
            break;
        case Op::Sin:
            v = std::sin(r[in.a]);
            break;
        case Op::Cos:
            v = std::cos(r[in.a]);
            break;
        case Op::Tan:
            v = std::tan(r[in.a]);
            break;
        case Op::Log:
            v = std::log10(r[in.a]);
            break;
        case Op::Ln:
            v = std::log(r[in.a]);
            break;
        case Op::Exp:
            v = std::exp(r[in.a]);
            break;
        case Op::Abs:
            v = std::fabs(r[in.a]);
            break;
        default:
            v = std::numeric_limits<T>::quiet_NaN();
            break;
        }
        if (!std::isfinite(v)) {
            if (in.op == Op::Const || in.op == Op::CopyX) return {v, Fault::Overflow};
            Plain p = plain(in, static_cast<double>(r[in.a]), static_cast<double>(r[in.b]));
            return {v, classify(p.op, p.a, p.b)};
        }
        r[in.dst] = v;
    }
    return {r[result], Fault::None};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The one-value path. The plain interpreter above stays the reference: steps compute the same
// operations on the same operands in the same order, so their values are the same to the bit.
// They do not check every value: a non-finite value reaches the result unless an instruction
// that can turn it finite again (1/inf is 0, exp(-inf) is 0, inf^0 is 1) reads it, so only
// those instructions' operands and the result are checked. When a check fails the plain
// interpreter runs the point again and names the first fault, exactly as it always has.

namespace {

// The steps as an X-macro: name (an Op), the value from operand u (and w, and the constant k),
// and whether an operand is checked before use. A step of a unary instruction (or one with a
// constant) reads u from a register (R) or from the previous step (A); a binary one reads both
// from registers (RR), or u (AR) or w (RA) from the previous step.
#define EXPR_UNARY_STEPS(X)                                                                        \
    X(CopyX, u, false)                                                                             \
    X(Neg, -u, false)                                                                              \
    X(AddK, u + k, false)                                                                          \
    X(SubK, u - k, false)                                                                          \
    X(KSub, k - u, false)                                                                          \
    X(MulK, u* k, false)                                                                           \
    X(DivK, u / k, false)                                                                          \
    X(KDiv, k / u, true)                                                                           \
    X(PowK, std::pow(u, k), true)                                                                  \
    X(KPow, std::pow(k, u), true)                                                                  \
    X(Square, u* u, false)                                                                         \
    X(Cube, u* u* u, false)                                                                        \
    X(Sin, std::sin(u), false)                                                                     \
    X(Cos, std::cos(u), false)                                                                     \
    X(Tan, std::tan(u), false)                                                                     \
    X(Log, std::log10(u), false)                                                                   \
    X(Ln, std::log(u), false)                                                                      \
    X(Exp, std::exp(u), true)                                                                      \
    X(Abs, std::fabs(u), false)
// A quotient hides a non-finite divisor only (inf/2 is inf); a power hides either operand.
#define EXPR_BINARY_STEPS(X)                                                                       \
    X(Add, u + w, false, false)                                                                    \
    X(Sub, u - w, false, false)                                                                    \
    X(Mul, u* w, false, false)                                                                     \
    X(Div, u / w, false, true)                                                                     \
    X(Pow, std::pow(u, w), true, true)

// Two instructions in one step where the second reads only the first's value (v), for programs
// that call no library function: the first is one of these cheap forms (a binary one with an
// operand from the step before), the second one of EXPR_SECONDS, so a polynomial's terms cost
// half the dispatches. Each operation is done as its own instruction does it, rounding included;
// none of them needs a check. The set is small on purpose: every handler's jump can reach every
// other handler, and compilers take the square of their number to build the function.
#define EXPR_FIRST_UNARY(X)                                                                        \
    X(AddK, u + k)                                                                                 \
    X(SubK, u - k)                                                                                 \
    X(MulK, u* k)                                                                                  \
    X(Square, u* u)                                                                                \
    X(Cube, u* u* u)
#define EXPR_FIRST_BINARY(X)                                                                       \
    X(Add, u + w, false)                                                                           \
    X(Sub, u - w, false)                                                                           \
    X(Mul, u* w, false)                                                                            \
    X(Div, u / w, true)
// The second instruction with its constant k2, or with register c on the right of v (V) or on
// its left (C). EXPR_SECONDS(X, ...) gives X the arguments ... first; AddK must stay first (the
// fused handlers are numbered from it).
#define EXPR_SECONDS(X, ...)                                                                       \
    X(__VA_ARGS__, AddK, v + k2)                                                                   \
    X(__VA_ARGS__, SubK, v - k2)                                                                   \
    X(__VA_ARGS__, MulK, v* k2)                                                                    \
    X(__VA_ARGS__, AddV, v + c)                                                                    \
    X(__VA_ARGS__, AddC, c + v)                                                                    \
    X(__VA_ARGS__, SubV, v - c)                                                                    \
    X(__VA_ARGS__, SubC, c - v)                                                                    \
    X(__VA_ARGS__, MulV, v* c)                                                                     \
    X(__VA_ARGS__, MulC, c* v)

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

// The instructions whose steps call the maths library.
constexpr bool callsLibrary(Op op) {
    switch (op) {
    case Op::Pow:
    case Op::PowK:
    case Op::KPow:
    case Op::Sin:
    case Op::Cos:
    case Op::Tan:
    case Op::Log:
    case Op::Ln:
    case Op::Exp:
        return true;
    default:
        return false;
    }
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

// Each handler jumps to the next one itself (labels as values, which GCC and Clang have), so
// every handler has its own indirect jump for the processor to predict. EXPR_THEN(leftOut, name,
// body) makes three handlers of one body: name stores the value and goes on to the next step;
// name##E, a last step, checks the value and returns it; name##D only goes on. Where leftOut,
// the handler only gives up (no program is given it): steps that call the library in the
// interpreter for programs without calls, fused steps in the one for programs with them.
#define EXPR_THEN(leftOut, name, ...)                                                              \
    step##name : {                                                                                 \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            r[s->dst] = acc;                                                                       \
            ++s;                                                                                   \
            goto* kHandlers[s->op];                                                                \
        }                                                                                          \
    }                                                                                              \
    step##name##E : {                                                                              \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            if (!std::isfinite(acc)) goto fault;                                                   \
            return {acc, Fault::None};                                                             \
        }                                                                                          \
    }                                                                                              \
    step##name##D : {                                                                              \
        if constexpr (leftOut) {                                                                   \
            goto fault;                                                                            \
        } else {                                                                                   \
            __VA_ARGS__;                                                                           \
            ++s;                                                                                   \
            goto* kHandlers[s->op];                                                                \
        }                                                                                          \
    }

template <bool kCalls>
Checked Program::runSteps(const Program& p, double first, std::span<const double> vars) {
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
    goto* kHandlers[s->op];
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
stepConst:
    acc = s->k;
    r[s->dst] = acc;
    ++s;
    goto* kHandlers[s->op];
stepEnd:
    acc = r[s->a];
    if (!std::isfinite(acc)) goto fault;
    return {acc, Fault::None};
fault:
    // Some value was not finite: the plain interpreter finds the first one and says why. No
    // step writes a variable's register, so the variables are still there (0 where not given).
    return program->runPlain(r[0], std::span<const double>(r, program->variables_));
}
#undef EXPR_THEN

Checked Program::runConstant(const Program& p, double, std::span<const double>) {
    return {p.constant_, Fault::None};
}

Checked Program::runVariable(const Program& p, double first, std::span<const double> vars) {
    if (p.result_ == 0) return {first, Fault::None};
    return {p.result_ < vars.size() ? vars[p.result_] : 0, Fault::None};
}

Checked Program::runInterpreter(const Program& p, double first, std::span<const double> vars) {
    return p.runPlain(first, vars);
}

// The reference interpreter on variables (first, vars[1], ...), vars possibly empty.
Checked Program::runPlain(double first, std::span<const double> vars) const {
    if (vars.empty()) vars = std::span<const double>(&first, 1);
    Run<double> run =
        interpret<double>(code_, registers_, variables_, result_, vars.data(), vars.size());
    return {run.value, run.fault};
}

Checked Program::evaluateReference(std::span<const double> vars) const {
    if (resultKind_ == ResultKind::Constant) return {constant_, Fault::None};
    if (resultKind_ == ResultKind::X)
        return {result_ < vars.size() ? vars[result_] : 0, Fault::None};
    return runPlain(vars.empty() ? 0 : vars[0], vars);
}

long double Program::evaluateExtended(long double x) const {
    if (resultKind_ == ResultKind::Constant) return constant_;
    if (resultKind_ == ResultKind::X) return result_ == 0 ? x : 0;
    return interpret<long double>(code_, registers_, variables_, result_, &x, 1).value;
}

// ---------------------------------------------------------------------------------------------
// Parsing: a recursive descent over the tokens of the reduced text that emits register code as
// it goes, folding constant operands on the way (no tree is built, so long sums cost no stack).

namespace {

struct Token {
    enum Kind { Digit, Number, Constant, X, Function, Operator, End };
    Token(Kind kind, std::size_t position) : kind(kind), position(position) {}
    Kind kind;
    std::size_t position; // 0-based in the normalized text
    char c = 0;           // operator, digit or constant character
    Op function = Op::Sin;
    std::string_view word;
    std::size_t constant = 0; // index of the constant's value
    std::uint16_t variable = 0;
    double number = 0;
};

Op functionOp(std::string_view word) {
    if (word == "sin") return Op::Sin;
    if (word == "cos") return Op::Cos;
    if (word == "tan") return Op::Tan;
    if (word == "log") return Op::Log;
    if (word == "ln") return Op::Ln;
    if (word == "exp") return Op::Exp;
    return Op::Abs; // mod
}

struct Failed {
    ParseError error;
};

// The tokens of a text in a dialect, and the constant characters in the order their values are
// given. A text that cannot be split into tokens keeps its error (and the tokens before it).
struct Lexed {
    std::vector<Token> tokens;
    std::string constants;
    bool failed = false;
    ParseError error;
};

bool isPoint(const Token& t) {
    return t.kind == Token::Constant && t.c == '.';
}

// Joins runs of adjacent digit, point and exponent characters into Number tokens. Characters
// count as adjacent only when they stand side by side in the typed text: 2x3 is 2*x*3.
std::vector<Token> joinNumbers(const std::vector<Token>& in) {
    std::vector<Token> out;
    auto next = [&](std::size_t j) {
        return j < in.size() && in[j].kind != Token::End &&
               in[j].position == in[j - 1].position + 1;
    };
    for (std::size_t i = 0; i < in.size();) {
        const Token& first = in[i];
        if (first.kind != Token::Digit && !isPoint(first)) {
            out.push_back(first);
            ++i;
            continue;
        }
        std::string text;
        bool point = false, digit = false;
        std::size_t j = i;
        while (j == i || next(j)) {
            if (in[j].kind == Token::Digit) {
                digit = true;
            } else if (isPoint(in[j]) && !point) {
                point = true;
            } else {
                break;
            }
            text.push_back(in[j].c);
            ++j;
        }
        if (!digit) throw Failed{{first.position + 1, "found '.' with no digit beside it"}};
        if (next(j) && isPoint(in[j]))
            throw Failed{{in[j].position + 1, "found a second point in one number"}};
        // An exponent needs its digits: 2e alone is 2 times the constant e.
        if (next(j) && in[j].kind == Token::Constant && in[j].c == 'e') {
            std::size_t k = j + 1;
            std::string exponent = "e";
            if (next(k) && in[k].kind == Token::Operator && (in[k].c == '+' || in[k].c == '-'))
                exponent.push_back(in[k++].c);
            if (next(k) && in[k].kind == Token::Digit) {
                while (next(k) && in[k].kind == Token::Digit)
                    exponent.push_back(in[k++].c);
                if (next(k) && isPoint(in[k]))
                    throw Failed{{in[k].position + 1, "found a point in an exponent"}};
                text += exponent;
                j = k;
            }
        }
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Too small a number is 0, as any underflow is; too large a one cannot be held.
            if (text.find("e-") == std::string::npos)
                throw Failed{
                    {first.position + 1, "the number " + text + " is beyond the Double range"}};
            value = 0;
        } else if (error != std::errc() || end != text.data() + text.size()) {
            throw Failed{{first.position + 1, "cannot read the number " + text}};
        }
        Token t{Token::Number, first.position};
        t.number = value;
        out.push_back(t);
        i = j;
    }
    return out;
}

Lexed lex(std::string_view normalized, const Dialect& dialect) {
    Lexed lexed;
    // The dialect's variables are removed where x is, each a word of one letter.
    std::vector<std::string_view> words;
    for (std::string_view w : removalWords(dialect.order)) {
        words.push_back(w);
        if (w == "x")
            for (std::size_t v = 0; v < dialect.variables.size(); ++v)
                if (dialect.variables[v] != 'x')
                    words.push_back(std::string_view(dialect.variables).substr(v, 1));
    }
    Reduction red = reduce(normalized, words);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < red.text.size(); ++i) {
        char c = red.text[i];
        Token t{Token::Operator, red.positions[i]};
        t.c = c;
        if (isDigitChar(c))
            t.kind = Token::Digit;
        else if (isConstantChar(c))
            t.kind = Token::Constant;
        tokens.push_back(t);
    }
    for (const Removal& r : red.removed) {
        Token t{Token::X, r.positions.front()};
        t.word = r.word;
        std::size_t v = r.word.size() == 1 ? dialect.variables.find(r.word[0]) : std::string::npos;
        if (v != std::string::npos) {
            t.variable = static_cast<std::uint16_t>(v);
        } else if (r.word == "x") {
            t.variable = 0; // a dialect that forgot x still reads it as the first variable
        } else {
            t.kind = Token::Function;
            t.function = functionOp(r.word);
        }
        tokens.push_back(t);
    }
    std::sort(tokens.begin(), tokens.end(),
              [](const Token& a, const Token& b) { return a.position < b.position; });
    try {
        if (dialect.numbers) tokens = joinNumbers(tokens);
    } catch (const Failed& f) {
        lexed.failed = true;
        lexed.error = f.error;
        tokens.erase(
            std::find_if(tokens.begin(), tokens.end(),
                         [&](const Token& t) { return t.position + 1 >= f.error.position; }),
            tokens.end());
    }
    for (Token& t : tokens) {
        if (t.kind != Token::Constant) continue;
        if (dialect.constantPerLetter) {
            std::size_t at = lexed.constants.find(t.c);
            if (at == std::string::npos) {
                at = lexed.constants.size();
                lexed.constants.push_back(t.c);
            }
            t.constant = at;
        } else {
            t.constant = lexed.constants.size();
            lexed.constants.push_back(t.c);
        }
    }
    lexed.tokens = std::move(tokens);
    lexed.tokens.push_back(Token{Token::End, normalized.size()});
    return lexed;
}

} // namespace

class Compiler {
  public:
    Compiler(std::string_view normalized, const Dialect& dialect, std::span<const double> constants)
        : length_(normalized.size()), constants_(constants), lexed_(lex(normalized, dialect)),
          tokens_(lexed_.tokens) {
        std::size_t variables = std::max<std::size_t>(1, dialect.variables.size());
        program_.variables_ = variables;
        program_.registers_ = variables;
        top_ = static_cast<std::uint16_t>(variables);
    }

    CompileResult run() {
        CompileResult result;
        try {
            if (lexed_.failed) throw Failed{lexed_.error};
            const std::size_t needed = lexed_.constants.size();
            if (constants_.size() < needed)
                throw Failed{{length_ + 1, "a value for each of the " + std::to_string(needed) +
                                               " constants is needed"}};
            for (const Token& t : tokens_)
                if (t.kind == Token::Constant && t.c == '.')
                    throw Failed{{t.position + 1, "found '.', a fraction is written as a letter "
                                                  "whose value is given later"}};
            Operand value = parseSum();
            if (peek().kind != Token::End) fail("an operator or the end");
            finish(value);
            result.ok = true;
            result.program = std::move(program_);
        } catch (const Failed& f) {
            result.error = f.error;
        }
        return result;
    }

  private:
    struct Operand {
        enum Kind { K, X, R } kind;
        double k = 0;
        std::uint16_t r = 0; // the register of R, the variable of X
    };

    static constexpr int maxDepth = 200;

    const Token& peek() const { return tokens_[next_]; }
    const Token& take() { return tokens_[next_++]; }
    bool isOp(char c) const { return peek().kind == Token::Operator && peek().c == c; }

    static std::string found(const Token& t) {
        switch (t.kind) {
        case Token::End:
            return "the end";
        case Token::X:
        case Token::Function:
            return "'" + std::string(t.word) + "'";
        case Token::Number:
            return "a number";
        default:
            return std::string("'") + t.c + "'";
        }
    }

    [[noreturn]] void fail(const std::string& expected) const {
        const Token& t = peek();
        throw Failed{{t.position + 1, "expected " + expected + ", found " + found(t)}};
    }

    struct DepthGuard {
        explicit DepthGuard(Compiler& c) : c(c) {
            if (++c.depth_ > maxDepth)
                throw Failed{{c.peek().position + 1, "the expression is nested too deeply"}};
        }
        ~DepthGuard() { --c.depth_; }
        Compiler& c;
    };

    std::uint16_t alloc() {
        std::uint16_t r = top_++;
        program_.registers_ = std::max<std::size_t>(program_.registers_, top_);
        return r;
    }
    void release(std::uint16_t r) {
        if (r + 1 == top_) --top_;
    }
    void emit(Op op, std::uint16_t dst, std::uint16_t a, std::uint16_t b = 0, double k = 0) {
        program_.code_.push_back(Instr{op, dst, a, b, k});
    }
    // A variable is read in place from its register, as a computed value is.
    std::uint16_t source(const Operand& o) const { return o.r; }
    Operand materialize(const Operand& o) {
        if (o.kind != Operand::K) return o;
        std::uint16_t r = alloc();
        emit(Op::Const, r, 0, 0, o.k);
        return {Operand::R, 0, r};
    }

    Operand unary(Op op, Operand a) {
        if (a.kind == Operand::K) {
            double v = apply(op, a.k, 0);
            if (std::isfinite(v)) return {Operand::K, v};
            a = materialize(a);
        }
        std::uint16_t dst = a.kind == Operand::R ? a.r : alloc();
        emit(op, dst, source(a));
        return {Operand::R, 0, dst};
    }

    Operand binary(Op op, Operand a, Operand b) {
        if (a.kind == Operand::K && b.kind == Operand::K) {
            double v = apply(op, a.k, b.k);
            if (std::isfinite(v)) return {Operand::K, v};
            a = materialize(a);
            b = materialize(b);
        }
        if (b.kind == Operand::K) {
            std::uint16_t dst = a.kind == Operand::R ? a.r : alloc();
            Op kop = op;
            switch (op) {
            case Op::Add:
                kop = Op::AddK;
                break;
            case Op::Sub:
                kop = Op::SubK;
                break;
            case Op::Mul:
                kop = Op::MulK;
                break;
            case Op::Div:
                kop = Op::DivK;
                break;
            default:
                kop = b.k == 2 ? Op::Square : b.k == 3 ? Op::Cube : Op::PowK;
                break;
            }
            emit(kop, dst, source(a), 0, b.k);
            return {Operand::R, 0, dst};
        }
        if (a.kind == Operand::K) {
            std::uint16_t dst = b.kind == Operand::R ? b.r : alloc();
            Op kop = op == Op::Add   ? Op::AddK
                     : op == Op::Sub ? Op::KSub
                     : op == Op::Mul ? Op::MulK
                     : op == Op::Div ? Op::KDiv
                                     : Op::KPow;
            emit(kop, dst, source(b), 0, a.k);
            return {Operand::R, 0, dst};
        }
        std::uint16_t dst = a.kind == Operand::R ? a.r : b.kind == Operand::R ? b.r : alloc();
        emit(op, dst, source(a), source(b));
        if (a.kind == Operand::R && b.kind == Operand::R) release(b.r);
        return {Operand::R, 0, dst};
    }

    bool startsPrimary() const {
        const Token& t = peek();
        return t.kind == Token::Digit || t.kind == Token::Number || t.kind == Token::Constant ||
               t.kind == Token::X || t.kind == Token::Function ||
               (t.kind == Token::Operator && t.c == '(');
    }

    Operand parseSum() {
        DepthGuard guard(*this);
        Operand left = parseProduct();
        while (isOp('+') || isOp('-')) {
            Op op = take().c == '+' ? Op::Add : Op::Sub;
            Operand right = parseProduct();
            left = binary(op, left, right);
        }
        return left;
    }

    Operand parseProduct() {
        Operand left = parseSigned();
        for (;;) {
            if (isOp('*') || isOp('/')) {
                Op op = take().c == '*' ? Op::Mul : Op::Div;
                Operand right = parseSigned();
                left = binary(op, left, right);
            } else if (startsPrimary()) {
                // Adjacent operands multiply: 2x, 2sinx, (x+1)(x-1).
                Operand right = parsePower();
                left = binary(Op::Mul, left, right);
            } else {
                return left;
            }
        }
    }

    // A sign applies to the whole power that follows: -x^2 is -(x^2).
    Operand parseSigned() {
        DepthGuard guard(*this);
        if (isOp('-')) {
            take();
            return unary(Op::Neg, parseSigned());
        }
        if (isOp('+')) {
            take();
            return parseSigned();
        }
        return parsePower();
    }

    Operand parsePower() {
        Operand base = parsePrimary();
        if (!isOp('^')) return base;
        take();
        Operand exponent = parseSigned(); // right-associative: 2^3^2 is 2^(3^2)
        return binary(Op::Pow, base, exponent);
    }

    Operand parsePrimary() {
        DepthGuard guard(*this);
        const Token& t = peek();
        switch (t.kind) {
        case Token::Number:
            take();
            return {Operand::K, t.number};
        case Token::Digit: {
            take();
            if (peek().kind == Token::Digit) {
                const Token& second = peek();
                throw Failed{{second.position + 1, "found a second digit, a number of two or "
                                                   "more digits is written as a letter"}};
            }
            return {Operand::K, static_cast<double>(t.c - '0')};
        }
        case Token::Constant:
            take();
            return {Operand::K, constants_[t.constant]};
        case Token::X:
            take();
            return {Operand::X, 0, t.variable};
        case Token::Function: {
            Op op = t.function;
            std::string word(t.word);
            take();
            if (!startsPrimary())
                fail("x, a digit, a constant, a function or '(' after '" + word + "'");
            return unary(op, parsePrimary());
        }
        case Token::Operator:
            if (t.c == '(') {
                take();
                Operand inner = parseSum();
                if (!isOp(')')) fail("')'");
                take();
                return inner;
            }
            break;
        case Token::End:
            break;
        }
        fail("x, a digit, a constant, a function or '('");
    }

    void finish(Operand value) {
        switch (value.kind) {
        case Operand::K:
            program_.resultKind_ = Program::ResultKind::Constant;
            program_.constant_ = value.k;
            program_.code_.clear();
            break;
        case Operand::X:
            program_.resultKind_ = Program::ResultKind::X;
            program_.result_ = value.r;
            break;
        case Operand::R:
            program_.resultKind_ = Program::ResultKind::Register;
            program_.result_ = value.r;
            break;
        }
        program_.prepareSteps();
    }

    std::size_t length_;
    std::span<const double> constants_;
    Lexed lexed_;
    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
    int depth_ = 0;
    std::uint16_t top_ = 1; // the registers below hold the variables
    Program program_;
};

std::size_t constantCount(std::string_view normalized, RemovalOrder order) {
    return constantChars(reduce(normalized, order).text).size();
}

std::string constantsNeeded(std::string_view normalized, const Dialect& dialect) {
    return lex(normalized, dialect).constants;
}

CompileResult compile(std::string_view normalized, RemovalOrder order,
                      std::span<const double> constants) {
    return compile(normalized, Dialect{order}, constants);
}

CompileResult compile(std::string_view normalized, const Dialect& dialect,
                      std::span<const double> constants) {
    return Compiler(normalized, dialect, constants).run();
}

std::string describe(const ParseError& error) {
    return "position " + std::to_string(error.position) + ": " + error.message;
}

} // namespace expr
