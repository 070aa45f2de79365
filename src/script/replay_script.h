#pragma once

#include <istream>
#include <vector>

#include "script/script_reader.h"

namespace zidolom {

// Reads a script for the game window to replay. Besides being commands, its
// lines must be what a game can give: no set, element, brick, stamp or close,
// a load with the shipped pictures, at most once and before any command that
// needs the game. A line that breaks this throws ScriptError "line N: ...".
std::vector<ScriptLine> readReplay(std::istream& in);

}  // namespace zidolom
