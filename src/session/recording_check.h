#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "engine/game.h"
#include "session/replay_snapshots.h"

namespace zidolom {

// What a recording meets when it is played through without a window, as
// fast as it reads, on the same runner and rules as every replay.
struct RecordingCheck {
    // What ends a replay of it early, as "line N: ...", or nothing, and that line's number.
    std::string fault;
    int faultLine = 0;
    // The first state it wrote that the game no longer reaches, as "line N:
    // ...", or nothing. The replay stops there.
    std::string difference;
    // Whether any line was a command, and whether one loaded a game.
    bool anyCommand = false;
    bool loaded = false;
    // Milliseconds of play up to where a replay of it ends.
    long long playTime = 0;
    // The game where a replay of it ends, once one was loaded: its level,
    // score and balls left.
    int level = 0;
    long long score = 0;
    int balls = 0;
    // Whether its last line is a state it wrote, which the game reached there.
    bool endsOnItsState = false;
    // Where the check was asked to keep them: the replay at moments of its
    // play, to go on from at once. A stream that cannot tell its place keeps none.
    std::shared_ptr<const ReplaySnapshots> snapshots;
};

// Plays the script as the game window would replay it, headless, keeping
// nothing of it but the game. A read error of the stream ends it quietly:
// the stream's bad() tells. Given the pictures the replay will play on, it
// plays on them too and keeps snapshots of the replay along the way.
RecordingCheck checkRecording(std::istream& script,
                              std::optional<Pictures> replayPictures = std::nullopt);

}  // namespace zidolom
