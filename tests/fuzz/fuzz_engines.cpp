// Any bytes as BISEC.txt or AREATHIRD.txt, down the whole road of the engine that reads it: the
// file read from disk, the function and its constants, the number lines after them, the checks
// on those numbers, and the method itself on the file's own brackets or limits (with its steps
// bounded so each input stays quick). The first byte picks the engine and the step bound.
// Besides crashes and undefined behaviour, a finding is an outcome that breaks its promises: a
// root outside the bracket, a fault reported where f is defined, a non-finite value called one.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "common/exchange.h"
#include "common/numrules.h"
#include "expr/exchange.h"
#include "integrate/rules.h"
#include "roots/bisection.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The reader on a real file gives the lines the splitter gives. It takes only a regular file by
// its own name (never a link such as /proc/self/fd/N), so the bytes go to a temporary file.
void checkFileRead(std::string_view bytes, const std::vector<std::string>& lines) {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/fuzz-exchange-XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        check(w > 0);
        done += static_cast<std::size_t>(w);
    }
    ::close(fd);
    expr::Lines read = expr::readLines(name);
    ::unlink(name.c_str());
    if (bytes.size() <= common::exchange::kMaxExchangeBytes)
        check(read.ok && read.lines == lines);
    else
        check(!read.ok);
}

// A rough figure of a finite value is finite too: messages quote them.
void checkRough(double v) {
    std::string t = expr::roughText(v);
    if (!std::isfinite(v)) return;
    check(num::isNumeric(t));
}

void bisection(const expr::Program& p, const std::vector<std::string>& lines, std::size_t next,
               long long steps) {
    expr::NumberLine left = expr::readNumber(lines, next, "The left bracketing value",
                                             std::string(common::exchange::kBisection.exchange));
    if (!left.ok) {
        check(!left.error.empty());
        return;
    }
    check(std::isfinite(left.value));
    expr::NumberLine right = expr::readNumber(lines, next + 1, "The right bracketing value",
                                              std::string(common::exchange::kBisection.exchange));
    if (!right.ok) return;
    check(std::isfinite(right.value));

    const double a = left.value, b = right.value;
    const double lo = std::min(a, b), hi = std::max(a, b);
    bisect::Outcome o = bisect::bisect(p, a, b, steps);
    check(o.iterations >= 0 && o.iterations <= steps);
    switch (o.kind) {
    case bisect::Outcome::UndefinedAtBracket: {
        check(o.faultX == (o.atLeft ? a : b));
        check(o.fault != expr::Fault::None && p.evaluate(o.faultX).fault == o.fault);
        if (!o.atLeft) check(p.evaluate(a).fault == expr::Fault::None);
        break;
    }
    case bisect::Outcome::NoSignChange:
        check(o.fLeft != 0 && o.fRight != 0 && (o.fLeft < 0) == (o.fRight < 0));
        check(same(o.fLeft, p.evaluate(a).value) && same(o.fRight, p.evaluate(b).value));
        checkRough(o.fLeft);
        checkRough(o.fRight);
        break;
    case bisect::Outcome::UndefinedInside:
        check(lo < o.faultX && o.faultX < hi);
        check(o.fault != expr::Fault::None && p.evaluate(o.faultX).fault == o.fault);
        break;
    case bisect::Outcome::Discontinuity: {
        // Called a pole or a jump only where f changes sign and |f| has grown past its values
        // at both brackets.
        check((o.fBelow < 0) != (o.fAbove < 0));
        check(std::min(std::fabs(o.fBelow), std::fabs(o.fAbove)) >
              std::max(std::fabs(o.fLeft), std::fabs(o.fRight)));
        checkRough(o.fBelow);
        checkRough(o.fAbove);
        if (o.lo < o.hi) check(!o.converged && o.iterations == steps);
        const expr::Fault at = p.evaluate(o.root).fault;
        if (at != expr::Fault::None) {
            // f overflowed, or met a zero divisor, at the midpoint it names.
            check(at == expr::Fault::Overflow || at == expr::Fault::DivisionByZero);
            check(lo < o.root && o.root < hi);
            break;
        }
        [[fallthrough]];
    }
    case bisect::Outcome::Root: {
        check(lo <= o.root && o.root <= hi);
        expr::Checked at = p.evaluate(o.root);
        check(at.fault == expr::Fault::None && same(at.value, o.froot));
        checkRough(o.froot);
        // Short of adjacent Doubles only where the step limit ended the halving.
        if (!o.converged) check(o.iterations == steps);
        break;
    }
    case bisect::Outcome::NotClosed:
        check(!o.converged && o.iterations == steps);
        check(lo <= o.lo && o.lo < o.hi && o.hi <= hi);
        check(same(p.evaluate(o.lo).value, o.fBelow) && same(p.evaluate(o.hi).value, o.fAbove));
        check((o.fBelow < 0) != (o.fAbove < 0));
        checkRough(o.fBelow);
        checkRough(o.fAbove);
        break;
    }
}

