#pragma once

#include <variant>

#include "app/command_line.h"
#include "app/export_request.h"
#include "session/play_mode.h"

namespace zidolom {

// Does what the command line asks before any window exists: shows the help
// or the version, lists the kept games, opens and checks the file a game is
// recorded into or replayed from, or starts a kept game's run. Gives the play
// mode, the film to make, or the exit status when the program ends here: 0
// after help, version or the games listing, 1 when the games folder cannot
// be read, 2 after a mistake, told on standard error naming the file and its
// line. Qt's folders are named after the application, so one exists while
// it acts.
std::variant<PlayMode, ExportRequest, int> actOn(const CommandLine& asked);
// Tells a mistake in the command line on standard error; gives status 2.
int toldMistake(const CommandLineMistake& wrong);

}  // namespace zidolom
