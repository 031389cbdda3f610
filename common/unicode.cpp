#include "common/unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace common::unicode {

namespace {
constexpr std::uint32_t kRuns[] = {
#include "common/unicodeclass.inc"
};
} // namespace

Class classOf(char32_t cp) {
    if (cp > 0x10FFFF) return Class::Other;
    // The last run that starts at or before cp.
    const std::uint32_t key = (static_cast<std::uint32_t>(cp) << 3) | 7;
    const auto* run = std::upper_bound(std::begin(kRuns), std::end(kRuns), key);
    return static_cast<Class>(*(run - 1) & 7);
}

Decoded decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(at);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, least = 0x10000;
    } else {
        return {b0, 0};
    }
    if (at + length > text.size()) return {b0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) return {b0, 0};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {b0, 0};
    return {cp, length};
}

std::string codeName(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

} // namespace common::unicode
