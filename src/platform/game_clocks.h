#pragma once

#include "engine/ports.h"
#include "platform/qt_clock.h"
#include "script/script_command.h"
#include "script/state_json.h"

namespace zidolom {

// The game's two clocks on Qt's timers, and how a state line reads them.
struct GameClocks {
    QtClock ball;
    QtClock paddle;

    ClockReading read(GameClock clock) const;
};

}  // namespace zidolom
