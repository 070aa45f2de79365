#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "media/media_kind.h"

namespace zidolom {

// A film being written: pictures of the window, each the next frame, and
// the sound track beside them (see MediaWriter).
class FilmWriter {
  public:
    virtual ~FilmWriter() = default;
    virtual void addPicture(const std::uint8_t* pixels, int stride) = 0;
    virtual void addSound(std::span<const std::int16_t> samples) = 0;
    // The file is whole once finished.
    virtual void finish() = 0;
};

// The colours of a GIF's pictures, counted before it is written (see GifPalette).
class ColourCount {
  public:
    virtual ~ColourCount() = default;
    virtual void count(const std::uint8_t* pixels, int stride) = 0;
};

// What the game asks of FFmpeg's libraries. They are many and big, so they
// come with the module zidolom-media beside the game, loaded only when a
// film is made: a game played never loads them. Every failure throws
// MediaError.
class MediaLibrary {
  public:
    virtual std::unique_ptr<ColourCount> countColours(int width, int height) const = 0;
    // A GIF is shown in the colours counted (which it needs); video takes none.
    virtual std::unique_ptr<FilmWriter> writeFilm(const std::string& path, MediaKind kind,
                                                  int width, int height, int scale,
                                                  ColourCount* colours) const = 0;
    // 16-bit mono samples at rate, as the same sound at the film's kSoundRate.
    virtual std::vector<std::int16_t> resampled(const std::vector<std::int16_t>& samples,
                                                int rate) const = 0;

  protected:
    ~MediaLibrary() = default;
};

}  // namespace zidolom

// The module's one entry, looked up by this name when it is loaded.
extern "C" const zidolom::MediaLibrary* zidolomMediaLibrary();
