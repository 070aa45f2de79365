#pragma once

namespace zidolom {

// Samples a second of a film's sound track: a rate AAC and Opus both take as it is.
constexpr int kSoundRate = 48000;

}  // namespace zidolom
