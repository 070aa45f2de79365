#pragma once

#include "engine/game_clock.h"
#include "engine/ports.h"
#include "platform/qt_clock.h"

namespace zidolom {

// The game's two clocks on Qt's timers, and how a state line reads them.
struct GameClocks {
    QtClock ball;
    QtClock paddle;

    ClockReading read(GameClock clock) const;
};

}  // namespace zidolom
