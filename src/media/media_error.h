#pragma once

#include <stdexcept>
#include <string>

namespace zidolom {

// Why a film could not be written, in a person's words ("the disk is full").
class MediaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws MediaError saying what failed, unless code (an FFmpeg result) is no error.
void throwIfFailed(int code, const std::string& doing);
// FFmpeg's error code in a person's words; a full disk is said as such.
std::string errorText(int code);

}  // namespace zidolom
