#pragma once

#include "media/av_pointers.h"

namespace zidolom {

// Shows pictures in a GIF's palette through FFmpeg's paletteuse, each pixel
// in the palette's nearest colour, without dithering: a colour the palette
// holds stays exact, and the game's plain areas stay plain.
class PaletteMapper {
  public:
    // Pictures of width × height in FFmpeg's RGB32; colours as GifPalette gives them.
    PaletteMapper(int width, int height, const AVFrame& colours);

    // The picture in the palette; the frame is the mapper's own, rewritten by the next call.
    AVFrame& apply(const AVFrame& picture);

  private:
    FilterGraph graph_;
    AVFilterContext* source_;
    AVFilterContext* sink_;
    Frame out_;
};

}  // namespace zidolom
