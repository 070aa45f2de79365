#pragma once

#include <string>

#include "engine/ports.h"

namespace zidolom {

// A cue player with no sound output: it keeps only the last cue and a count.
class HeadlessCues : public CuePlayer {
  public:
    void PlayCue(const std::string& path) override {
        last = path;
        ++played;
    }

    std::string last;
    long long played = 0;
};

}  // namespace zidolom
