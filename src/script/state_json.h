#pragma once

#include <map>
#include <string>

#include "engine/game.h"
#include "engine/game_clock.h"
#include "script/happenings.h"

namespace zidolom::script {

// The state line: every record field, the ball and paddle elements, the
// visible slots, both clocks, labels, menus, slot pictures and what happened
// since the last state line.
std::string stateJson(const Game& game, const ClockReading& ballClock,
                      const ClockReading& paddleClock, const Happenings& since);

// The settings line: the record store's section and its keys with their texts.
std::string settingsJson(const std::string& section,
                         const std::map<std::string, std::string>& values);

}  // namespace zidolom::script
