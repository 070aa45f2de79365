#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zidolom {

// Pauses and resumes a sound output on a thread of its own. Either call may
// wait for the sound server, and a server that stalls would hold up whoever
// made it: here only this thread waits, and the game's never does. Requests
// that come while one is under way are folded into the last one.
class DeviceSwitch {
  public:
    using Action = std::function<void()>;

    // The output runs at first. The actions must not refer to the caller's
    // objects: a switch stuck in a stalled server outlives its owner.
    DeviceSwitch(Action pause, Action resume);
    // Stops the thread as stop() does.
    ~DeviceSwitch();
    DeviceSwitch(const DeviceSwitch&) = delete;
    DeviceSwitch& operator=(const DeviceSwitch&) = delete;

    // Asks for the output running or paused, and returns at once.
    void setRunning(bool running);
    // Ends the thread once its call under way returns, waiting up to grace
    // for that. False when the call still waits for the server: the thread is
    // then let go, and the output must be left open, as the call still uses it.
    bool stop(std::chrono::milliseconds grace);

  private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
};

}  // namespace zidolom
