#pragma once
// A function of x in the suite's notation, parsed once into a flat register program that
// evaluates one value (checked) or a batch of values per instruction. Does no file input.
#include "expr/notation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace expr {

// Why f could not be evaluated at some x.
enum class Fault : std::uint8_t {
    None,
    LnDomain,       // ln of zero or of a negative number
    LogDomain,      // log of zero or of a negative number
    DivisionByZero, // a quotient (or a negative power) with a zero divisor
    PowerDomain,    // a negative number raised to a fractional power
    Overflow,       // a value beyond the Double range
};

// A short phrase for the fault ("division by zero"), without quotes.
std::string faultText(Fault fault);

enum class Op : std::uint8_t {
    Const, // r = k
    CopyX, // r = x
    Neg,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    AddK,   // r = a + k
    SubK,   // r = a - k
    KSub,   // r = k - a
    MulK,   // r = a * k
    DivK,   // r = a / k
    KDiv,   // r = k / a
    PowK,   // r = a ^ k
    KPow,   // r = k ^ a
    Square, // r = a * a
    Cube,   // r = a * a * a
    Sin,
    Cos,
    Tan,
    Log, // base 10
    Ln,
    Exp,
    Abs,
};

// Operands name registers; register 0 is reserved for x, so an instruction can read x in place.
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

class Workspace;

class Program {
  public:
    // Values computed per batch instruction: enough to hide the loop overhead, small enough to
    // keep every register of a typical program in the first-level cache.
    static constexpr std::size_t batchSize = 512;

    std::span<const Instr> code() const { return code_; }
    std::size_t registerCount() const { return registers_; }
    bool isConstant() const { return resultKind_ == ResultKind::Constant; }

    // f(x), with the first fault met (the value is then meaningless).
    Checked evaluate(double x) const;
    // f(x) in extended precision, for deciding between two neighbouring Doubles whose values tie
    // in double precision; only meaningful where evaluate() met no fault.
    long double evaluateExtended(long double x) const;

    // out[i] = f(x[i]) for i < n (n <= batchSize). Returns false when some value met a fault;
    // evaluate() then tells which point and why. x and out may be the same array.
    bool evaluateBatch(const double* x, double* out, std::size_t n, Workspace& ws) const;

  private:
    friend class Compiler;
    enum class ResultKind : std::uint8_t { Constant, X, Register };
    std::vector<Instr> code_;
    std::size_t registers_ = 1;
    ResultKind resultKind_ = ResultKind::Constant;
    std::uint16_t result_ = 0;
    double constant_ = 0;
    Fault constantFault_ = Fault::None;
};

// Scratch registers for batch evaluation of one program at a time.
class Workspace {
  public:
    explicit Workspace(const Program& program);
    double* reg(std::size_t r) { return data_.get() + r * Program::batchSize; }

  private:
    struct Free {
        void operator()(double* p) const;
    };
    std::unique_ptr<double[], Free> data_;
};

struct ParseError {
    std::size_t position = 0; // 1-based index in the normalized text; length + 1 for its end
    std::string message;      // what was expected, without quotes
};

struct CompileResult {
    bool ok = false;
    Program program;
    ParseError error;
};

// The number of constant values the text needs (its constant characters after reduction).
std::size_t constantCount(std::string_view normalized, RemovalOrder order);

// Parses a normalized text read with the given removal order; constants[i] is the value of the
// i-th constant character of the reduced text (constantCount values are needed).
CompileResult compile(std::string_view normalized, RemovalOrder order,
                      std::span<const double> constants);

// "position 5: expected a closing bracket, found '*'"
std::string describe(const ParseError& error);

} // namespace expr
