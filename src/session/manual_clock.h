#pragma once

#include <cstdint>
#include <optional>

#include "engine/game_clock.h"
#include "engine/ports.h"

namespace zidolom {

// A clock moved by hand: it ticks only when its driver says so, as a script's
// tick lines do. Its mode and subordinate value change nothing here.
class ManualClock : public Clock {
  public:
    void setMode(int32_t) override {}
    void setSubordinateValue(int32_t) override {}
    void setPeriod(int32_t milliseconds) override;
    void setEnabled(int16_t flag) override;
    int16_t running() const override { return running_ ? -1 : 0; }
    void release() override;

    // The clock as a state line reads it.
    ClockReading reading() const { return {running_, period_}; }

  private:
    bool running_ = false;
    bool released_ = false;
    std::optional<int32_t> period_;
};

}  // namespace zidolom
