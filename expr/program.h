#pragma once
// A function of x (or of a few declared variables) in the suite's notation, parsed once into a
// flat register program that evaluates one value (checked), its exact derivative with respect
// to any variable, or a batch of values per instruction. Does no file input.
#include "expr/notation.h"
#include "expr/operations.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace expr {

// A short phrase for the fault ("division by zero"), without quotes.
std::string faultText(Fault fault);

// Operands name registers; registers 0 .. variables-1 hold the variables (x in register 0), so
// an instruction reads a variable in place.
struct Instr {
    Op op;
    std::uint16_t dst;
    std::uint16_t a;
    std::uint16_t b;
    double k;
};

struct Checked {
    double value;
    Fault fault;
};

// A value with its derivative with respect to one variable.
struct Slope {
    double value;
    // d value / d variable; infinite or NaN where f has no finite derivative (x^(1/2) at 0).
    double slope;
    Fault fault; // the value's fault, as evaluate() reports it (the slope is then meaningless)
    // Some mod met a zero argument whose own derivative is not zero: f has a corner here and
    // the slope given is the mean of the two one-sided slopes.
    bool kink;
};

class Workspace;

class Program {
  public:
    // Values computed per batch instruction: enough to hide the loop overhead, small enough to
    // keep every register of a typical program in the first-level cache.
    static constexpr std::size_t batchSize = 512;

    std::span<const Instr> code() const { return code_; }
    std::size_t registerCount() const { return registers_; }
    bool isConstant() const { return resultKind_ == ResultKind::Constant; }
    // How many variables the program reads (x, y, z ... as its dialect declared them).
    std::size_t variableCount() const { return variables_; }
    // Where the value lies once the code has run, for a program that is not constant: a
    // variable's own register for a bare variable, else the register the code leaves it in.
    std::uint16_t resultRegister() const { return result_; }

    // f(x), with the first fault met (the value is then meaningless). Variables after x are 0.
    Checked evaluate(double x) const { return run_(*this, x, {}); }
    // f(vars[0], vars[1], ...); variables beyond vars.size() are 0.
    Checked evaluate(std::span<const double> vars) const {
        return run_(*this, vars.empty() ? 0 : vars[0], vars);
    }
    // evaluate() by the plain interpreter, checking every instruction: evaluate() gives the
    // same value and fault to the bit (its check is elsewhere, and it runs this on a fault).
    Checked evaluateReference(std::span<const double> vars) const;
    // f and its exact derivative with respect to variable `wrt` (forward-mode automatic
    // differentiation through the same instructions).
    Slope derivative(std::span<const double> vars, std::size_t wrt) const {
        return dualRun_(*this, vars, wrt);
    }
    Slope derivative(double x) const { return derivative(std::span<const double>(&x, 1), 0); }
    // derivative() by the plain interpreter, checking every instruction: derivative() gives the
    // same value, slope, fault and corner to the bit (and runs this where some value is not
    // finite).
    Slope derivativeReference(std::span<const double> vars, std::size_t wrt) const;
    // f(x) in extended precision, for deciding between two neighbouring Doubles whose values tie
    // in double precision; only meaningful where evaluate() met no fault.
    long double evaluateExtended(long double x) const;

    // out[i] = f(x[i]) for i < n (n <= batchSize), for a program of x alone. Returns false when
    // some value met a fault (or the program reads more variables); evaluate() then tells which
    // point and why. x and out may be the same array.
    bool evaluateBatch(const double* x, double* out, std::size_t n, Workspace& ws) const;

