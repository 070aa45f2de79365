#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <chrono>
#include <memory>
#include <vector>

#include "sound/cue_files.h"
#include "sound/device_switch.h"

namespace zidolom {

// The cue sound output, through OpenAL: one voice that plays one cue at a
// time from samples the output already holds, so starting a cue is a few
// calls that do not wait for the sound server. Opening, pausing, waking and
// closing the output do wait for it, so they run on the output's own thread.
// Until the output is open, and without an output device, every call does
// nothing.
class OpenAlOutput {
  public:
    // Starts opening the default output device, and reading the cue files
    // for it, on the output's own thread; returns at once.
    explicit OpenAlOutput(const CueFiles& files);
    // Closes the output on its own thread, without waiting for it.
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // Whether the output is open and holds its cues, which it takes in on
    // the first call after opening.
    bool isOpen();
    // Whether there is no output device, or the output lost its sound server.
    bool failed() const;

    // Cuts off the cue still playing and starts the cue of files[index] from
    // its beginning, waking a paused output; the cue is heard as soon as the
    // output runs. Returns the cue's length in milliseconds, 0 for a file
    // that could not be played.
    int play(size_t index);
    bool isPlaying();
    // Stops feeding the sound server until the next play: silence costs nothing.
    void pause();
    // Closes the output, waiting up to grace for that, as the program ends.
    // False when the sound server still holds it up.
    bool closeWithin(std::chrono::milliseconds grace);

  private:
    struct Device;
    struct Loaded {
        ALuint buffer = 0;
        int milliseconds = 0;
    };

    static DeviceSwitch::Actions actionsOn(const std::shared_ptr<Device>& device);
    void takeCues();
    void dropCues();
    bool makeCurrent() const;

    std::shared_ptr<Device> device_;
    DeviceSwitch switch_;
    bool holdsCues_ = false;
    ALuint voice_ = 0;
    std::vector<Loaded> cues_;
};

}  // namespace zidolom
