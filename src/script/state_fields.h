#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_state.h"

namespace zidolom::script {

// Writes a number field of the record by its name; throws ScriptError for an
// unknown field or a value its type cannot hold.
void setField(GameState& state, const std::string& name, const std::string& value);

// Adds every field of the record, by name and in order, to an object.
void writeFields(nlohmann::ordered_json& object, const GameState& state);

}  // namespace zidolom::script
