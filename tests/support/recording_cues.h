#pragma once

#include <string>
#include <vector>

#include "engine/ports.h"

namespace zidolom {

// Remembers every cue path played, in order.
class RecordingCues : public CuePlayer {
  public:
    void PlayCue(const std::string& path) override { played.push_back(path); }

    std::vector<std::string> played;
};

}  // namespace zidolom
