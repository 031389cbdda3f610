#pragma once
// The bookkeeping of an iteration x_{k+1} = G(x_k) in several unknowns, shared by Gauss-Seidel and
// the fixed-point iteration: each iterate with its change, the stopping rule, the contraction
// ratio of the last changes and the error it implies, and the rows of the Working table. No
// forms.
#include <string>
#include <vector>

namespace common {

struct IterStep {
    std::vector<double> x;
    // max|x_k - x_{k-1}| / the size of the problem (see IterLog::size); 0 for the start
    double change;
};

class IterLog {
  public:
    // `scale` is the data's own size where it has one (Gauss-Seidel: max|b_i / a_ii|), else 0.
    IterLog(std::vector<double> start, double scale);

    // Records the next iterate and returns its change. The change is relative to the larger of
    // the iterate, the one before, the start and the data's scale, so a solution at or near 0
    // ends after the steps the contraction needs, as any other does; it is 0 for an iterate that
    // did not move.
    double add(const std::vector<double>& x);

    const std::vector<IterStep>& steps() const { return steps_; }
    std::vector<IterStep> take() { return std::move(steps_); }
    double lastChange() const { return steps_.back().change; }
    // max|x| of the last iterate
    double lastSize() const;
    // The size the changes are measured against at the last iterate.
    double size() const { return size_; }

    // The contraction ratio the last moves show: the larger of the last two ratios of
    // consecutive moves max|Δx|; NaN with fewer than two moves, or a move of 0 before the last.
    double ratio() const;
    // The error of the last iterate that ratio implies, ρ/(1 − ρ)·max|Δx| (the sum of the moves
    // still to come); 0 when the last iterate did not move, NaN when the ratio is unknown or not
    // below 1.
    double estimatedError() const;

  private:
    std::vector<IterStep> steps_;
    std::vector<double> moves_; // max|Δx| of each iterate after the start
    double startSize_ = 0;
    double scale_ = 0;
    double size_ = 0;
};

// The Working table's rows: k, the unknowns in double text, the change to two digits (none for
// the start).
std::vector<std::vector<std::string>> workingRows(const std::vector<IterStep>& steps);

} // namespace common
