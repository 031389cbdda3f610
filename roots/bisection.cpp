#include "roots/bisection.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"

namespace bisect {

namespace {
double midpoint(double lo, double hi) {
    double m = lo + (hi - lo) / 2;
    if (!std::isfinite(m)) m = lo / 2 + hi / 2; // the width overflows for ends near the range
    return m;
}

void addStep(common::StepTable& t, long long k, double lo, double hi, double m,
             const expr::Checked& v) {
    using num::doubleText;
    t.rows.push_back({std::to_string(k), doubleText(lo), doubleText(hi), doubleText(m),
                      v.fault == expr::Fault::None ? doubleText(v.value) : "undefined",
                      doubleText(hi - lo)});
}
} // namespace

std::vector<std::string> workingColumns() {
    return {"k", "a", "b", "midpoint", "f(midpoint)", "bracket width"};
}

Outcome bisect(const expr::Program& f, double left, double right, long long steps,
               common::StepTable* working) {
    Outcome out;
    if (working) *working = {workingColumns(), {}, ""};
    expr::Checked l = f.evaluate(left);
    if (l.fault != expr::Fault::None) {
        out.kind = Outcome::UndefinedAtBracket;
        out.faultX = left;
        out.atLeft = true;
        out.fault = l.fault;
        return out;
    }
    expr::Checked r = f.evaluate(right);
    if (r.fault != expr::Fault::None) {
        out.kind = Outcome::UndefinedAtBracket;
        out.faultX = right;
        out.fault = r.fault;
        return out;
    }
    out.fLeft = l.value;
    out.fRight = r.value;
    if (l.value == 0 || r.value == 0) {
        out.root = l.value == 0 ? left : right;
        out.froot = 0;
        return out;
    }
    if ((l.value < 0) == (r.value < 0)) {
        out.kind = Outcome::NoSignChange;
        return out;
    }

    double lo = std::min(left, right), hi = std::max(left, right);
    double flo = lo == left ? l.value : r.value, fhi = lo == left ? r.value : l.value;
    const double largestStart = std::max(std::fabs(flo), std::fabs(fhi));
    double largestBefore = largestStart; // at the ends, shrinkWindow steps before the limit
    out.converged = false;
    while (out.iterations < steps) {
        if (out.iterations == steps - shrinkWindow)
            largestBefore = std::max(std::fabs(flo), std::fabs(fhi));
        double m = midpoint(lo, hi);
        if (!(lo < m && m < hi)) {
            out.converged = true;
            break;
        }
        ++out.iterations;
        expr::Checked v = f.evaluate(m);
        if (working) addStep(*working, out.iterations, lo, hi, m, v);
        // Growing without bound across a sign change is a pole, though the values overflow (or
        // meet the exact zero of a divisor) before the bracket has shrunk to adjacent Doubles.
        const bool unbounded =
            v.fault == expr::Fault::Overflow || v.fault == expr::Fault::DivisionByZero;
        if (unbounded && std::min(std::fabs(flo), std::fabs(fhi)) > largestStart) {
            out.kind = Outcome::Discontinuity;
            out.root = m;
            out.fBelow = flo;
            out.fAbove = fhi;
            return out;
        }
        if (v.fault != expr::Fault::None) {
            out.kind = Outcome::UndefinedInside;
            out.faultX = m;
            out.fault = v.fault;
            return out;
        }
        if (v.value == 0) {
            out.root = m;
            out.froot = 0;
            out.converged = true;
            return out;
        }
        if ((v.value < 0) == (flo < 0)) {
            lo = m;
            flo = v.value;
        } else {
            hi = m;
            fhi = v.value;
        }
    }
    if (!out.converged) {
        double m = midpoint(lo, hi);
        out.converged = !(lo < m && m < hi);
    }
    // The end where |f| is smaller. When the two tie in double precision (x^2-2 at the Doubles
    // either side of its root), extended precision tells which lies nearer the root; only a tie
    // there too goes to the even one, where the rounded midpoint lands.
    bool lowSide = std::fabs(flo) < std::fabs(fhi);
    if (std::fabs(flo) == std::fabs(fhi)) {
        long double elo = std::fabs(f.evaluateExtended(lo)),
                    ehi = std::fabs(f.evaluateExtended(hi));
        lowSide = elo < ehi || (elo == ehi && midpoint(lo, hi) == lo);
    }
    out.root = lowSide ? lo : hi;
    out.froot = lowSide ? flo : fhi;
    // Near a true root |f| shrinks; near a pole or a jump it grows past its values at the ends.
    const bool grown = std::min(std::fabs(flo), std::fabs(fhi)) > largestStart;
    if (out.converged) {
        if (grown) {
            out.kind = Outcome::Discontinuity;
            out.fBelow = flo;
            out.fAbove = fhi;
        }
        return out;
    }
    // Halving stopped at its step limit: an end is a root's estimate only while |f| there comes
    // down with the bracket.
    if (!(std::max(std::fabs(flo), std::fabs(fhi)) < largestBefore)) {
        out.kind = grown ? Outcome::Discontinuity : Outcome::NotClosed;
        out.fBelow = flo;
        out.fAbove = fhi;
        out.lo = lo;
        out.hi = hi;
    }
    return out;
}

} // namespace bisect
