/*
 * Puts the film writer, the colour count and the resampler behind the abstract MediaLibrary
 * interface, reached through one C function. Small adapters hold the real objects and forward each
 * call, so a caller needs only the interface's header. For a GIF the order matters: countColours()
 * first, count() over the pictures, then the same count passed to writeFilm(), which takes the
 * palette from it.
 */
#include "media/media_library.h"

extern "C" {
#include <libavutil/log.h>
}

#include "media/gif_palette.h"
#include "media/media_writer.h"
#include "media/resampled_sound.h"

namespace zidolom {

namespace {

class CountedColours : public ColourCount {
  public:
    CountedColours(int width, int height) : palette_(width, height) {}

    void count(const std::uint8_t* pixels, int stride) override { palette_.count(pixels, stride); }
    GifPalette& palette() { return palette_; }

  private:
    GifPalette palette_;
};

class Film : public FilmWriter {
  public:
    Film(const std::string& path, MediaKind kind, int width, int height, int scale,
         const AVFrame* colours)
        : writer_(path, kind, width, height, scale, colours) {}

    void addPicture(const std::uint8_t* pixels, int stride) override {
        writer_.addPicture(pixels, stride);
    }
    void addSound(std::span<const std::int16_t> samples) override { writer_.addSound(samples); }
    void finish() override { writer_.finish(); }

  private:
    MediaWriter writer_;
};

class FfmpegLibrary : public MediaLibrary {
  public:
    // FFmpeg's libraries write nothing on the terminal: what goes wrong in a
    // film is told in the game's own words.
    FfmpegLibrary() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<ColourCount> countColours(int width, int height) const override {
        return std::make_unique<CountedColours>(width, height);
    }

    // Every count of colours comes from this library.
    std::unique_ptr<FilmWriter> writeFilm(const std::string& path, MediaKind kind, int width,
                                          int height, int scale,
                                          ColourCount* colours) const override {
        // With no count the palette stays null, which video ignores and VideoEncoder refuses with
        // a MediaError for a GIF.
        const AVFrame* palette =
            colours ? &static_cast<CountedColours*>(colours)->palette().colours() : nullptr;
        return std::make_unique<Film>(path, kind, width, height, scale, palette);
    }

    std::vector<std::int16_t> resampled(const std::vector<std::int16_t>& samples,
                                        int rate) const override {
        return resampledSound(samples, rate);
    }
};

}  // namespace

}  // namespace zidolom

extern "C" const zidolom::MediaLibrary* zidolomMediaLibrary() {
    // Made on the first call, which also sets the log level, and shared by later ones; the caller
    // never deletes it.
    static const zidolom::FfmpegLibrary library;
    return &library;
}
