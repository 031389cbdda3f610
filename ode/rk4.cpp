#include "ode/rk4.h"

#include "common/numrules.h"
#include "expr/staged.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ode {

namespace {

// The first kEdgeRows rows, every stride-th between, and the last kEdgeRows in a ring, so a run
// stopped early still ends its table with its last good steps.
class Table {
  public:
    explicit Table(long long n) {
        const long long middle = n + 1 - 2 * kEdgeRows;
        stride_ = middle > kEdgeRows ? (middle + kEdgeRows - 1) / kEdgeRows : 1;
        rows_.reserve(static_cast<std::size_t>(std::min<long long>(n + 1, 3 * kEdgeRows + 2)));
    }
    // Steps come one after the other from 0, so counters stand in for divisions.
    void add(long long step, double x, double y) {
        if (step < kEdgeRows || step == nextStrided_) {
            rows_.push_back({step, x, y});
            if (step >= nextStrided_) nextStrided_ = (step / stride_ + 1) * stride_;
        }
        ring_[ringAt_] = {step, x, y};
        if (++ringAt_ == static_cast<std::size_t>(kEdgeRows)) ringAt_ = 0;
        last_ = step;
    }
    long long stride() const { return stride_; }
    std::vector<Row> finish() {
        const long long from = std::max<long long>(0, last_ - kEdgeRows + 1);
        while (!rows_.empty() && rows_.back().step >= from)
            rows_.pop_back();
        for (long long s = from; s <= last_; ++s)
            rows_.push_back(ring_[static_cast<std::size_t>(s % kEdgeRows)]);
        return std::move(rows_);
    }

  private:
    long long stride_ = 1;
    long long last_ = -1;
    long long nextStrided_ = 0;
    std::size_t ringAt_ = 0;
    std::vector<Row> rows_;
    Row ring_[kEdgeRows];
};

// Where and why a slope could not be had.
[[gnu::noinline]] void stopAt(Run& run, expr::Fault fault, double x, double y) {
    run.faultX = x;
    run.faultY = y;
    run.fault = fault;
    run.kind = fault == expr::Fault::Overflow ? Run::Overflow : Run::Undefined;
}

} // namespace

Run solve(const expr::Program& f, double x0, double y0, double xEnd, long long n) {
    Run run;
    auto table = std::make_unique<Table>(n);
    run.stride = table->stride();
    const double span = xEnd - x0;
    const double count = static_cast<double>(n);
    double x = x0, y = y0;
    table->add(0, x, y);
    // The stages of a step share their x (k2 and k3 the midpoint, k4 the next step's k1), so
    // the part of f that reads x alone runs over blocks of these x ahead of the steps.
    expr::Staged staged(f);
    std::vector<double> xs(expr::Staged::blockSize);
    constexpr long long kPerBlock = (expr::Staged::blockSize - 1) / 2;
    // One slope; false when f is undefined there (a value that is not finite is a fault too).
    auto slope = [&](std::size_t column, double px, double py, double& k)
        __attribute__((always_inline)) {
        const expr::Checked c = staged.evaluate(column, px, py);
        if (c.fault == expr::Fault::None) [[likely]] {
            k = c.value;
            return true;
        }
        stopAt(run, c.fault, px, py);
        return false;
    };
    // Each point from the start on its own, so the steps' rounding does not drift and the last
    // point is the end x exactly.
    auto point = [&](long long i) {
        return i == n ? xEnd : x0 + (static_cast<double>(i) * span) / count;
    };
    bool going = true;
    for (long long first = 1; going && first <= n; first += kPerBlock) {
        const long long m = std::min(kPerBlock, n - first + 1);
        // Columns: 2j the start of step first + j, 2j + 1 its midpoint, 2j + 2 its end.
        xs[0] = x;
        for (long long j = 0; j < m; ++j) {
            const double from = xs[static_cast<std::size_t>(2 * j)];
            const double next = point(first + j);
            xs[static_cast<std::size_t>(2 * j + 1)] = from + (next - from) / 2;
            xs[static_cast<std::size_t>(2 * j + 2)] = next;
        }
        staged.prepare(xs.data(), static_cast<std::size_t>(2 * m + 1));
        for (long long j = 0; j < m; ++j) {
            const std::size_t c = static_cast<std::size_t>(2 * j);
            const double mid = xs[c + 1], next = xs[c + 2];
            const double h = next - x;
            double k1, k2, k3, k4;
            if (!slope(c, x, y, k1) || !slope(c + 1, mid, y + h / 2 * k1, k2) ||
                !slope(c + 1, mid, y + h / 2 * k2, k3) || !slope(c + 2, next, y + h * k3, k4)) {
                going = false;
                break;
            }
            const double ny = y + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
            if (!std::isfinite(ny)) {
                run.kind = Run::Overflow;
                run.faultX = next;
                run.faultY = ny;
                going = false;
                break;
            }
            x = next;
            y = ny;
            run.steps = first + j;
            table->add(run.steps, x, y);
        }
    }
    // A slope's point outside the Double range is the solution leaving it too.
    if (run.kind == Run::Undefined && !std::isfinite(run.faultY)) run.kind = Run::Overflow;
    run.x = x;
    run.y = y;
    run.rows = table->finish();
    return run;
}

long long stepsFor(double x0, double xEnd, double h) {
    const double span = std::fabs(xEnd - x0);
    h = std::fabs(h);
    if (!(h > 0) || !std::isfinite(span)) return 0;
    if (span == 0) return 1;
    const double q = span / h;
    if (!(q <= static_cast<double>(kMaxSteps) + 1)) return 0;
    // A step that divides the distance but for rounding (0.1 into 1) gives that count.
    double n = std::round(q);
    if (n < 1 || std::fabs(q - n) > 1e-9 * q) n = std::ceil(q);
    if (n > static_cast<double>(kMaxSteps)) return 0;
    return static_cast<long long>(n);
}

std::string stopText(const Run& run) {
    using num::doubleText;
    const std::string ends = "; the table ends at x = " + doubleText(run.x) + ".";
    if (run.kind == Run::Undefined)
        return "f(x, y) is undefined at x = " + doubleText(run.faultX) +
               ", y = " + doubleText(run.faultY) + " (" + expr::faultText(run.fault) + ")" + ends;
    return "The solution leaves the Double range in the step after x = " + doubleText(run.x) +
           " (y = " + doubleText(run.y) + ")" + ends;
}

std::string tableText(const std::vector<Row>& rows) {
    std::string text = "x\ty\r\n";
    for (const Row& r : rows)
        text += num::doubleText(r.x) + "\t" + num::doubleText(r.y) + "\r\n";
    return text;
}

} // namespace ode
