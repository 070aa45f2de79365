#pragma once

#include <optional>
#include <string>

#include "app/export_request.h"
#include "media/media_kind.h"

namespace zidolom {

// Said after a game's name where it holds no play: its film would be empty.
inline constexpr char kHoldsNoPlay[] = ": the game holds no play, so a film of it would be empty";

// Why the film asked for is refused before any work, or nothing: a kind
// of film its ending does not name, a film shorter than a frame, a name that
// stands for something a film never replaces, or a GIF of a pipe.
std::optional<std::string> filmRefusal(const ExportRequest& request,
                                       const std::optional<MediaKind>& kind);

}  // namespace zidolom
