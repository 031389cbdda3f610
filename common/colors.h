#pragma once
// Colour references: below 0x80000000 an RGB colour stored blue, green, red from the high byte;
// 0x800000nn is system colour nn, which the backend takes from the palette.
#include <cstdint>

namespace common {

using ColorRef = std::uint32_t;

constexpr bool isSystemColor(ColorRef c) {
    return (c & 0x80000000u) != 0;
}
constexpr int systemColorIndex(ColorRef c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int redOf(ColorRef c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(ColorRef c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(ColorRef c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}
constexpr ColorRef rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}

// The suite's own colour that several windows share: a focused PIVOTSOL box, the date and
// greeting windows, the menu's help entry.
constexpr ColorRef kLightBlue = 0x00FFC0C0;

// System colours the suite's windows use.
namespace sys {
constexpr ColorRef AppWorkspace = 0x8000000Cu;   // 12
constexpr ColorRef InactiveBorder = 0x8000000Bu; // 11
constexpr ColorRef Highlight = 0x8000000Du;      // 13
constexpr ColorRef HighlightText = 0x8000000Eu;  // 14
constexpr ColorRef ButtonFace = 0x8000000Fu;     // 15
constexpr ColorRef WindowText = 0x80000008u;     // 8
constexpr ColorRef Window = 0x80000005u;         // 5
constexpr ColorRef ButtonText = 0x80000012u;     // 18
} // namespace sys

} // namespace common
