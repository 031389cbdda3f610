#pragma once
// Model positions are twips; the widgets' are device-independent pixels, 15 twips each.
// Internal to the backend.
#include <cmath>

namespace forms::qt {

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double twips(double pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace forms::qt
