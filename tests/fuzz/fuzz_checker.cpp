// Any typed text through the front ends' expression check, in both removal orders. Besides
// crashes and undefined behaviour, a finding is a verdict that breaks the check's own promises
// or one that the engine, reading the file the front end writes, would pair differently with
// the constant values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/latin1.h"
#include "expr/notation.h"
#include "exprfront/checker.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Whether the text is UTF-8 as a Qt line edit hands it over: no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

bool isFixedMessage(std::string_view m) {
    using namespace exprfront;
    return m == kFractionMessage || m == kCosecMessage || m == kSecMessage || m == kCotMessage ||
           m == kTwoDigitMessage;
}

void checkOrder(std::string_view text, expr::RemovalOrder order) {
    const exprfront::Verdict v = exprfront::checkExpression(text, order);
    check(v.normalized == expr::normalize(text));
    if (!v.accepted) {
        check(isFixedMessage(v.message));
        return;
    }
    check(v.message.empty());
    check(v.reduced == expr::reduce(v.normalized, order).text);
    const std::string& r = v.reduced;
    check(r.find('.') == std::string::npos);
    check(v.normalized.find('.') == std::string::npos);
    for (std::string_view word : {"cosec", "sec", "cot"})
        check(v.normalized.find(word) == std::string::npos);
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
        check(!(expr::isDigitChar(r[i]) && expr::isDigitChar(r[i + 1])));

    // The constants asked: every non-digit, non-operator character of the reduced text, left to
    // right, a multi-byte character asked once.
    std::string joined;
    for (const std::string& c : exprfront::constantsToAsk(r)) {
        check(!c.empty());
        if (c.size() == 1) {
            check(expr::isConstantChar(c[0]));
        } else {
            check(static_cast<unsigned char>(c[0]) >= 0xC0);
            for (std::size_t k = 1; k < c.size(); ++k)
                check((static_cast<unsigned char>(c[k]) & 0xC0) == 0x80);
        }
        joined += c;
    }
    check(joined == expr::constantChars(r));

    // What the engine reads back: line 1 as written in Latin-1, normalized and reduced again,
    // must ask for exactly as many values as the front end asked for. Typed text never holds a
    // line break or invalid UTF-8, so those inputs stop here.
    if (!validUtf8(text) || text.find_first_of("\r\n") != std::string_view::npos) return;
    const std::string line1 = common::toLatin1(v.normalized);
    const std::string engineReduced = expr::reduce(expr::normalize(line1), order).text;
    check(expr::constantChars(engineReduced).size() == exprfront::constantsToAsk(r).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkOrder(text, expr::RemovalOrder::Bisection);
    checkOrder(text, expr::RemovalOrder::Simpson);
    return 0;
}
