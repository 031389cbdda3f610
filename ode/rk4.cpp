#include "ode/rk4.h"

#include "common/numrules.h"
#include "expr/staged.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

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
    void add(const Row& row) {
        const long long step = row.step;
        if (step < kEdgeRows || step == nextStrided_) {
            rows_.push_back(row);
            if (step >= nextStrided_) nextStrided_ = (step / stride_ + 1) * stride_;
        }
        ring_[ringAt_] = row;
        if (++ringAt_ == static_cast<std::size_t>(kEdgeRows)) ringAt_ = 0;
        last_ = step;
    }
    // Steps first .. first + count - 1 at once, their x at xs[0], xs[xStride], ... and their y
    // in ys: the rows add kept, written only where they are kept (the ring holds only the last
    // kEdgeRows of them), so the steps' loop stores one y per step and nothing else.
    void addRun(long long first, long long count, const double* xs, std::size_t xStride,
                const double* ys, const std::array<double, 4>* ks) {
        if (count <= 0) return;
        const long long last = first + count - 1;
        auto row = [&](long long step) {
            const auto j = static_cast<std::size_t>(step - first);
            return Row{step, xs[j * xStride], ys[j], ks[j][0], ks[j][1], ks[j][2], ks[j][3]};
        };
        // Kept rows: the first kEdgeRows, then every multiple of the stride.
        long long s = first;
        for (; s <= last && s < kEdgeRows; ++s)
            rows_.push_back(row(s));
        for (s = (s + stride_ - 1) / stride_ * stride_; s <= last; s += stride_)
            rows_.push_back(row(s));
        for (s = std::max(first, last - kEdgeRows + 1); s <= last; ++s)
            ring_[static_cast<std::size_t>(s % kEdgeRows)] = row(s);
        last_ = last;
        nextStrided_ = (last / stride_ + 1) * stride_;
        ringAt_ = static_cast<std::size_t>((last + 1) % kEdgeRows);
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

// The step's sum with every term scaled by 1/8 (exactly, a power of two), so k1 + 2k2 + 2k3 + k4
// cannot overflow while the stages fit; the same rounding as the plain sum wherever that fits.
[[gnu::noinline]] double scaledSum(double y, double h, double k1, double k2, double k3, double k4) {
    constexpr double s = 0.125;
    const double sum = k1 * s + 2 * (k2 * s) + 2 * (k3 * s) + k4 * s;
    return (y * s + h / 6 * sum) / s;
}

// One step of the method from (x, y) to x + h by plain evaluation; false where f is undefined.
bool rk4Step(const expr::Program& f, double x, double y, double h, double& out) {
    double k[4];
    const double at[4][2] = {{0, 0}, {0.5, 0.5}, {0.5, 0.5}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const double py = i == 0 ? y : y + h * at[i][1] * k[i - 1];
        const double v[2] = {i == 0 ? x : x + h * at[i][0], py};
        const expr::Checked c = f.evaluate(std::span<const double>(v, 2));
        if (c.fault != expr::Fault::None) return false;
        k[i] = c.value;
    }
    out = y + h / 6 * (k[0] + 2 * k[1] + 2 * k[2] + k[3]);
    if (!std::isfinite(out)) out = scaledSum(y, h, k[0], k[1], k[2], k[3]);
    return std::isfinite(out);
}

// A step is trusted when it agrees with two half steps to a small part of |y|: where the
// solution grows without bound the steps before the Double range is left disagree wildly with
// their halves (y' = y^2 from 1, h = 0.1: 0.5 % up to x = 0.9, 47 % to x = 1).
constexpr double kTrusted = 1e-2;
bool trusted(const expr::Program& f, const Row& from, const Row& to) {
    const double h = to.x - from.x;
    double full = 0, half = 0, whole = 0;
    if (!rk4Step(f, from.x, from.y, h, full) || !rk4Step(f, from.x, from.y, h / 2, half) ||
        !rk4Step(f, from.x + h / 2, half, to.x - (from.x + h / 2), whole))
        return false;
    return std::fabs(full - whole) <= kTrusted * std::max(std::fabs(from.y), std::fabs(whole));
}

// f's slope at a row, for the growth rate near a blow-up; NaN where undefined.
double slopeAt(const expr::Program& f, const Row& r) {
    const double v[2] = {r.x, r.y};
    const expr::Checked c = f.evaluate(std::span<const double>(v, 2));
    return c.fault == expr::Fault::None ? c.value : std::nan("");
}

// A run that left the Double range: back over the last steps to the last one that could be
// trusted, and where the solution seems to grow without bound. Where |y'| grows as |y|^p with
// p > 1 near the end (y' = y^2: p = 2), y reaches infinity about y / ((p - 1) y') further on.
void endAtLastTrusted(const expr::Program& f, Run& run) {
    std::vector<Row>& rows = run.rows;
    std::size_t j = rows.size() - 1;
    while (j >= 1 && rows[j].step == rows[j - 1].step + 1 && !trusted(f, rows[j - 1], rows[j]))
        --j;
    if (j == rows.size() - 1) return;
    const Row next = rows[j + 1];
    rows.resize(j + 1);
    run.kind = Run::BlowUp;
    run.steps = rows[j].step;
    run.x = rows[j].x;
    run.y = rows[j].y;
    run.blowUpX = next.x;
    if (j >= 1 && rows[j - 1].step + 1 == rows[j].step) {
        const Row& a = rows[j - 1];
        const Row& b = rows[j];
        const double fa = slopeAt(f, a), fb = slopeAt(f, b);
        const double p = std::log(std::fabs(fb / fa)) / std::log(std::fabs(b.y / a.y));
        const double at = b.x + b.y / ((p - 1) * fb);
        // Only a point ahead of the table, no further than the step that failed.
        if (p > 1 && std::isfinite(at) && (at - b.x) * (next.x - b.x) > 0 &&
            std::fabs(at - b.x) <= std::fabs(next.x - b.x))
            run.blowUpX = at;
    }
}

} // namespace

