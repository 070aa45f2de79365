#pragma once

#include <cstddef>
#include <deque>
#include <random>

#include "engine/ports.h"

namespace zidolom {

// Hands out queued draws first, then draws from a fixed seed, so a scripted
// game replays the same every time.
class QueuedRandom : public Random {
  public:
    // A serve takes two draws; a script that keeps more than this many
    // waiting is refused rather than fill the memory.
    static constexpr std::size_t kMostWaiting = 1024;

    void Randomize() override {}
    float Rnd() override;

    // Throws ScriptError where more than kMostWaiting draws would wait.
    void queue(float draw);

  private:
    std::deque<float> queued_;
    std::mt19937 generator_{20061};
};

}  // namespace zidolom
