#pragma once

#include <cstdint>
#include <memory>

#include "media/media_kind.h"
#include "media/palette_mapper.h"
#include "media/picture_converter.h"
#include "media/stream_encoder.h"

namespace zidolom {

// The film's pictures: each one the next frame, at the kind's steady rate. A
// GIF's are shown in the colours given (GifPalette's), which it needs.
class VideoEncoder {
  public:
    VideoEncoder(MediaFile& file, MediaKind kind, int width, int height, int scale,
                 const AVFrame* colours);

    void add(const std::uint8_t* pixels, int stride);
    void finish();

  private:
    StreamEncoder encoder_;
    PictureConverter converter_;
    std::unique_ptr<PaletteMapper> palette_;
    std::int64_t next_ = 0;
};

}  // namespace zidolom
