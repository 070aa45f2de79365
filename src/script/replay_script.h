#pragma once

#include <istream>

#include "script/script_command.h"

namespace zidolom {

// What the script of a game may hold, line by line, wherever a game plays it:
// only lines a game can give (no set, element, brick, stamp or close), and one
// load before any command that needs the game. A replay in the game window
// plays on the game's own pictures, so there the load takes no options.
class GameScriptRules {
  public:
    enum class Pictures { Any, Shipped };

    explicit GameScriptRules(Pictures pictures) : pictures_(pictures) {}

    // Throws ScriptError when the command cannot stand here.
    void check(const script::Command& command);

  private:
    Pictures pictures_;
    bool loaded_ = false;
};

// Reads a whole script for the game window to replay, keeping none of it; the
// first line that is no command or breaks the rules throws ScriptError
// "line N: ...".
void checkReplay(std::istream& in);

}  // namespace zidolom
