/*
 * Ties one output file to a picture encoder and, where the kind has sound, a sound encoder; both
 * write into that file.
 */
#include "media/media_writer.h"

namespace zidolom {

namespace {

const char* containerOf(MediaKind kind) {
    switch (kind) {
        case MediaKind::Mp4:
            return "mp4";
        case MediaKind::WebM:
            return "webm";
        case MediaKind::Gif:
            break;
    }
    return "gif";
}

}  // namespace

MediaWriter::MediaWriter(const std::string& path, MediaKind kind, int width, int height, int scale,
                         const AVFrame* colours)
    : file_(path, containerOf(kind)),
      video_(file_, kind, width, height, scale, colours),
      sound_(hasSound(kind) ? std::make_unique<SoundEncoder>(file_, kind) : nullptr) {
    // Each encoder adds its stream while it is constructed, so the file starts only after both.
    file_.start();
}

void MediaWriter::addPicture(const std::uint8_t* pixels, int stride) {
    video_.add(pixels, stride);
}

void MediaWriter::addSound(std::span<const std::int16_t> samples) {
    if (sound_) sound_->add(samples);
}

void MediaWriter::finish() {
    // Flushing the encoders still writes packets, so the file is finished last.
    video_.finish();
    if (sound_) sound_->finish();
    file_.finish();
}

}  // namespace zidolom
