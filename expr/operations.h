#pragma once
// The instruction set in one table: what each operation reads, how it is typed and where it
// binds, its value, whether it calls the maths library and which non-finite operand it can turn
// finite again. Every evaluator (the compiler's folding, the reference and threaded
// interpreters, the batch kernels, the staged evaluator) takes its operations from here, so they
// compute the same thing. Does no parsing and no evaluation loop of its own.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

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

// What an operation reads: its constant k alone (Nullary), register a (Unary; k too where the
// value names it) or registers a and b (Binary).
enum class Shape : std::uint8_t { Nullary, Unary, Binary };

// Where a typed operator binds, loosest first: the terms of a sum, the factors of a product, a
// sign (which applies to the whole power after it: -x^2 is -(x^2)), a power (right-associative:
// 2^3^2 is 2^(3^2)), a function word (which takes one primary: sin2x is sin(2)*x). Internal
// forms that the compiler makes are not typed (Untyped).
enum class Binding : std::uint8_t { Untyped, Sum, Product, Sign, Power, Function };

// One row per operation, in the order of Op: EXPR_OPERATIONS(X, A) gives X, for each,
//   (A, name, shape, typed, binding, value, library, hidesU, hidesW)
// typed is the operator's character or function word; value is the result from the operands u
// (register a), w (register b) and the constant k, written with the maths library's unqualified
// names, so a vector loop that declares their vector variants (expr/vecmath.h) picks those up;
// library says the value calls that library; hidesU and hidesW say that a non-finite u or w can
// give a finite value (1/inf is 0, exp(-inf) is 0, inf^0 is 1), so an evaluator that checks only
// results must check that operand.
#define EXPR_OPERATIONS(X, A)                                                                      \
    X(A, Const, Nullary, "", Untyped, k, false, false, false) /* r = k */                          \
    X(A, CopyX, Unary, "", Untyped, u, false, false, false)   /* r = register a (a variable) */    \
    X(A, Neg, Unary, "-", Sign, -u, false, false, false)                                           \
    X(A, Add, Binary, "+", Sum, u + w, false, false, false)                                        \
    X(A, Sub, Binary, "-", Sum, u - w, false, false, false)                                        \
    X(A, Mul, Binary, "*", Product, u* w, false, false, false)                                     \
    X(A, Div, Binary, "/", Product, u / w, false, false, true)                                     \
    X(A, Pow, Binary, "^", Power, pow(u, w), true, true, true)                                     \
    X(A, AddK, Unary, "", Untyped, u + k, false, false, false)   /* r = a + k */                   \
    X(A, SubK, Unary, "", Untyped, u - k, false, false, false)   /* r = a - k */                   \
    X(A, KSub, Unary, "", Untyped, k - u, false, false, false)   /* r = k - a */                   \
    X(A, MulK, Unary, "", Untyped, u* k, false, false, false)    /* r = a * k */                   \
    X(A, DivK, Unary, "", Untyped, u / k, false, false, false)   /* r = a / k */                   \
    X(A, KDiv, Unary, "", Untyped, k / u, false, true, false)    /* r = k / a */                   \
    X(A, PowK, Unary, "", Untyped, pow(u, k), true, true, false) /* r = a ^ k */                   \
    X(A, KPow, Unary, "", Untyped, pow(k, u), true, true, false) /* r = k ^ a */                   \
    X(A, Square, Unary, "", Untyped, u* u, false, false, false)  /* r = a * a */                   \
    X(A, Cube, Unary, "", Untyped, u* u* u, false, false, false) /* r = a * a * a */               \
    X(A, Sin, Unary, "sin", Function, sin(u), true, false, false)                                  \
    X(A, Cos, Unary, "cos", Function, cos(u), true, false, false)                                  \
    X(A, Tan, Unary, "tan", Function, tan(u), true, false, false)                                  \
    X(A, Log, Unary, "log", Function, log10(u), true, false, false) /* base 10 */                  \
    X(A, Ln, Unary, "ln", Function, log(u), true, false, false)                                    \
    X(A, Exp, Unary, "exp", Function, exp(u), true, true, false)                                   \
    X(A, Abs, Unary, "mod", Function, fabs(u), false, false, false)

enum class Op : std::uint8_t {
#define EXPR_OPERATION_ENUM(unused, name, ...) name,
    EXPR_OPERATIONS(EXPR_OPERATION_ENUM, 0)
#undef EXPR_OPERATION_ENUM
};

namespace operations {
struct Row {
    Shape shape;
    std::string_view typed;
    Binding binding;
    bool library;
    bool hidesU;
    bool hidesW;
};
inline constexpr Row kRows[] = {
#define EXPR_OPERATION_ROW(unused, name, shape, typed, binding, value, library, hidesU, hidesW)    \
    {Shape::shape, typed, Binding::binding, library, hidesU, hidesW},
    EXPR_OPERATIONS(EXPR_OPERATION_ROW, 0)
#undef EXPR_OPERATION_ROW
};
} // namespace operations

inline constexpr int kOpCount = sizeof operations::kRows / sizeof operations::kRows[0];

// Whether op is one of the table's operations (code made by the compiler always is).
constexpr bool isKnown(Op op) {
    return static_cast<int>(op) < kOpCount;
}
constexpr const operations::Row& rowOf(Op op) {
    return operations::kRows[static_cast<int>(op)];
}
// Whether an instruction reads register b as well as a.
constexpr bool isBinary(Op op) {
    return rowOf(op).shape == Shape::Binary;
}
// Whether its value calls the maths library.
constexpr bool callsLibrary(Op op) {
    return rowOf(op).library;
}

// The operation typed as c (a character) or word (a function) at this binding, or Const where
// none is.
constexpr Op typedOp(std::string_view typed, Binding binding) {
    for (int i = 0; i < kOpCount; ++i)
        if (operations::kRows[i].binding == binding && operations::kRows[i].typed == typed)
            return static_cast<Op>(i);
    return Op::Const;
}

// One instruction's value in the arithmetic of T (double, or long double for the extended
// evaluation): the table's value with the standard library's overloads, so long double stays
// long double all the way.
template <class T> inline T operate(Op op, T u, T w, T k) {
    using std::exp, std::fabs, std::log, std::log10, std::pow, std::sin, std::cos, std::tan;
    (void)w;
    switch (op) {
#define EXPR_OPERATION_CASE(unused, name, shape, typed, binding, value, ...)                       \
    case Op::name:                                                                                 \
        return value;
        EXPR_OPERATIONS(EXPR_OPERATION_CASE, 0)
#undef EXPR_OPERATION_CASE
    }
    return std::numeric_limits<T>::quiet_NaN();
}

// Why an instruction with finite operands u, w and constant k gave a value that is not finite.
Fault faultOf(Op op, double u, double w, double k);

} // namespace expr
