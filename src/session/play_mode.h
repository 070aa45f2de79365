#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "session/line_sink.h"
#include "session/replay_snapshots.h"
#include "system/script_stream.h"

namespace zidolom {

// A level's record that a game of a recorded run set, told once that game
// has ended (its name prompt answered) and all of it is in the recording.
struct RecordSet {
    int level = 0;
    // The record's score and name as the store holds them now.
    std::string score;
    std::string name;
    // The state line's answer at that moment, as a replay of the recording
    // so far gives it.
    std::string stateJson;
};

// A game played as it comes, kept nowhere.
struct LivePlay {};

// A game played and written as a script while it plays.
struct RecordedPlay {
    std::unique_ptr<LineSink> recording;
    // The recording's heading comment.
    std::string heading;
    // Told when a game of the run sets a level's record.
    std::function<void(const RecordSet&)> recordSet;
};

// A recorded game played back from its script, read as it plays.
struct ReplayedPlay {
    std::unique_ptr<ScriptStream> script;
    // The script's name, as a message about its lines names it.
    std::string name;
    // Where the replay answers its state and settings lines; none: nowhere.
    std::ostream* answers = nullptr;
    // Where a bad line that ends the replay is told; none: nowhere.
    std::ostream* errors = nullptr;
    // The replay at moments of its play, kept by the check of its file, for
    // a jump to start from; none for a pipe. A file is read again through
    // the script's own open file (ScriptStream::readFrom), never by name.
    std::shared_ptr<const ReplaySnapshots> snapshots;
    // The whole game's play time in milliseconds, where it was measured before.
    std::optional<long long> length;
    // The moment the replay opens at, in milliseconds of play; none: its start.
    std::optional<long long> from;
};

// How a run plays: one of the three, never a mix.
using PlayMode = std::variant<LivePlay, RecordedPlay, ReplayedPlay>;

}  // namespace zidolom
