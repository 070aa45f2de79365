#pragma once

#include <cstdint>

#include "media/av_pointers.h"

namespace zidolom {

// The 256 colours a GIF's every picture is shown in (one of them kept for
// "unchanged"), so that each picture holds only what changed from the one
// before. Made by FFmpeg's palettegen from all the pictures of the film,
// each colour counted as often as it shows: seen once before the film is
// written, the pictures give the colours the game shows most.
class GifPalette {
  public:
    // Pictures of width × height, 32-bit 0xffRRGGBB pixels.
    GifPalette(int width, int height);

    void count(const std::uint8_t* pixels, int stride);
    // The palette of all the pictures counted, as a 16 × 16 picture of its colours.
    const AVFrame& colours();

  private:
    FilterGraph graph_;
    AVFilterContext* source_;
    AVFilterContext* sink_;
    Frame picture_;
    Frame colours_;
    bool made_ = false;
};

}  // namespace zidolom
