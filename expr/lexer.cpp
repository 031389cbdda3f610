#include "expr/lexer.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace expr {

namespace {

bool isPoint(const Token& t) {
    return t.kind == Token::Constant && t.c == '.';
}

// Joins runs of adjacent digit, point and exponent characters into Number tokens. Characters
// count as adjacent only when they stand side by side in the typed text: 2x3 is 2*x*3.
std::vector<Token> joinNumbers(const std::vector<Token>& in) {
    std::vector<Token> out;
    auto next = [&](std::size_t j) {
        return j < in.size() && in[j].kind != Token::End &&
               in[j].position == in[j - 1].position + 1;
    };
    for (std::size_t i = 0; i < in.size();) {
        const Token& first = in[i];
        if (first.kind != Token::Digit && !isPoint(first)) {
            out.push_back(first);
            ++i;
            continue;
        }
        std::string text;
        bool point = false, digit = false;
        std::size_t j = i;
        while (j == i || next(j)) {
            if (in[j].kind == Token::Digit) {
                digit = true;
            } else if (isPoint(in[j]) && !point) {
                point = true;
            } else {
                break;
            }
            text.push_back(in[j].c);
            ++j;
        }
        if (!digit) throw Failed{{first.position + 1, "found '.' with no digit beside it"}};
        if (next(j) && isPoint(in[j]))
            throw Failed{{in[j].position + 1, "found a second point in one number"}};
        // An exponent needs its digits: 2e alone is 2 times the constant e.
        if (next(j) && in[j].kind == Token::Constant && in[j].c == 'e') {
            std::size_t k = j + 1;
            std::string exponent = "e";
            if (next(k) && in[k].kind == Token::Operator && (in[k].c == '+' || in[k].c == '-'))
                exponent.push_back(in[k++].c);
            if (next(k) && in[k].kind == Token::Digit) {
                while (next(k) && in[k].kind == Token::Digit)
                    exponent.push_back(in[k++].c);
                if (next(k) && isPoint(in[k]))
                    throw Failed{{in[k].position + 1, "found a point in an exponent"}};
                text += exponent;
                j = k;
            }
        }
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Too small a number is 0, as any underflow is; too large a one cannot be held.
            if (text.find("e-") == std::string::npos)
                throw Failed{
                    {first.position + 1, "the number " + text + " is beyond the Double range"}};
            value = 0;
        } else if (error != std::errc() || end != text.data() + text.size()) {
            throw Failed{{first.position + 1, "cannot read the number " + text}};
        }
        Token t{Token::Number, first.position};
        t.number = value;
        out.push_back(t);
        i = j;
    }
    return out;
}

} // namespace

Lexed lex(std::string_view normalized, const Dialect& dialect) {
    Lexed lexed;
    // The dialect's variables are removed where x is, each a word of one letter.
    std::vector<std::string_view> words;
    for (std::string_view w : removalWords(dialect.order)) {
        words.push_back(w);
        if (w == "x")
            for (std::size_t v = 0; v < dialect.variables.size(); ++v)
                if (dialect.variables[v] != 'x')
                    words.push_back(std::string_view(dialect.variables).substr(v, 1));
    }
    Reduction red = reduce(normalized, words);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < red.text.size(); ++i) {
        char c = red.text[i];
        // pi is read after the words, and only as two characters typed side by side: in pxi
        // the p and the i are constants.
        if (dialect.pi && c == 'p' && i + 1 < red.text.size() && red.text[i + 1] == 'i' &&
            red.positions[i + 1] == red.positions[i] + 1) {
            Token t{Token::Number, red.positions[i]};
            t.number = std::numbers::pi;
            tokens.push_back(t);
            ++i;
            continue;
        }
        Token t{Token::Operator, red.positions[i]};
        t.c = c;
        if (isDigitChar(c))
            t.kind = Token::Digit;
        else if (isConstantChar(c))
            t.kind = Token::Constant;
        tokens.push_back(t);
    }
    for (const Removal& r : red.removed) {
        Token t{Token::X, r.positions.front()};
        t.word = r.word;
        std::size_t v = r.word.size() == 1 ? dialect.variables.find(r.word[0]) : std::string::npos;
        if (v != std::string::npos) {
            t.variable = static_cast<std::uint16_t>(v);
        } else if (r.word == "x") {
            t.variable = 0; // a dialect that forgot x still reads it as the first variable
        } else {
            t.kind = Token::Function;
            t.function = typedOp(r.word, Binding::Function);
        }
        tokens.push_back(t);
    }
    std::sort(tokens.begin(), tokens.end(),
              [](const Token& a, const Token& b) { return a.position < b.position; });
    try {
        if (dialect.numbers) tokens = joinNumbers(tokens);
    } catch (const Failed& f) {
        lexed.failed = true;
        lexed.error = f.error;
        tokens.erase(
            std::find_if(tokens.begin(), tokens.end(),
                         [&](const Token& t) { return t.position + 1 >= f.error.position; }),
            tokens.end());
    }
    for (Token& t : tokens) {
        if (t.kind != Token::Constant) continue;
        if (dialect.constantPerLetter) {
            std::size_t at = lexed.constants.find(t.c);
            if (at == std::string::npos) {
                at = lexed.constants.size();
                lexed.constants.push_back(t.c);
            }
            t.constant = at;
        } else {
            t.constant = lexed.constants.size();
            lexed.constants.push_back(t.c);
        }
    }
    lexed.tokens = std::move(tokens);
    lexed.tokens.push_back(Token{Token::End, normalized.size()});
    return lexed;
}

} // namespace expr
