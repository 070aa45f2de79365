#pragma once

#include <cstdint>

#include "engine/game_clock.h"
#include "engine/ports.h"

namespace zidolom {

// A game clock the page's timer drives. It keeps what the game asked of it;
// the page asks when to tick and calls the session on each tick.
//
// The rules are the desktop clock's: a started clock ticks only once it has a
// period; starting a running clock keeps its rhythm; a new period restarts the
// wait; nothing ticks after a stop or release. Each restart of the wait is a
// new rhythm, which the page's timer follows from the moment it sees it.
class WebClock : public Clock {
  public:
    void setMode(int32_t) override {}
    void setSubordinateValue(int32_t) override {}
    void setPeriod(int32_t milliseconds) override;
    void setEnabled(int16_t flag) override;
    int16_t running() const override { return running_ ? -1 : 0; }
    void release() override;

    // The period the page ticks at, or 0 while it must not tick.
    int32_t tickingPeriod() const { return running_ && period_ > 0 ? period_ : 0; }
    // Counts the rhythms begun: the page restarts its wait when it changes.
    uint32_t rhythm() const { return rhythm_; }
    ClockReading reading() const;

  private:
    bool running_ = false;
    bool released_ = false;
    int32_t period_ = 0;
    uint32_t rhythm_ = 0;
};

}  // namespace zidolom
