#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "script/happenings.h"

namespace zidolom {

// A game clock as a state line shows it; no period until one was set.
struct ClockReading {
    bool running = false;
    std::optional<int32_t> period;
};

// One line of JSON, texts kept as UTF-8; bytes that are no UTF-8 become U+FFFD.
std::string jsonLine(const nlohmann::ordered_json& value);

// The state line: every record field, the ball and paddle elements, the
// visible slots, both clocks, labels, menus, slot pictures and what happened
// since the last state line.
std::string stateJson(const Game& game, const ClockReading& ballClock,
                      const ClockReading& paddleClock, const Happenings& since);

// The settings line: the record store's section and its keys with their texts.
std::string settingsJson(const std::string& section,
                         const std::map<std::string, std::string>& values);

}  // namespace zidolom
