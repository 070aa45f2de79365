#pragma once

#include <optional>
#include <string>

#include "session/play_mode.h"

namespace zidolom {

// A kept game to be exported as a film: --replay GAME --export FILE, with
// --scale, --from, --to and --overwrite.
struct ExportRequest {
    // The game, as --replay reads it; where its length is known, it was
    // checked before (a file is; a pipe is read once, as it plays).
    ReplayedPlay replay;
    // Where the film goes, as the system names files; its ending tells its kind.
    std::string file;
    // Each pixel of the window shown scale × scale.
    int scale = 1;
    // Where the film starts and ends, in milliseconds of play; no end: the game's.
    long long from = 0;
    std::optional<long long> to;
    bool overwrite = false;
};

// Writes the film the request asks for, with no window shown and no sound
// played; gives the exit status: 0 once the film is in place, 2 when it
// could not be made (told in a line on standard error, and no file left), or
// 130 when Ctrl+C stopped it (the unfinished file removed).
int exportReplay(ExportRequest request);

}  // namespace zidolom
