#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zidolom {

// A sound output's own thread: it opens the output, pauses and resumes it,
// and closes it. Each of these may wait for the sound server, and a server
// that stalls would hold up whoever made the call: here only this thread
// waits, and the game's never does. Requests that come while one is under
// way are folded into the last one.
class DeviceSwitch {
  public:
    using Action = std::function<void()>;
    // What the thread does with the output. None may refer to the caller's
    // objects: a thread stuck in a stalled server outlives its owner.
    struct Actions {
        // Opens the output, which then runs; false when there is none.
        std::function<bool()> open;
        Action pause;
        Action resume;
        // The last call, made only on an output that opened.
        Action close;
    };
    enum class Stage { Opening, Open, Failed };

    // Starts opening the output at once; once open, it is paused until asked to run.
    explicit DeviceSwitch(Actions actions);
    // Stops the thread as stop() does, without waiting for it.
    ~DeviceSwitch();
    DeviceSwitch(const DeviceSwitch&) = delete;
    DeviceSwitch& operator=(const DeviceSwitch&) = delete;

    Stage stage() const;
    // Asks for the output running or paused, and returns at once.
    void setRunning(bool running);
    // Closes the output once the call under way returns and ends the thread,
    // waiting up to grace for that. False when a call still waits for the
    // server: the thread is then let go, and closes the output by itself if
    // that call ever returns.
    bool stop(std::chrono::milliseconds grace);

  private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
};

}  // namespace zidolom
