#pragma once

#include <string>

#include "media/media_error.h"

namespace zidolom {

// Throws MediaError saying what failed, unless code (an FFmpeg result) is no error.
void throwIfFailed(int code, const std::string& doing);
// FFmpeg's error code in a person's words; a full disk is said as such.
std::string errorText(int code);

}  // namespace zidolom
