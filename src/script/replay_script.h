#pragma once

#include <istream>

#include "script/script_command.h"

namespace zidolom {

// What a script for the game window to replay must be, line by line: besides
// commands, lines a game can give (no set, element, brick, stamp or close),
// a load with the shipped pictures, at most once and before any command that
// needs the game.
class ReplayCheck {
  public:
    // Throws ScriptError when the command cannot stand here in a replay.
    void check(const script::Command& command);

  private:
    bool loaded_ = false;
};

// Reads a whole script for the game window to replay, keeping none of it; the
// first bad line throws ScriptError "line N: ...".
void checkReplay(std::istream& in);

}  // namespace zidolom
