#pragma once

#include <string>
#include <vector>

#include "play_rules.h"

namespace zidolom {

// Rules of the record table over one command: it changes only when a game
// ends with a score above the level's record, then by exactly that level's
// score and a clean name, with one name prompt.
std::vector<std::string> brokenRecordRules(const PlaySnapshot& before, const PlaySnapshot& after,
                                           CommandKind kind);

}  // namespace zidolom
