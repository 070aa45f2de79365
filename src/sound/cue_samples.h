#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zidolom {

// The longest cue the game plays: a cue is a short sound.
constexpr int kMaxCueSeconds = 5;

// A cue as the sound output plays it: 16-bit mono samples at the file's own rate.
struct CueSamples {
    std::vector<std::int16_t> mono;
    int rate = 0;

    bool empty() const { return mono.empty(); }
    int milliseconds() const;
};

// The samples of a WAVE file, each frame's channels mixed to one. Empty, and
// nothing big read, when the file is missing, is not a plain file (a pipe, a
// folder), is no WAVE, or is bigger, longer, faster, slower or wider than a
// cue can sensibly be.
CueSamples loadCueSamples(const std::string& path);

}  // namespace zidolom
