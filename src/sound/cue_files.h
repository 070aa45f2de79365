#pragma once

#include <array>
#include <string>

#include "engine/ports.h"

namespace zidolom {

// The file each cue plays, indexed by the cue.
using CueFiles = std::array<std::string, 4>;

inline size_t cueIndex(Cue cue) {
    return static_cast<size_t>(cue);
}

// The cue files the game ships in a folder: beside the executable.
CueFiles cueFilesIn(const std::string& folder);

}  // namespace zidolom
