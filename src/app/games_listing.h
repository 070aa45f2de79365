#pragma once

#include <ostream>

#include "platform/kept_games.h"
#include "records/record_ports.h"

namespace zidolom {

// Lists the kept runs, newest first, then the three record games, one game
// a line, as tab-separated columns under a heading: what it is (run or a
// record game), the date it started, the level, the final score, the balls
// left, the length of play and the file. A run still being played or cut
// short shows "-" for what only its end tells; a record game that no longer
// matches the records file is listed as missing, saying why.
void listGames(const KeptGames& games, SettingsStore& store, std::ostream& out);

}  // namespace zidolom
