#pragma once

#include <random>

#include "engine/ports.h"

namespace zidolom {

// The game's random draws: a Mersenne Twister seeded from the system clock.
class SystemRandom : public Random {
  public:
    void Randomize() override;
    float Rnd() override;

  private:
    std::mt19937 generator_;
};

}  // namespace zidolom
