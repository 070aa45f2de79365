#pragma once

#include <string>
#include <variant>

#include "media/media_library.h"

namespace zidolom {

// FFmpeg's module, zidolom-media, from beside the game's executable, loaded
// once and kept; or why it could not be: a build without FFmpeg has none.
std::variant<const MediaLibrary*, std::string> loadMediaModule();

}  // namespace zidolom
