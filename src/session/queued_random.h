#pragma once

#include <deque>
#include <random>

#include "engine/ports.h"

namespace zidolom {

// Hands out queued draws first, then draws from a fixed seed, so a scripted
// game replays the same every time.
class QueuedRandom : public Random {
  public:
    void Randomize() override {}
    float Rnd() override;

    void queue(float draw) { queued_.push_back(draw); }
    int drawn() const { return drawn_; }

  private:
    std::deque<float> queued_;
    std::mt19937 generator_{20061};
    int drawn_ = 0;
};

}  // namespace zidolom
