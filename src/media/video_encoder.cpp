#include "media/video_encoder.h"

#include "media/av_error.h"

namespace zidolom {

namespace {

struct VideoSettings {
    const char* codec;
    // What the pictures are converted into.
    AVPixelFormat format;
    // The encoder's own options. Fast presets keep an export many times
    // faster than the game was played, on one core; the quality keeps the
    // thin lines and small letters of the window sharp.
    const char* options;
};

VideoSettings settingsFor(MediaKind kind) {
    switch (kind) {
        case MediaKind::Mp4:
            return {"libx264", AV_PIX_FMT_YUV420P, "preset=superfast:crf=18:tune=zerolatency"};
        case MediaKind::WebM:
            return {"libvpx-vp9", AV_PIX_FMT_YUV420P,
                    "deadline=realtime:cpu-used=8:crf=24:b=0:row-mt=1"};
        case MediaKind::Gif:
            break;
    }
    // A GIF's pictures are scaled in their own colours, then given the palette's.
    return {"gif", AV_PIX_FMT_RGB32, ""};
}

}  // namespace

VideoEncoder::VideoEncoder(MediaFile& file, MediaKind kind, int width, int height, int scale,
                           const AVFrame* colours)
    : encoder_(file, settingsFor(kind).codec),
      converter_(width, height, scale, settingsFor(kind).format) {
    const VideoSettings settings = settingsFor(kind);
    AVCodecContext& context = encoder_.context();
    context.width = converter_.width();
    context.height = converter_.height();
    context.time_base = {1, framesPerSecond(kind)};
    context.framerate = {framesPerSecond(kind), 1};
    context.sample_aspect_ratio = {1, 1};
    if (kind == MediaKind::Gif) {
        if (colours == nullptr) throw MediaError("a GIF needs its colours chosen first");
        palette_ = std::make_unique<PaletteMapper>(context.width, context.height, *colours);
        context.pix_fmt = AV_PIX_FMT_PAL8;
    } else {
        // The colours as the converter computes them (ITU-R BT.601), said so
        // that players read them alike at every size of picture.
        context.pix_fmt = settings.format;
        context.colorspace = AVCOL_SPC_SMPTE170M;
        context.color_primaries = AVCOL_PRI_BT709;
        context.color_trc = AVCOL_TRC_IEC61966_2_1;
        context.color_range = AVCOL_RANGE_MPEG;
    }
    encoder_.open(settings.options);
}

void VideoEncoder::add(const std::uint8_t* pixels, int stride) {
    AVFrame& picture = converter_.convert(pixels, stride);
    picture.pts = next_++;
    encoder_.send(palette_ ? &palette_->apply(picture) : &picture);
}

void VideoEncoder::finish() {
    encoder_.send(nullptr);
}

}  // namespace zidolom
