// The compiler: a recursive descent over the lexer's tokens that emits register code as it
// goes, folding constant operands on the way (no tree is built, so long sums cost no stack).
// Where an operator binds is the operation table's (expr/operations.h).
#include "expr/lexer.h"
#include "expr/program.h"

#include <algorithm>
#include <cmath>

namespace expr {

class Compiler {
  public:
    Compiler(std::string_view normalized, const Dialect& dialect, std::span<const double> constants)
        : length_(normalized.size()), constants_(constants), lexed_(lex(normalized, dialect)),
          tokens_(lexed_.tokens) {
        std::size_t variables = std::max<std::size_t>(1, dialect.variables.size());
        program_.variables_ = variables;
        program_.registers_ = variables;
        top_ = static_cast<std::uint16_t>(variables);
    }

    CompileResult run() {
        CompileResult result;
        try {
            if (lexed_.failed) throw Failed{lexed_.error};
            const std::size_t needed = lexed_.constants.size();
            if (constants_.size() < needed)
                throw Failed{{length_ + 1, "a value for each of the " + std::to_string(needed) +
                                               " constants is needed"}};
            for (const Token& t : tokens_)
                if (t.kind == Token::Constant && t.c == '.')
                    throw Failed{{t.position + 1, "found '.', a fraction is written as a letter "
                                                  "whose value is given later"}};
            Operand value = parseSum();
            if (peek().kind != Token::End) fail("an operator or the end");
            finish(value);
            result.ok = true;
            result.program = std::move(program_);
        } catch (const Failed& f) {
            result.error = f.error;
        }
        return result;
    }

  private:
    struct Operand {
        enum Kind { K, X, R } kind;
        double k = 0;
        std::uint16_t r = 0; // the register of R, the variable of X
    };

    static constexpr int maxDepth = 200;

    const Token& peek() const { return tokens_[next_]; }
    const Token& take() { return tokens_[next_++]; }
    bool isOp(char c) const { return peek().kind == Token::Operator && peek().c == c; }
    // The operation the next token types at this binding, or Const where it types none.
    Op operatorAt(Binding binding) const {
        if (peek().kind != Token::Operator) return Op::Const;
        return typedOp(std::string_view(&peek().c, 1), binding);
    }

    static std::string found(const Token& t) {
        switch (t.kind) {
        case Token::End:
            return "the end";
        case Token::X:
        case Token::Function:
            return "'" + std::string(t.word) + "'";
        case Token::Number:
            return "a number";
        default:
            return std::string("'") + t.c + "'";
        }
    }

    [[noreturn]] void fail(const std::string& expected) const {
        const Token& t = peek();
        throw Failed{{t.position + 1, "expected " + expected + ", found " + found(t)}};
    }

    struct DepthGuard {
        explicit DepthGuard(Compiler& compiler) : c(compiler) {
            if (++c.depth_ > maxDepth)
                throw Failed{{c.peek().position + 1, "the expression is nested too deeply"}};
        }
        ~DepthGuard() { --c.depth_; }
        Compiler& c;
    };

    std::uint16_t alloc() {
        std::uint16_t r = top_++;
        program_.registers_ = std::max<std::size_t>(program_.registers_, top_);
        return r;
    }
    void release(std::uint16_t r) {
        if (r + 1 == top_) --top_;
    }
    void emit(Op op, std::uint16_t dst, std::uint16_t a, std::uint16_t b = 0, double k = 0) {
        program_.code_.push_back(Instr{op, dst, a, b, k});
    }
    // A variable is read in place from its register, as a computed value is.
    std::uint16_t source(const Operand& o) const { return o.r; }
    Operand materialize(const Operand& o) {
        if (o.kind != Operand::K) return o;
        std::uint16_t r = alloc();
        emit(Op::Const, r, 0, 0, o.k);
        return {Operand::R, 0, r};
    }

    Operand unary(Op op, Operand a) {
        if (a.kind == Operand::K) {
            double v = operate(op, a.k, 0.0, 0.0);
            if (std::isfinite(v)) return {Operand::K, v};
            a = materialize(a);
        }
        std::uint16_t dst = a.kind == Operand::R ? a.r : alloc();
        emit(op, dst, source(a));
        return {Operand::R, 0, dst};
    }

    Operand binary(Op op, Operand a, Operand b) {
        if (a.kind == Operand::K && b.kind == Operand::K) {
            double v = operate(op, a.k, b.k, 0.0);
            if (std::isfinite(v)) return {Operand::K, v};
            a = materialize(a);
            b = materialize(b);
        }
        if (b.kind == Operand::K) {
            std::uint16_t dst = a.kind == Operand::R ? a.r : alloc();
            Op kop = op;
            switch (op) {
            case Op::Add:
                kop = Op::AddK;
                break;
            case Op::Sub:
                kop = Op::SubK;
                break;
            case Op::Mul:
                kop = Op::MulK;
                break;
            case Op::Div:
                kop = Op::DivK;
                break;
            default:
                kop = b.k == 2 ? Op::Square : b.k == 3 ? Op::Cube : Op::PowK;
                break;
            }
            emit(kop, dst, source(a), 0, b.k);
            return {Operand::R, 0, dst};
        }
        if (a.kind == Operand::K) {
            std::uint16_t dst = b.kind == Operand::R ? b.r : alloc();
            Op kop = op == Op::Add   ? Op::AddK
                     : op == Op::Sub ? Op::KSub
                     : op == Op::Mul ? Op::MulK
                     : op == Op::Div ? Op::KDiv
                                     : Op::KPow;
            emit(kop, dst, source(b), 0, a.k);
            return {Operand::R, 0, dst};
        }
        std::uint16_t dst = a.kind == Operand::R ? a.r : b.kind == Operand::R ? b.r : alloc();
        emit(op, dst, source(a), source(b));
        if (a.kind == Operand::R && b.kind == Operand::R) release(b.r);
        return {Operand::R, 0, dst};
    }