void simpsonRule(const expr::Program& p, const std::vector<std::string>& lines, std::size_t next,
                 long long cap) {
    const std::string file(common::exchange::kSimpson.exchange);
    expr::NumberLine lower = expr::readNumber(lines, next, "The lower limit", file);
    if (!lower.ok) return;
    expr::NumberLine upper = expr::readNumber(lines, next + 1, "The upper limit", file);
    if (!upper.ok) return;
    const std::size_t countLine = next + 2;
    if (countLine < lines.size() && !num::isNumeric(lines[countLine]) &&
        lines[countLine].find_first_not_of(' ') != std::string::npos)
        return;
    expr::NumberLine count = expr::readNumber(lines, countLine, "The number of intervals", file);
    if (!count.ok) return;
    const double n = count.value;
    if (n <= 0 || std::floor(n) != n || n > 1e9 || std::fmod(n, 2) != 0) return;
    if (!std::isfinite(upper.value - lower.value)) return;

    // Fewer intervals than asked, still even, so a run stays short.
    const long long used = std::min(static_cast<long long>(n), cap);
    integrate::Outcome o =
        integrate::integrate(p, lower.value, upper.value, used, integrate::Rule::Simpson13);
    switch (o.kind) {
    case integrate::Outcome::Value:
        check(std::isfinite(o.integral) && std::isfinite(o.estimate) && o.estimate >= 0);
        if (lower.value == upper.value) check(o.integral == 0);
        checkRough(o.estimate);
        break;
    case integrate::Outcome::Undefined:
    case integrate::Outcome::NoLimit:
        check(std::isfinite(o.faultX));
        check(o.fault != expr::Fault::None && p.evaluate(o.faultX).fault == o.fault);
        break;
    case integrate::Outcome::Overflow:
        break;
    case integrate::Outcome::Unbounded:
        check(std::isfinite(o.faultX) && std::fmin(lower.value, upper.value) <= o.faultX &&
              o.faultX <= std::fmax(lower.value, upper.value));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool bisecting = (data[0] & 1) == 0;
    const long long bound = 1 + (data[0] >> 1) * 4;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = expr::splitLines(bytes);
    checkFileRead(bytes, lines);

    const expr::RemovalOrder order =
        bisecting ? expr::RemovalOrder::Bisection : expr::RemovalOrder::Simpson;
    const std::string file(bisecting ? common::exchange::kBisection.exchange
                                     : common::exchange::kSimpson.exchange);
    expr::FunctionInput f = expr::readFunction(lines, order, file);
    if (!f.ok) {
        check(!f.error.empty());
        return 0;
    }
    check(f.next >= 1 && f.next <= lines.size());
    if (bisecting)
        bisection(f.program, lines, f.next, bound);
    else
        simpsonRule(f.program, lines, f.next, 2 * bound);
    return 0;
}
