#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "media/media_kind.h"
#include "media/stream_encoder.h"

namespace zidolom {

// The film's sound track: 16-bit mono samples at kSoundRate, in the
// encoder's own sample format and frame size.
class SoundEncoder {
  public:
    SoundEncoder(MediaFile& file, MediaKind kind);

    void add(std::span<const std::int16_t> samples);
    // Encodes what is left, a last short frame included.
    void finish();

  private:
    void encodeFrames(int atLeast);

    StreamEncoder encoder_;
    Resampler converter_;
    std::vector<std::uint8_t> converted_;
    AudioFifo waiting_;
    Frame frame_;
    std::int64_t next_ = 0;
};

}  // namespace zidolom
