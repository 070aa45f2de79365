/*
 * Keeps a copy of the last picture and its converted frame, and brings both up to date band by
 * band. For each band convert() has take() compare and copy the rows, and convertBand() run the
 * scaler only if some row differed. Bands left alone keep their earlier result in the output
 * frame, so that frame's content has to survive from call to call.
 */
#include "media/picture_converter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstring>

#include "media/av_error.h"

namespace zidolom {

namespace {

constexpr int kPixelBytes = 4;
// Even, so that a band holds whole rows of halved colour.
constexpr int kBandRows = 16;

bool halvesColour(AVPixelFormat format) {
    const AVPixFmtDescriptor* described = av_pix_fmt_desc_get(format);
    return described->log2_chroma_w > 0 || described->log2_chroma_h > 0;
}

// A side whose scaled length is odd gains a row or column.
int evenScaled(int length, int scale) {
    // Only an odd product adds one: 5 at scale 3 gives 15, so the side becomes 6 and the output
    // 18; 5 at scale 2 gives 10 and stays 5.
    return length + length * scale % 2;
}

// Whole pixels when scaling; at the picture's own size each colour sample
// stands for the pixels it covers.
int scalingFlags(int scale) {
    return (scale > 1 ? SWS_POINT : SWS_AREA) | SWS_ACCURATE_RND;
}

// A scaler is tied to its source height, so a shorter last band needs its own.
Scaler bandScaler(int width, int rows, int scale, AVPixelFormat format) {
    Scaler scaler(sws_getContext(width, rows, AV_PIX_FMT_RGB32, width * scale, rows * scale, format,
                                 scalingFlags(scale), nullptr, nullptr, nullptr));
    if (!scaler) throw MediaError("cannot convert the pictures");
    return scaler;
}

std::uint8_t* row(AVFrame& frame, int plane, int y) {
    return frame.data[plane] + static_cast<std::ptrdiff_t>(y) * frame.linesize[plane];
}

}  // namespace

PictureConverter::PictureConverter(int width, int height, int scale, AVPixelFormat format)
    : width_(width), height_(height), scale_(scale) {
    const bool even = halvesColour(format);
    picture_ = allocatedFrame(AV_PIX_FMT_RGB32, even ? evenScaled(width, scale) : width,
                              even ? evenScaled(height, scale) : height);
    out_ = allocatedFrame(format, picture_->width * scale, picture_->height * scale);
    // Rounded up: 100 rows make 7 bands, the last of 4 rows.
    bands_ = (picture_->height + kBandRows - 1) / kBandRows;
    bandScaler_ = bandScaler(picture_->width, kBandRows, scale, format);
    if (bandRows(bands_ - 1) != kBandRows) {
        lastBandScaler_ = bandScaler(picture_->width, bandRows(bands_ - 1), scale, format);
    }
}

int PictureConverter::bandRows(int band) const {
    return std::min(kBandRows, picture_->height - band * kBandRows);
}

AVFrame& PictureConverter::convert(const std::uint8_t* pixels, int stride) {
    // An encoder may still refer to the last frame's buffer; this then gives the frame a fresh
    // copy, with the unchanged bands in it.
    throwIfFailed(av_frame_make_writable(out_.get()), "cannot hold a frame");
    for (int band = 0; band < bands_; ++band) {
        if (take(band, pixels, stride)) convertBand(band);
    }
    first_ = false;
    return *out_;
}

// The first picture is taken whole; the rows and column past the picture's
// own repeat its last.
bool PictureConverter::take(int band, const std::uint8_t* pixels, int stride) {
    const auto rowBytes = static_cast<size_t>(width_ * kPixelBytes);
    bool changed = false;
    for (int y = band * kBandRows; y < band * kBandRows + bandRows(band); ++y) {
        const std::uint8_t* from =
            pixels + static_cast<std::ptrdiff_t>(std::min(y, height_ - 1)) * stride;
        std::uint8_t* to = row(*picture_, 0, y);
        // Before the first picture the stored rows hold nothing to compare with. The repeated
        // column needs no check, as it follows the last pixel.
        if (!first_ && std::memcmp(to, from, rowBytes) == 0) continue;
        changed = true;
        std::memcpy(to, from, rowBytes);
        if (picture_->width > width_) {
            std::memcpy(to + rowBytes, from + rowBytes - kPixelBytes, kPixelBytes);
        }
    }
    return changed;
}

void PictureConverter::convertBand(int band) {
    const int y = band * kBandRows;
    const std::uint8_t* const source[] = {row(*picture_, 0, y)};
    const int sourceStride[] = {picture_->linesize[0]};
    const AVPixFmtDescriptor* described =
        av_pix_fmt_desc_get(static_cast<AVPixelFormat>(out_->format));
    std::uint8_t* out[AV_NUM_DATA_POINTERS] = {};
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS && out_->data[plane] != nullptr; ++plane) {
        // Halved colour planes start at half the row: band 1 at scale 3 starts at row 48 in plane
        // 0 and at row 24 in planes 1 and 2.
        const int shift = plane == 0 || plane == 3 ? 0 : described->log2_chroma_h;
        out[plane] = row(*out_, plane, (y * scale_) >> shift);
    }
    SwsContext* scaler = bandRows(band) == kBandRows ? bandScaler_.get() : lastBandScaler_.get();
    sws_scale(scaler, source, sourceStride, 0, bandRows(band), out, out_->linesize);
}

}  // namespace zidolom
