#pragma once

#include <cstddef>

#include "script/script_command.h"

namespace zidolom::script {

// What the script of a game may hold, line by line, wherever a game plays it:
// only lines a game can give (no set, element, brick, stamp or close), one
// load before any command that needs the game, pieces only before a line
// whose text they start and no longer together than a text may be, and
// answer-after only just before a key, a menu or one tick. A replay in the
// game window plays on the game's own pictures, so there the load takes no
// options. What can be told from the lines alone is told here, so that every
// reader of a game's script refuses the same lines.
class GameScriptRules {
  public:
    enum class Pictures { Any, Shipped };

    explicit GameScriptRules(Pictures pictures) : pictures_(pictures) {}

    // Throws ScriptError when the command cannot stand here.
    void check(const script::Command& command);

  private:
    void checkLoad(const script::Load& load);
    void checkPieces(const script::Command& command);
    void checkAsked(const script::Command& command);

    Pictures pictures_;
    bool loaded_ = false;
    // The bytes of the pieces waiting for the line they start.
    std::size_t pieceBytes_ = 0;
    bool answerAfter_ = false;
};

}  // namespace zidolom::script
