#pragma once

#include <cmath>
#include <cstdint>

namespace zidolom {

// Real values go to the nearest whole number, halves to even; beyond 16 bits
// the number wraps, as the game's 16-bit sums do. Every real the game rounds
// is made of 16-bit fields, so it fits 32 bits on the way.
inline int16_t roundToInt16(double value) {
    return static_cast<int16_t>(static_cast<int32_t>(std::nearbyint(value)));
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

// The scores' 32-bit signed arithmetic, wrapping in the same way.
constexpr int32_t add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<int64_t>(a) + b);
}

}  // namespace zidolom
