#pragma once
// A program of x and further variables evaluated in two stages, for methods that evaluate f at
// few values of x but many of the others (the stages of a Runge-Kutta step share their x): the
// instructions that read x alone run once per x, over a block of x at a time with the batch
// maths; the rest run per call. Values to the batch maths' accuracy (as evaluateBatch gives
// them), faults named by Program::evaluate (a call meeting a value that is not finite is handed
// to it whole). Does no parsing.
#include "expr/program.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace expr {

class Staged {
  public:
    static constexpr std::size_t blockSize = 1024;

    // The program must outlive this.
    explicit Staged(const Program& program);

    // Runs the part that reads x alone at xs[0..n), n <= blockSize; columns are these x.
    void prepare(const double* xs, std::size_t n);
    // f at vars (vars[0] the x of that column, as prepared). Inline: a Runge-Kutta step calls
    // it four times in a row on a chain of dependent values, where a call's cost is the time.
    Checked evaluate(std::size_t column, std::span<const double> vars) {
        return run(column, vars[0], vars.size() > 1 ? vars[1] : 0, vars);
    }
    // The same for a program of x and y, with y in a register all the way.
    [[gnu::always_inline]] Checked evaluate(std::size_t column, double x, double y) {
        const double vars[2] = {x, y};
        return run(column, x, y, vars);
    }

    // Where what follows the part of x alone is one operation of y and an x-only value (g(x)*y,
    // x+y, y/g(x), y-x): that operation (Add, Sub, Mul or Div), the x-only value's row of the
    // prepared block and whether y is the left operand; op is Op::Const otherwise. A caller of
    // many steps then runs the operation itself: the value is the one evaluate gives wherever
    // poisoned(column) is false and the value is finite, and evaluate is the answer elsewhere.
    struct YForm {
        Op op = Op::Const;
        const double* row = nullptr;
        bool yFirst = false;
    };
    YForm yForm() const;
    bool poisoned(std::size_t column) const { return poison_[column] != 0; }

  private:
    Checked slow(std::span<const double> vars) const;

    [[gnu::always_inline]] Checked run(std::size_t column, double x, double y,
                                       std::span<const double> vars) {
        if (poison_[column] != 0) return slow(vars); // plain programs keep every column poisoned
        auto get = [&](const Read& r) -> double {
            switch (r.kind) {
            case Read::Row:
                return r.base[column];
            case Read::Slot:
                return *r.base;
            case Read::Variable:
                break;
            }
            if (r.variable == 1) return y;
            if (r.variable == 0) return x;
            return r.variable < vars.size() ? vars[r.variable] : 0;
        };
        // Most right-hand sides leave one instruction after the part of x alone (g(x)*y, x+y,
        // y^2): that one runs without the loop.
        if (single_) {
            const Fast& s = fast_.front();
            const double v = operate(s.op, get(s.a), get(s.b), s.k);
            if (!std::isfinite(v)) return slow(vars);
            return {v, Fault::None};
        }
        // A value that is not finite poisons the sum; the program's own interpreter then names
        // the fault.
        double poison = 0, last = 0;
        for (const Fast& s : fast_) {
            last = operate(s.op, get(s.a), get(s.b), s.k);
            poison += last * 0.0;
            *s.to = last;
        }
        if (poison != 0) return slow(vars);
        return {resultIsLast_ ? last : get(resultRead_), Fault::None};
    }

    struct Operand {
        bool fromX;       // a row of the prepared block, else a slot of this call
        std::uint32_t at; // row or slot
    };
    // An operand as the call reads it: a row of the block at the call's column, a slot of the
    // call, or one of the call's variables.
    struct Read {
        enum Kind : std::uint8_t { Row, Slot, Variable } kind;
        const double* base;
        std::size_t variable;
    };
    struct Fast {
        Op op;
        Read a, b;
        double k;
        double* to;
    };
    struct Step {
        Op op;
        Operand a, b;
        double k;
        std::uint32_t slot;
    };
    const Program& program_;
    std::size_t variables_ = 1;
    bool plain_ = false; // constant, or code this evaluator does not know: every call plain
    std::vector<Step> xSteps_, rest_;
    std::size_t xRows_ = 0;
    std::vector<double> block_;  // xRows_ rows of blockSize values
    std::vector<double> poison_; // per column: 0, or NaN when some x-only step was not finite
    std::vector<double> slots_;  // the per-call values
    Operand result_{};
    std::vector<Fast> fast_; // rest_ with its addresses resolved
    Read resultRead_{};
    bool resultIsLast_ = false;
    bool single_ = false; // one instruction after the x part, and it gives the result
};

} // namespace expr