    bool startsPrimary() const {
        const Token& t = peek();
        return t.kind == Token::Digit || t.kind == Token::Number || t.kind == Token::Constant ||
               t.kind == Token::X || t.kind == Token::Function ||
               (t.kind == Token::Operator && t.c == '(');
    }

    Operand parseSum() {
        DepthGuard guard(*this);
        Operand left = parseProduct();
        for (Op op; (op = operatorAt(Binding::Sum)) != Op::Const;) {
            take();
            Operand right = parseProduct();
            left = binary(op, left, right);
        }
        return left;
    }

    Operand parseProduct() {
        Operand left = parseSigned();
        for (;;) {
            if (const Op op = operatorAt(Binding::Product); op != Op::Const) {
                take();
                Operand right = parseSigned();
                left = binary(op, left, right);
            } else if (startsPrimary()) {
                // Adjacent operands multiply: 2x, 2sinx, (x+1)(x-1).
                Operand right = parsePower();
                left = binary(Op::Mul, left, right);
            } else {
                return left;
            }
        }
    }

    // A sign applies to the whole power that follows: -x^2 is -(x^2).
    Operand parseSigned() {
        DepthGuard guard(*this);
        if (const Op sign = operatorAt(Binding::Sign); sign != Op::Const) {
            take();
            return unary(sign, parseSigned());
        }
        if (isOp('+')) {
            take();
            return parseSigned();
        }
        return parsePower();
    }

    Operand parsePower() {
        Operand base = parsePrimary();
        const Op power = operatorAt(Binding::Power);
        if (power == Op::Const) return base;
        take();
        Operand exponent = parseSigned(); // right-associative: 2^3^2 is 2^(3^2)
        return binary(power, base, exponent);
    }

    Operand parsePrimary() {
        DepthGuard guard(*this);
        const Token& t = peek();
        switch (t.kind) {
        case Token::Number:
            take();
            return {Operand::K, t.number};
        case Token::Digit: {
            take();
            if (peek().kind == Token::Digit) {
                const Token& second = peek();
                throw Failed{{second.position + 1, "found a second digit, a number of two or "
                                                   "more digits is written as a letter"}};
            }
            return {Operand::K, static_cast<double>(t.c - '0')};
        }
        case Token::Constant:
            take();
            return {Operand::K, constants_[t.constant]};
        case Token::X:
            take();
            return {Operand::X, 0, t.variable};
        case Token::Function: {
            Op op = t.function;
            std::string word(t.word);
            take();
            if (!startsPrimary())
                fail("x, a digit, a constant, a function or '(' after '" + word + "'");
            return unary(op, parsePrimary());
        }
        case Token::Operator:
            if (t.c == '(') {
                take();
                Operand inner = parseSum();
                if (!isOp(')')) fail("')'");
                take();
                return inner;
            }
            break;
        case Token::End:
            break;
        }
        fail("x, a digit, a constant, a function or '('");
    }

    void finish(Operand value) {
        switch (value.kind) {
        case Operand::K:
            program_.resultKind_ = Program::ResultKind::Constant;
            program_.constant_ = value.k;
            program_.code_.clear();
            break;
        case Operand::X:
            program_.resultKind_ = Program::ResultKind::X;
            program_.result_ = value.r;
            break;
        case Operand::R:
            program_.resultKind_ = Program::ResultKind::Register;
            program_.result_ = value.r;
            break;
        }
        program_.prepareSteps();
        program_.prepareDualSteps();
    }

    std::size_t length_;
    std::span<const double> constants_;
    Lexed lexed_;
    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
    int depth_ = 0;
    std::uint16_t top_ = 1; // the registers below hold the variables
    Program program_;
};

std::size_t constantCount(std::string_view normalized, RemovalOrder order) {
    return constantChars(reduce(normalized, order).text).size();
}

std::string constantsNeeded(std::string_view normalized, const Dialect& dialect) {
    return lex(normalized, dialect).constants;
}

CompileResult compile(std::string_view normalized, RemovalOrder order,
                      std::span<const double> constants) {
    return compile(normalized, Dialect{order}, constants);
}

CompileResult compile(std::string_view normalized, const Dialect& dialect,
                      std::span<const double> constants) {
    return Compiler(normalized, dialect, constants).run();
}

std::string describe(const ParseError& error) {
    return "position " + std::to_string(error.position) + ": " + error.message;
}

} // namespace expr
