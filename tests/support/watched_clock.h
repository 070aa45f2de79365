#pragma once

#include <cstdint>
#include <optional>

#include "session/manual_clock.h"

namespace zidolom {

// A clock moved by hand that a test can look into: whether it runs, its
// period, the mode and subordinate value the game last gave it before its
// release, and whether it was released.
class WatchedClock : public ManualClock {
  public:
    void setMode(int32_t value) override {
        if (!released_) mode_ = value;
    }
    void setSubordinateValue(int32_t value) override {
        if (!released_) subordinate_ = value;
    }
    void release() override {
        released_ = true;
        ManualClock::release();
    }

    bool isRunning() const { return reading().running; }
    std::optional<int32_t> period() const { return reading().period; }
    int32_t mode() const { return mode_; }
    int32_t subordinateValue() const { return subordinate_; }
    bool released() const { return released_; }

  private:
    int32_t mode_ = 0;
    int32_t subordinate_ = 0;
    bool released_ = false;
};

}  // namespace zidolom
