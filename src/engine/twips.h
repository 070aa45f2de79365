#pragma once

#include <cstdint>

namespace zidolom {

// The game window's lengths on screen: 15 twips to a pixel.
inline constexpr int32_t kTwipsPerPixel = 15;

}  // namespace zidolom
