#pragma once

#include <cstdint>

namespace zidolom {

// Turns 32 random bits into a draw in [0, 1): 24 bits fill a float's mantissa
// exactly, so the draw can never round up to 1.0 (which would serve a step of 3).
constexpr float unitFloat(uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

}  // namespace zidolom
