#pragma once

#include <optional>
#include <string>

namespace zidolom {

// A moment of play as --from or --to gives it, with its text as typed, for a message.
struct PlayMoment {
    long long ms = 0;
    std::string typed;
};

// What --export FILE, --scale N, --from TIME and --to TIME ask (TIME in
// seconds, M:SS or H:MM:SS): the film to make of a replay, and where a
// replay starts and ends.
struct ExportOptions {
    // --export's file, as the system names files; no film without it.
    std::optional<std::string> file;
    int scale = 1;
    std::optional<PlayMoment> from;
    std::optional<PlayMoment> to;
};

// The moment, if any, that lies past the end of a game of length
// milliseconds, told; a film starting at the game's end would hold nothing.
std::optional<std::string> pastTheEnd(const std::optional<PlayMoment>& from,
                                      const std::optional<PlayMoment>& to, long long length,
                                      bool film);

}  // namespace zidolom
