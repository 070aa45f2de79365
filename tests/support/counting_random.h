#pragma once

#include "session/queued_random.h"

namespace zidolom {

// The scripted draws, counted: a test tells how many draws the game took.
class CountingRandom : public QueuedRandom {
  public:
    float Rnd() override {
        ++drawn_;
        return QueuedRandom::Rnd();
    }
    int drawn() const { return drawn_; }

  private:
    int drawn_ = 0;
};

}  // namespace zidolom
