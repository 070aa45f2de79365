#pragma once

#include <cstddef>
#include <deque>
#include <random>
#include <vector>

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

    // The draws waiting, and how many the seed has given: its few bytes
    // stand for the generator's state.
    struct Snapshot {
        std::vector<float> queued;
        unsigned long long drawn = 0;
    };
    Snapshot snapshot() const { return {{queued_.begin(), queued_.end()}, drawn_}; }
    void restore(const Snapshot& snapshot);

  private:
    static constexpr std::mt19937::result_type kSeed = 20061;

    std::deque<float> queued_;
    std::mt19937 generator_{kSeed};
    unsigned long long drawn_ = 0;
};

}  // namespace zidolom
