#pragma once

#include <string>

#include "engine/game_state.h"
#include "json_writer.h"

namespace zidolom {

// Writes a number field of the record by its name; throws ScriptError for an
// unknown field or a value its type cannot hold.
void setField(GameState& state, const std::string& name, const std::string& value);

// Adds every field of the record, by name and in order, to an open object.
void writeFields(JsonWriter& json, const GameState& state);

}  // namespace zidolom
