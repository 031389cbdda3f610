// Forward-mode automatic differentiation: every register carries a value and its derivative
// with respect to one variable, and each instruction applies its operation's rule. A derivative
// that does not depend on the variable stays exactly 0, so x + y^(1/2) at y = 0 has the slope 1
// in x rather than 0 times an infinite factor.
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

} // namespace

Slope Program::derivative(std::span<const double> vars, std::size_t wrt) const {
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
        const double k = in.k;
        Dual out{0, 0};
        switch (in.op) {
        case Op::Const:
            out = {k, 0};
            break;
        case Op::CopyX:
            out = a;
            break;
        case Op::Neg:
            out = {-a.v, -a.d};
            break;
        case Op::Add:
            out = {a.v + b.v, a.d + b.d};
            break;
        case Op::Sub:
            out = {a.v - b.v, a.d - b.d};
            break;
        case Op::Mul:
            out = {a.v * b.v, chain(b.v, a.d) + chain(a.v, b.d)};
            break;
        case Op::Div: {
            double q = a.v / b.v;
            out = {q, b.d == 0 ? a.d / b.v : (a.d - q * b.d) / b.v};
            break;
        }
        case Op::Pow: {
            double p = std::pow(a.v, b.v);
            out = {p, powSlope(a.v, b.v, p, a.d, b.d)};
            break;
        }
        case Op::AddK:
            out = {a.v + k, a.d};
            break;
        case Op::SubK:
            out = {a.v - k, a.d};
            break;
        case Op::KSub:
            out = {k - a.v, -a.d};
            break;
        case Op::MulK:
            out = {a.v * k, a.d * k};
            break;
        case Op::DivK:
            out = {a.v / k, a.d / k};
            break;
        case Op::KDiv: {
            double q = k / a.v;
            out = {q, chain(-q / a.v, a.d)};
            break;
        }
        case Op::PowK: {
            double p = std::pow(a.v, k);
            out = {p, powSlope(a.v, k, p, a.d, 0)};
            break;
        }
        case Op::KPow: {
            double p = std::pow(k, a.v);
            out = {p, powSlope(k, a.v, p, 0, a.d)};
            break;
        }
        case Op::Square:
            out = {a.v * a.v, 2 * a.v * a.d};
            break;
        case Op::Cube:
            out = {a.v * a.v * a.v, chain(3 * a.v * a.v, a.d)};
            break;
        // glibc's sincos shares its reduction between the two and gives the same values as
        // sin and cos apart, for little more than one call's cost.
        case Op::Sin: {
            double sn, cs;
            ::sincos(a.v, &sn, &cs);
            out = {sn, chain(cs, a.d)};
            break;
        }
        case Op::Cos: {
            double sn, cs;
            ::sincos(a.v, &sn, &cs);
            out = {cs, chain(-sn, a.d)};
            break;
        }
        case Op::Tan: {
            double t = std::tan(a.v);
            out = {t, chain(1 + t * t, a.d)};
            break;
        }
        case Op::Log:
            out = {std::log10(a.v), chain(1 / (a.v * std::log(10.0)), a.d)};
            break;
        case Op::Ln:
            out = {std::log(a.v), chain(1 / a.v, a.d)};
            break;
        case Op::Exp: {
            double e = std::exp(a.v);
            out = {e, chain(e, a.d)};
            break;
        }
        case Op::Abs:
            if (a.v == 0 && a.d != 0) kink = true;
            out = {std::fabs(a.v), a.v > 0 ? a.d : a.v < 0 ? -a.d : 0};
            break;
        }
        if (!std::isfinite(out.v)) {
            return {out.v, out.d, faultOf(in.op, a.v, b.v, k), kink};
        }
        r[in.dst] = out;
    }
    return {r[result_].v, r[result_].d, Fault::None, kink};
}

} // namespace expr
