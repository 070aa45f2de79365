#pragma once

#include <array>
#include <string>
#include <string_view>

#include "script/script_command.h"

// Script lines written from commands, as zidolom-sim reads them back.
namespace zidolom::script {

std::string line(const Load& load);
std::string line(const State& state);
// Each draw with the fewest digits that read back as the same float.
std::string line(const Rand& rand);
std::string line(const Key& key);
std::string line(const Tick& tick);
std::string line(const Menu& menu);
std::string line(const Store& store);
std::string line(const RefuseSave& refusal);
std::string line(const ForeignSave& save);
std::string line(const Piece& piece);
std::string line(const Answer& answer);
std::string line(const AnswerCancel& cancel);
std::string line(const AnswerAfter& after);

// A comment line holding text.
std::string comment(std::string_view text);
// A state line and, as the comment after it, the state the game had there:
// how a recording marks a state its replay is held against, and how it ends.
std::array<std::string, 2> stateLines(std::string_view stateJson);

// Whether the lines (one line, or the start of a recording) hold a rand line:
// only a serve draws, and its draws are written before its key, so a run
// without one was never played.
bool holdsAServe(std::string_view lines);

// Whether a text can be the end of a line: it holds no line break.
bool fitsOnALine(std::string_view text);

}  // namespace zidolom::script