  private:
    friend class Compiler;
    enum class ResultKind : std::uint8_t { Constant, X, Register };
    // One step of the one-value path: an instruction that takes an operand from the previous
    // step's value, kept in a machine register, wherever that is what it reads (so a chain of
    // steps does not wait on memory), or two where the second reads only the first's value.
    // Built from code_ by prepareSteps().
    struct Step {
        std::uint16_t op; // the handler, an index into the interpreter's table
        std::uint16_t dst;
        std::uint16_t a;
        std::uint16_t b;
        std::uint16_t c; // a fused step's second instruction: its other operand's register
        double k;
        double k2; // and its constant
    };
    void prepareSteps();
    // evaluate() on variables (first, vars[1], vars[2], ...); vars may be empty (x alone). One
    // of the run functions below, chosen for the program by prepareSteps(), so a run tests
    // nothing about the program's kind on its way in.
    using Runner = Checked (*)(const Program&, double first, std::span<const double> vars);
    static Checked runConstant(const Program& p, double first, std::span<const double> vars);
    static Checked runVariable(const Program& p, double first, std::span<const double> vars);
    static Checked runInterpreter(const Program& p, double first, std::span<const double> vars);
    // The steps; kCalls where some step calls the maths library (without, no value need
    // outlive a call, so the entry saves no registers).
    template <bool kCalls>
    static Checked runSteps(const Program& p, double first, std::span<const double> vars);
    // The same by the reference interpreter, which names the first fault.
    Checked runPlain(double first, std::span<const double> vars) const;
    // One step of the derivative's path: an instruction whose handler also says where its
    // operands lie (in registers, or the step before's value and slope, kept in machine
    // registers) and whether its own are stored, given as the result or only handed on. Built
    // by prepareDualSteps() wherever the one-value path has steps.
    struct DualStep {
        std::uint16_t op; // the handler, an index into the derivative's table
        std::uint16_t dst;
        std::uint16_t a;
        std::uint16_t b;
        double k;
    };
    void prepareDualSteps();
    using DualRunner = Slope (*)(const Program&, std::span<const double> vars, std::size_t wrt);
    static Slope runDualReference(const Program& p, std::span<const double> vars, std::size_t wrt);
    template <bool kCalls>
    static Slope runDualSteps(const Program& p, std::span<const double> vars, std::size_t wrt);
    std::vector<Instr> code_;
    // Empty where the one-value path runs the plain interpreter (many registers, say).
    std::vector<Step> steps_;
    Runner run_ = &Program::runConstant;
    // Empty where the derivative runs the plain interpreter.
    std::vector<DualStep> dualSteps_;
    DualRunner dualRun_ = &Program::runDualReference;
    std::size_t registers_ = 1;
    std::size_t variables_ = 1;
    ResultKind resultKind_ = ResultKind::Constant;
    std::uint16_t result_ = 0;
    double constant_ = 0;
    Fault constantFault_ = Fault::None;
};

// Scratch registers for batch evaluation of one program at a time.
struct BatchPlan;

// The registers of a batch evaluation, and the program's instructions as the batch runs them
// (fused where one value feeds only the next instruction). Made for one program.
class Workspace {
  public:
    explicit Workspace(const Program& program);
    ~Workspace();
    Workspace(Workspace&&) noexcept;
    Workspace& operator=(Workspace&&) noexcept;
    double* reg(std::size_t r) { return data_.get() + r * Program::batchSize; }
    const BatchPlan* plan() const { return plan_.get(); }

  private:
    struct Free {
        void operator()(double* p) const;
    };
    std::unique_ptr<double[], Free> data_;
    std::unique_ptr<BatchPlan> plan_;
};

// The vector widths the batch path is built for; it runs the widest the processor has.
enum class VectorWidth { Sse2 = 2, Avx2 = 4, Avx512 = 8 };
VectorWidth bestVectorWidth();
VectorWidth vectorWidth();
// For tests and benchmarks: the batch path runs this width from now on (in this process).
// False, and nothing changed, when the processor cannot run it.
bool setVectorWidth(VectorWidth w);

struct ParseError {
    std::size_t position = 0; // 1-based index in the normalized text; length + 1 for its end
    std::string message;      // what was expected, without quotes
};

struct CompileResult {
    bool ok = false;
    Program program;
    ParseError error;
};

// What a program's texts may hold. The seed's front ends and engines use the first two fields
// alone; the later programs read ordinary numbers, name more variables and ask each constant
// letter once.
struct Dialect {
    RemovalOrder order = RemovalOrder::Bisection;
    // Ordinary numbers: digits with at most one point (12, 0.5, .5), then optionally e, an
    // optional sign and digits (1.5e-3), all adjacent in the typed text. Without it a number is
    // one digit and a point is refused.
    bool numbers = false;
    // The variables, one letter each, x first; they are removed like x after it.
    std::string variables = "x";
    // One value per distinct constant character, in the order of first occurrence; otherwise one
    // value per occurrence.
    bool constantPerLetter = false;
    // pi is the number π (2pi, pi/2, -pi) where its letters are left side by side once the
    // words and variables are removed, so they are no constants.
    bool pi = false;
};

// The number of constant values the text needs (its constant characters after reduction).
std::size_t constantCount(std::string_view normalized, RemovalOrder order);
// The constant characters whose values the text needs, one per value, in the order the values
// are given (a text that fails to read gives those found before the fault).
std::string constantsNeeded(std::string_view normalized, const Dialect& dialect);

// Parses a normalized text read with the given removal order; constants[i] is the value of the
// i-th constant character of the reduced text (constantCount values are needed).
CompileResult compile(std::string_view normalized, RemovalOrder order,
                      std::span<const double> constants);
// The same in a dialect; constants pair with constantsNeeded(normalized, dialect).
CompileResult compile(std::string_view normalized, const Dialect& dialect,
                      std::span<const double> constants);

// "position 5: expected a closing bracket, found '*'"
std::string describe(const ParseError& error);

} // namespace expr
