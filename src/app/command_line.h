#pragma once

#include <variant>

#include "export_request.h"
#include "session/game_session.h"

namespace zidolom {

// Reads the command line before any window exists: --record FILE (with
// --overwrite to write over a file that holds something), --replay FILE
// (or last, or record:LEVEL; with --from TIME it starts there; with
// --answers, a test's, its script's state lines are answered on standard
// output; with --export FILE, --scale N, --from and --to TIME it is made into
// a film), --games, --no-keep, --help and --version.
// Without --record, --replay or --no-keep the game is kept in the games
// folder. Gives the play mode, the film to make, or the exit status when the
// program ends here: 0 after help, version or the games listing, 2 after a
// mistake, which is told on standard error naming the option, or the file
// and its line.
std::variant<PlayMode, ExportRequest, int> readCommandLine(int argc, char* argv[]);

}  // namespace zidolom
