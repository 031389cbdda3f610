#include "expr/typedtext.h"

#include <algorithm>
#include <cstdio>

#include "common/unicode.h"

namespace expr {

namespace {

using common::unicode::Class;

const char* const kNeither = ", which is neither a letter, a digit, an operator nor a bracket";

// What a character the notation does not read is told, by what it looks like.
std::string refusalOf(char32_t cp, std::string_view ch) {
    const std::string quoted = "'" + std::string(ch) + "'";
    switch (cp) {
    case ',':
        return "found ','. Use a point for decimals: 1.5, not 1,5.";
    case '[':
    case ']':
    case '{':
    case '}':
        return "found " + quoted + ": brackets are written ( and )";
    case 0x2212: // minus sign
    case 0x2013: // en dash
    case 0x2014: // em dash
        return "found " + quoted + ": a minus is written -";
    case 0x00D7: // multiplication sign
    case 0x00B7: // middle dot
    case 0x22C5: // dot operator
    case 0x2217: // asterisk operator
        return "found " + quoted + ": a product is written *";
    case 0x00F7: // division sign
    case 0x2215: // division slash
        return "found " + quoted + ": a quotient is written /";
    default:
        break;
    }
    const Class k = common::unicode::classOf(cp);
    if (cp < 0x20 || cp == 0x7F || k == Class::Invisible)
        return "found the invisible character " + common::unicode::codeName(cp) + kNeither;
    if (k == Class::Digit)
        return "found " + quoted + ", a digit the notation does not read: write 0 to 9";
    if (k == Class::Mark)
        return "found the mark " + common::unicode::codeName(cp) + " with no letter before it";
    return "found " + quoted + kNeither;
}

bool isBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || common::unicode::classOf(cp) == Class::Space;
}

} // namespace

TypedText readTyped(std::string_view typed) {
    TypedText t;
    std::size_t position = 0; // characters so far that are not blanks
    auto refuse = [&](std::string message) {
        t.refusal = ParseError{position, std::move(message)};
        return t;
    };
    std::size_t i = 0;
    while (i < typed.size()) {
        const common::unicode::Decoded d = common::unicode::decode(typed, i);
        if (d.length == 0) {
            ++position;
            char buf[8];
            std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(d.cp));
            return refuse(std::string("found the byte ") + buf + ", which is not UTF-8 text");
        }
        const std::size_t start = i;
        i += d.length;
        if (isBlank(d.cp)) continue;
        ++position;
        const Class k = common::unicode::classOf(d.cp);
        if (k == Class::Letter) {
            // The marks after a letter are part of it: e with U+0301 is one letter, é.
            while (i < typed.size()) {
                const common::unicode::Decoded m = common::unicode::decode(typed, i);
                if (m.length == 0 || common::unicode::classOf(m.cp) != Class::Mark) break;
                i += m.length;
            }
            const std::string_view letter = typed.substr(start, i - start);
            if (letter.size() == 1) {
                const char c = letter[0];
                t.text.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
                continue;
            }
            auto known = std::find(t.letters.begin(), t.letters.end(), letter);
            if (known == t.letters.end()) {
                if (t.letters.size() == kMaxOtherLetters)
                    return refuse("more than " + std::to_string(kMaxOtherLetters) +
                                  " different letters beyond a to z");
                t.letters.emplace_back(letter);
                known = t.letters.end() - 1;
            }
            t.text.push_back(static_cast<char>(0x80 + (known - t.letters.begin())));
            continue;
        }
        if (d.cp < 0x80) {
            const char c = static_cast<char>(d.cp);
            if (isDigitChar(c) || isOperatorChar(c) || c == '.') {
                t.text.push_back(c);
                continue;
            }
        }
        return refuse(refusalOf(d.cp, typed.substr(start, d.length)));
    }
    return t;
}

std::string TypedText::letter(char c) const {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 && static_cast<std::size_t>(u - 0x80) < letters.size()) return letters[u - 0x80];
    return std::string(1, c);
}

std::string TypedText::shown() const {
    std::string out;
    for (char c : text)
        out += letter(c);
    return out;
}

std::string TypedText::describe(const ParseError& error, std::string_view variables) const {
    std::string message;
    for (char c : error.message)
        message += letter(c);
    // The parser lists x alone among what may come; a program of more variables takes each.
    if (variables.size() > 1) {
        std::string named;
        for (char v : variables)
            named += std::string(1, v) + ", ";
        const std::string from = "expected x, ";
        for (std::size_t at = message.find(from); at != std::string::npos;
             at = message.find(from, at + 1))
            message.replace(at, from.size(), "expected " + named);
    }
    return "position " + std::to_string(error.position) + ": " + message;
}

Dialect typedDialect(std::string variables) {
    Dialect d;
    d.order = RemovalOrder::Bisection;
    d.numbers = true;
    d.variables = std::move(variables);
    d.constantPerLetter = true;
    d.pi = true;
    return d;
}

} // namespace expr
