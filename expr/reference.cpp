// The reference interpreter: every instruction in turn, each value checked, the first value that
// is not finite named. The threaded steps (threaded.cpp) hand a point to it when a check fails;
// the extended evaluation runs it in long double.
#include "expr/program.h"
#include "expr/registers.h"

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

Fault faultOf(Op op, double u, double w, double k) {
    // The operands in the natural order of the plain operation behind the instruction.
    switch (op) {
    case Op::Ln:
        return u <= 0 ? Fault::LnDomain : Fault::Overflow;
    case Op::Log:
        return u <= 0 ? Fault::LogDomain : Fault::Overflow;
    case Op::Div:
        return w == 0 ? Fault::DivisionByZero : Fault::Overflow;
    case Op::DivK:
        return k == 0 ? Fault::DivisionByZero : Fault::Overflow;
    case Op::KDiv:
        return u == 0 ? Fault::DivisionByZero : Fault::Overflow;
    case Op::Pow:
    case Op::PowK:
    case Op::KPow: {
        const double base = op == Op::KPow ? k : u;
        const double power = op == Op::Pow ? w : op == Op::PowK ? k : u;
        if (base < 0 && std::trunc(power) != power) return Fault::PowerDomain;
        if (base == 0 && power < 0) return Fault::DivisionByZero;
        return Fault::Overflow;
    }
    default:
        return Fault::Overflow;
    }
}

namespace {

// One value through the program in the arithmetic of T; the first non-finite step gives its fault.
template <class T> struct Run {
    T value;
    Fault fault;
};

// vars[i] for the first n variables of the program, 0 for the rest.
template <class T>
Run<T> interpret(const std::vector<Instr>& code, std::size_t registers, std::size_t variables,
                 std::uint16_t result, const T* vars, std::size_t n) {
    Registers<T> frame(registers);
    T* r = frame.data();
    for (std::size_t i = 0; i < variables; ++i)
        r[i] = i < n ? vars[i] : T(0);
    for (const Instr& in : code) {
        const T u = r[in.a], w = isBinary(in.op) ? r[in.b] : T(0);
        const T v = operate<T>(in.op, u, w, static_cast<T>(in.k));
        if (!std::isfinite(v))
            return {v, faultOf(in.op, static_cast<double>(u), static_cast<double>(w), in.k)};
        r[in.dst] = v;
    }
    return {r[result], Fault::None};
}

} // namespace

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

} // namespace expr
