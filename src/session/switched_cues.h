#pragma once

#include "engine/ports.h"

namespace zidolom {

// Passes cues on to the sound output while switched on: the viewer of a
// replay silences it without touching the replayed game's own sound flag.
class SwitchedCues : public CuePlayer {
  public:
    explicit SwitchedCues(CuePlayer& output) : output_(output) {}

    void PlayCue(Cue cue) override {
        if (on_ && !hushed_) output_.PlayCue(cue);
    }
    void flip() { on_ = !on_; }
    // A jump through the replay is heard from where it lands only.
    void hush(bool hushed) { hushed_ = hushed; }
    bool on() const { return on_; }

  private:
    CuePlayer& output_;
    bool on_ = true;
    bool hushed_ = false;
};

}  // namespace zidolom
