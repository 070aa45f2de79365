#pragma once

#include <vector>

#include "engine/ports.h"

namespace zidolom {

// Remembers every cue played, in order.
class RecordingCues : public CuePlayer {
  public:
    void PlayCue(Cue cue) override { played.push_back(cue); }

    std::vector<Cue> played;
};

}  // namespace zidolom
