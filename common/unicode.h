#pragma once
// What kind of character a code point is, as the reading of a typed function needs to know it
// (a letter of any script, a mark that belongs to the letter before it, a digit, a blank, an
// invisible character, or anything else), and the UTF-8 decoding of one character. From the
// Unicode database (common/unicodeclass.inc, written by tools/unicode/classes.py). Pure
// functions: no locale, no files.
#include <cstddef>
#include <string>
#include <string_view>

namespace common::unicode {

enum class Class {
    Other,     // punctuation, symbols, unassigned code points
    Letter,    // L*: any script's letters
    Mark,      // M*: combining marks, part of the character before them
    Digit,     // Nd: decimal digits of any script (0 to 9 among them)
    Space,     // Zs: the blank and the other space separators
    Invisible, // Cc, Cf, Zl, Zp, Co, Cs: control, format and private-use characters
};

Class classOf(char32_t cp);

// One character of UTF-8 text at `at`: its code point and how many bytes it takes. A byte that
// does not begin a well-formed sequence (an overlong form, a surrogate, a code point beyond
// U+10FFFF, a sequence cut short) gives length 0 and the byte itself as cp.
struct Decoded {
    char32_t cp;
    std::size_t length;
};
Decoded decode(std::string_view text, std::size_t at);

// The code point as U+XXXX (at least four hex digits).
std::string codeName(char32_t cp);

} // namespace common::unicode
