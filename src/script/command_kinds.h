#pragma once

#include <string>
#include <string_view>

#include "script/script_command.h"

// What kind of command a script line is, as the readers of a game's script
// and the runner ask it.
namespace zidolom::script {

// The text that pieces may start: a store's value, a refusal's location, a
// foreign save's value, an answer; nothing for other commands.
std::string* pieceableText(Command& command);
const std::string* pieceableText(const Command& command);

// Whether the command needs a loaded game: everything but load, store,
// refuse-save, foreign-save, piece, answer, answer-cancel, settings and close.
bool needsGame(const Command& command);

// The command word of a line that no game produces (set, element, brick,
// stamp, close), or nothing (empty) for a line a game can give.
std::string_view notFromAGame(const Command& command);

}  // namespace zidolom::script
