#pragma once

#include <ostream>

#include "platform/kept_games.h"
#include "records/record_ports.h"

namespace zidolom {

// Lists the kept runs, newest first, then the three record games, one game
// a line under a heading: what it is (run or a record game), the date it
// started, and where its replay ends: the level, the score, the balls left
// and the play time, as the game plays its file through; then the file. A
// run whose replay does not reach its file's end, or whose closing comment
// claims another end, is marked changed after its file. For a person at a
// terminal the columns are lined up; otherwise they are separated by tabs,
// for other programs. A run still being played shows "-" for what only its
// end tells; a level without a record says "no record yet", a record whose
// game was not kept shows the record and says so, and a changed record game
// says why. False, listing nothing, when the games folder is there but
// cannot be read.
bool listGames(const KeptGames& games, SettingsStore& store, std::ostream& out, bool aligned);

}  // namespace zidolom
