#pragma once

#include <cstdint>

#include "media/av_pointers.h"

namespace zidolom {

// Turns the window's pictures (32-bit 0xffRRGGBB pixels, as Qt's RGB32 holds
// them) into frames of an encoder's pixel format, each pixel scale times
// wider and higher, crisp. A format that halves its colour's resolution needs
// even sides: an odd picture's last row or column is shown twice. From one
// picture to the next the game changes a few small places, so the picture is
// converted in bands of rows, and only the bands that changed again.
class PictureConverter {
  public:
    PictureConverter(int width, int height, int scale, AVPixelFormat format);

    int width() const { return out_->width; }
    int height() const { return out_->height; }
    // The picture converted; the frame is the converter's own, rewritten by the next call.
    AVFrame& convert(const std::uint8_t* pixels, int stride);

  private:
    // Takes the band's rows of the picture; false when they are those taken before.
    bool take(int band, const std::uint8_t* pixels, int stride);
    void convertBand(int band);
    int bandRows(int band) const;

    int width_;
    int height_;
    int scale_;
    int bands_;
    // The last picture taken, with even sides where the format needs them.
    Frame picture_;
    Frame out_;
    Scaler bandScaler_;
    // The last band, where it is shorter.
    Scaler lastBandScaler_;
    bool first_ = true;
};

}  // namespace zidolom
