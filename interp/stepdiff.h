#pragma once
// Newton's forward-difference interpolation over equally spaced, ascending x values: Double
// values, differences and series, the step held as a Single. Shows no dialogs: refusals come
// back as the message to show.
#include <cstdint>
#include <optional>

#include "interp/method.h"

namespace interp {

extern const char* const kNotEquidistantMessage;
extern const char* const kOutOfRangeMessage;
extern const char* const kStartNeighbourhoodMessage;

// k! for k from 0 to 20; any other k is the overflow failure. 64 bits, so that the series of
// 15 points (up to 14!) computes.
std::int64_t Factorial(std::int16_t k);

// The spacing test of the forward method: every step x(i) - x(i + 1) equals the first one
// within 1E-9 of its magnitude, and no step is 0. The first step is held as a Single: beyond
// the Single range it is the overflow failure, and one that the Single holds only as 0 or a
// subnormal is refused. Nothing to compare with fewer than 2 points.
std::optional<Refusal> checkEquidistant(const DataSet& data);
// The same test for the backward method, which holds the last step as its Single.
std::optional<Refusal> checkEquidistantFromEnd(const DataSet& data);

// Range and starting-neighbourhood tests, the forward-difference table, the nearest starting
// row and the series; the result as double text.
Outcome stepdiffFind(const DataSet& data, double x);

inline constexpr Method STEPDIFF{&checkEquidistant, &stepdiffFind};

} // namespace interp
