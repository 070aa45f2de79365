#pragma once

#include <functional>

#include "engine/game_clock.h"
#include "engine/ports.h"
#include "records/record_ports.h"

namespace zidolom {

// What a game plays on, whoever drives it: its clocks, where it is shown and
// heard, and how a state line reads its clocks.
struct Stage {
    Clock& ballClock;
    Clock& paddleClock;
    CuePlayer& cues;
    View& view;
    std::function<ClockReading(GameClock)> readClock;
};

// Where a person's game takes its draws, names, messages and records from.
struct PlayerPorts {
    Random& random;
    NamePrompt& prompt;
    MessageBox& messages;
    SettingsStore& store;
};

}  // namespace zidolom
