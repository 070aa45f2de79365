#include "app/film_refusal.h"

#include <filesystem>

#include "session/play_time.h"

namespace zidolom {

namespace {

// A film holds at least a frame, where the game's length says before.
std::optional<std::string> tooShort(const ExportRequest& request, MediaKind kind) {
    if (!request.replay.length) return std::nullopt;
    if (*request.replay.length == 0) return request.replay.name + kHoldsNoPlay;
    const long long end = request.to.value_or(*request.replay.length);
    const int frameMs = 1000 / framesPerSecond(kind);
    if (end - request.from >= frameMs) return std::nullopt;
    return "a film from " + playClock(request.from) + " to " + playClock(end) +
           " holds not even one frame (" + std::to_string(frameMs) + " ms)";
}

// What stands where the film goes, and what it is made of: a link counts as
// what it is, wherever it leads, since the film never goes through one, but
// the recording is never replaced, whatever name leads to it.
std::optional<std::string> placeRefusal(const ExportRequest& request) {
    std::error_code error;
    const auto there = std::filesystem::symlink_status(request.file, error).type();
    if (there == std::filesystem::file_type::not_found ||
        there == std::filesystem::file_type::none) {
        return std::nullopt;
    }
    if (!request.overwrite) return request.file + ": already exists (--overwrite replaces it)";
    if (there == std::filesystem::file_type::directory) {
        return request.file + ": is a folder, which a film never replaces";
    }
    if (std::filesystem::equivalent(request.replay.name, request.file, error)) {
        return request.file + ": is the recording the film is made of, which it never replaces";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> filmRefusal(const ExportRequest& request,
                                       const std::optional<MediaKind>& kind) {
    if (!kind) {
        return request.file + ": a film's kind comes from its ending, which is " + kindEndings();
    }
    if (auto refused = tooShort(request, *kind)) return refused;
    if (auto refused = placeRefusal(request)) return refused;
    // A pipe gives its script once.
    if (*kind == MediaKind::Gif && !request.replay.script->readFrom(0)) {
        return request.replay.name +
               ": a GIF plays the game twice, first to choose its colours, "
               "and a pipe gives it once";
    }
    return std::nullopt;
}

}  // namespace zidolom
