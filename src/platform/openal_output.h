#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <memory>
#include <vector>

#include "platform/device_switch.h"

namespace zidolom {

struct CueSamples;

// The cue sound output, through OpenAL: one voice that plays one cue at a
// time from samples the output already holds, so starting a cue is a few
// calls that do not wait for the sound server. Pausing and waking the output
// do wait for it, so they run on a thread of their own. Without an output
// device every call does nothing.
class OpenAlOutput {
  public:
    using Cue = ALuint;
    static constexpr Cue kSilence = 0;

    OpenAlOutput();
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    bool isOpen() const { return context_ != nullptr; }

    // Takes a copy of the cue's samples, played at their own rate; kSilence for none.
    Cue add(const CueSamples& samples);
    // Cuts off the cue still playing and starts this one from its beginning,
    // waking a paused output; the cue is heard as soon as the output runs.
    void play(Cue cue);
    bool isPlaying();
    // Stops feeding the sound server until the next play: silence costs nothing.
    void pause();

  private:
    bool makeCurrent() const;

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint voice_ = 0;
    std::vector<ALuint> buffers_;
    // Present when the output can be paused.
    std::unique_ptr<DeviceSwitch> switch_;
};

}  // namespace zidolom
