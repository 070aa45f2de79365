#pragma once

#include <cstdint>
#include <vector>

namespace zidolom {

// 16-bit mono samples at rate, as the same sound at kSoundRate (FFmpeg's resampler).
std::vector<std::int16_t> resampledSound(const std::vector<std::int16_t>& samples, int rate);

}  // namespace zidolom
