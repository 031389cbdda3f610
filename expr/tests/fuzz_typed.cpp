// Feeds arbitrary bytes through the newer programs' reading of a typed function
// (expr/typedtext.h) and on into the parser, as TANGENT, FIXPOINT, RKSTEP and GRAPHER do.
// Findings: crashes and undefined behaviour, and any reading that breaks its promises: a text
// of one byte a character, every byte from 0x80 on standing for a letter read, each letter
// distinct, a refusal's position inside the characters read, messages free of the bytes that
// stand for letters.
#include "expr/typedtext.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const expr::TypedText t = expr::readTyped(typed);
    if (t.letters.size() > expr::kMaxOtherLetters) std::abort();
    for (std::size_t i = 0; i < t.letters.size(); ++i)
        for (std::size_t j = i + 1; j < t.letters.size(); ++j)
            if (t.letters[i] == t.letters[j]) std::abort();
    for (char c : t.text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && static_cast<std::size_t>(u - 0x80) >= t.letters.size()) std::abort();
        if (c == ' ' || c == '\t' || (c >= 'A' && c <= 'Z')) std::abort();
    }
    if (t.refusal) {
        if (t.refusal->position < 1 || t.refusal->position > t.text.size() + 1) std::abort();
        return 0;
    }
    for (const char* variables : {"x", "xy", "xyz"}) {
        expr::Dialect d;
        d.numbers = true;
        d.variables = variables;
        d.constantPerLetter = true;
        const std::string letters = expr::constantsNeeded(t.text, d);
        std::vector<double> values(letters.size(), 0.5);
        const expr::CompileResult r = expr::compile(t.text, d, values);
        if (r.ok) {
            const double at[] = {0.25, -1.5, 3};
            (void)r.program.evaluate(at);
            continue;
        }
        const std::string described = t.describe(r.error, variables);
        for (char c : described)
            if (static_cast<unsigned char>(c) >= 0x80 && t.letters.empty()) std::abort();
    }
    return 0;
}
