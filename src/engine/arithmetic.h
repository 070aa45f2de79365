#pragma once

#include <cmath>
#include <cstdint>

namespace zidolom {

// Real values go to the nearest whole number, halves to even.
inline int16_t roundToInt16(double value) {
    return static_cast<int16_t>(std::nearbyint(value));
}

// Real division rounded towards minus infinity.
constexpr int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    const bool inexact = quotient * denominator != numerator;
    return (inexact && ((numerator < 0) != (denominator < 0))) ? quotient - 1 : quotient;
}

// 16-bit signed arithmetic: the sum wraps as the game's fields do.
constexpr int16_t add16(int a, int b) {
    return static_cast<int16_t>(a + b);
}

}  // namespace zidolom
