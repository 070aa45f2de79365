#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "media/media_file.h"
#include "media/media_kind.h"
#include "media/sound_encoder.h"
#include "media/video_encoder.h"

namespace zidolom {

// Writes a film of the kind at path: pictures of width × height (32-bit
// 0xffRRGGBB pixels, as Qt's RGB32 holds them), each the next frame at the
// kind's rate and shown scale times bigger, with a 16-bit mono sound track at
// kSoundRate where the kind has sound. A GIF is shown in colours chosen
// from its pictures before (GifPalette's). The file is whole once finished.
// Every failure throws MediaError.
class MediaWriter {
  public:
    MediaWriter(const std::string& path, MediaKind kind, int width, int height, int scale,
                const AVFrame* colours = nullptr);

    void addPicture(const std::uint8_t* pixels, int stride);
    // Ignored where the kind has no sound.
    void addSound(std::span<const std::int16_t> samples);
    void finish();

  private:
    MediaFile file_;
    VideoEncoder video_;
    std::unique_ptr<SoundEncoder> sound_;
};

}  // namespace zidolom