Run solve(const expr::Program& f, double x0, double y0, double xEnd, long long n) {
    Run run;
    auto table = std::make_unique<Table>(n);
    run.stride = table->stride();
    const double span = xEnd - x0;
    const double count = static_cast<double>(n);
    double x = x0, y = y0;
    table->add({0, x, y, 0, 0, 0, 0});
    // The stages of a step share their x (k2 and k3 the midpoint, k4 the next step's k1), so
    // the part of f that reads x alone runs over blocks of these x ahead of the steps.
    expr::Staged staged(f);
    const expr::Staged::YForm form = staged.yForm();
    std::vector<double> xs(expr::Staged::blockSize);
    constexpr long long kPerBlock = (expr::Staged::blockSize - 1) / 2;
    std::vector<double> ys(static_cast<std::size_t>(kPerBlock));
    // Each kept step's stages, for the Working window's table.
    std::vector<std::array<double, 4>> ks(static_cast<std::size_t>(kPerBlock));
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
        auto steps = [&](auto&& slopeOf) __attribute__((always_inline)) {
            for (long long j = 0; j < m; ++j) {
                const std::size_t c = static_cast<std::size_t>(2 * j);
                const double mid = xs[c + 1], next = xs[c + 2];
                const double h = next - x;
                double k1, k2, k3, k4;
                if (!slopeOf(c, x, y, k1) || !slopeOf(c + 1, mid, y + h / 2 * k1, k2) ||
                    !slopeOf(c + 1, mid, y + h / 2 * k2, k3) ||
                    !slopeOf(c + 2, next, y + h * k3, k4)) {
                    going = false;
                    break;
                }
                double ny = y + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
                if (!std::isfinite(ny)) [[unlikely]]
                    ny = scaledSum(y, h, k1, k2, k3, k4);
                if (!std::isfinite(ny)) {
                    run.kind = Run::Overflow;
                    run.faultX = next;
                    run.faultY = ny;
                    going = false;
                    break;
                }
                x = next;
                y = ny;
                ys[static_cast<std::size_t>(j)] = y;
                ks[static_cast<std::size_t>(j)] = {k1, k2, k3, k4};
                run.steps = first + j;
            }
        };
        // f = g(x) op y or y op g(x): the operation runs here, as evaluate would run it; a
        // column or value it could not take goes to evaluate, which names the fault.
        auto direct = [&](auto op) {
            steps([&](std::size_t column, double px, double py, double& k)
                      __attribute__((always_inline)) {
                          const double v = op(form.row[column], py);
                          if (staged.poisoned(column) || !std::isfinite(v)) [[unlikely]]
                              return slope(column, px, py, k);
                          k = v;
                          return true;
                      });
        };
        switch (form.op) {
        case expr::Op::Add: // either way round: the same sum, and the same product below
            direct([](double g, double v) { return g + v; });
            break;
        case expr::Op::Mul:
            direct([](double g, double v) { return g * v; });
            break;
        case expr::Op::Sub:
            if (form.yFirst)
                direct([](double g, double v) { return v - g; });
            else
                direct([](double g, double v) { return g - v; });
            break;
        case expr::Op::Div:
            if (form.yFirst)
                direct([](double g, double v) { return v / g; });
            else
                direct([](double g, double v) { return g / v; });
            break;
        default:
            steps(slope);
        }
        // The block's good steps, also where one failed.
        table->addRun(first, run.steps - first + 1, &xs[2], 2, ys.data(), ks.data());
    }
    // A slope's point outside the Double range is the solution leaving it too.
    if (run.kind == Run::Undefined && !std::isfinite(run.faultY)) run.kind = Run::Overflow;
    run.x = x;
    run.y = y;
    run.rows = table->finish();
    if (run.kind == Run::Overflow) endAtLastTrusted(f, run);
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
    if (run.kind == Run::BlowUp) {
        // The place to the step's own decimals: the estimate is no finer than a step.
        const std::size_t n = run.rows.size();
        const double h = n >= 2 ? std::fabs(run.rows[n - 1].x - run.rows[n - 2].x) : 0;
        double near = run.blowUpX;
        if (h > 0 && std::isfinite(h)) {
            const double q = std::pow(10.0, std::floor(std::log10(h)));
            const double rounded = std::round(near / q) * q;
            if (std::isfinite(rounded)) near = rounded;
        }
        return "The solution grows without bound near x \xe2\x89\x88 " + doubleText(near) +
               ": the table ends at x = " + doubleText(run.x) +
               ", the last step that could be trusted.";
    }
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
