#include "common/iterlog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/numrules.h"
#include "common/typednum.h"

namespace common {

namespace {

double maxAbs(const std::vector<double>& v) {
    double m = 0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

IterLog::IterLog(std::vector<double> start, double scale)
    : startSize_(maxAbs(start)), scale_(std::isfinite(scale) ? std::fabs(scale) : 0) {
    size_ = std::max(startSize_, scale_);
    steps_.push_back({std::move(start), 0});
}

double IterLog::add(const std::vector<double>& x) {
    const std::vector<double>& before = steps_.back().x;
    double moved = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        moved = std::max(moved, std::fabs(x[i] - (i < before.size() ? before[i] : 0.0)));
    if (std::isnan(moved)) moved = HUGE_VAL;
    size_ = std::max({maxAbs(x), maxAbs(before), startSize_, scale_});
    const double change = moved == 0 ? 0 : size_ == 0 ? HUGE_VAL : moved / size_;
    moves_.push_back(moved);
    steps_.push_back({x, change});
    return change;
}

double IterLog::lastSize() const {
    return maxAbs(steps_.back().x);
}

double IterLog::ratio() const {
    const std::size_t n = moves_.size();
    if (n < 2 || moves_[n - 2] == 0) return std::numeric_limits<double>::quiet_NaN();
    double rho = moves_[n - 1] / moves_[n - 2];
    // A single ratio can flatter a slow iteration (the moves of Gauss-Seidel settle onto their
    // rate over a few sweeps): the larger of the last two.
    if (n >= 3 && moves_[n - 3] != 0) rho = std::max(rho, moves_[n - 2] / moves_[n - 3]);
    return rho;
}

double IterLog::estimatedError() const {
    if (!moves_.empty() && moves_.back() == 0) return 0;
    const double rho = ratio();
    if (!(rho < 1)) return std::numeric_limits<double>::quiet_NaN();
    return rho / (1 - rho) * moves_.back();
}

std::vector<std::vector<std::string>> workingRows(const std::vector<IterStep>& steps) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        std::vector<std::string> row{std::to_string(k)};
        for (double x : steps[k].x)
            row.push_back(num::doubleText(x));
        row.push_back(k == 0 ? "" : num::roughText(steps[k].change));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace common
