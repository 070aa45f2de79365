#pragma once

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

// Whether a text can be the end of a line: it holds no line break.
bool fitsOnALine(std::string_view text);

}  // namespace zidolom::script
