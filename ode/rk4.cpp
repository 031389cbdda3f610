#include "ode/rk4.h"

#include "common/numrules.h"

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
    void add(long long step, double x, double y) {
        if (step < kEdgeRows || step % stride_ == 0) rows_.push_back({step, x, y});
        ring_[static_cast<std::size_t>(step % kEdgeRows)] = {step, x, y};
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
    std::vector<Row> rows_;
    Row ring_[kEdgeRows];
};

} // namespace

Run solve(const expr::Program& f, double x0, double y0, double xEnd, long long n) {
    Run run;
    auto table = std::make_unique<Table>(n);
    run.stride = table->stride();
    const double span = xEnd - x0;
    const double count = static_cast<double>(n);
    double x = x0, y = y0;
    table->add(0, x, y);
    double at[2];
    // One slope; false when f is undefined there or its value is not a finite number.
    auto slope = [&](double px, double py, double& k) {
        at[0] = px;
        at[1] = py;
        expr::Checked c = f.evaluate(std::span<const double>(at, 2));
        if (c.fault == expr::Fault::None && std::isfinite(c.value)) {
            k = c.value;
            return true;
        }
        run.faultX = px;
        run.faultY = py;
        run.fault = c.fault;
        run.kind = c.fault == expr::Fault::None || c.fault == expr::Fault::Overflow
                       ? Run::Overflow
                       : Run::Undefined;
        return false;
    };
    for (long long i = 1; i <= n; ++i) {
        // Each point from the start on its own, so the steps' rounding does not drift and the
        // last point is the end x exactly.
        const double next = i == n ? xEnd : x0 + (static_cast<double>(i) * span) / count;
        const double h = next - x;
        const double mid = x + h / 2;
        double k1, k2, k3, k4;
        if (!slope(x, y, k1) || !slope(mid, y + h / 2 * k1, k2) ||
            !slope(mid, y + h / 2 * k2, k3) || !slope(next, y + h * k3, k4))
            break;
        const double ny = y + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        if (!std::isfinite(ny) || !std::isfinite(y + h / 2 * k1) || !std::isfinite(y + h * k3)) {
            run.kind = Run::Overflow;
            run.faultX = next;
            run.faultY = ny;
            break;
        }
        x = next;
        y = ny;
        run.steps = i;
        table->add(i, x, y);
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
