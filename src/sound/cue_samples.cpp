#include "sound/cue_samples.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>

namespace zidolom {

namespace {

// Five seconds of 96 kHz stereo 32-bit samples fit; a file any bigger is no cue.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;
// Frames are mixed down as they are read, so only the mono cue is ever held whole.
constexpr sf_count_t kChunkFrames = 1024;

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// Only a plain file is opened: opening a pipe would wait for a writer.
bool isSmallPlainFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return !error && bytes <= kMaxFileBytes;
}

bool isWave(const SF_INFO& info) {
    const int container = info.format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
}

// Checked from the header alone, before any sample is read.
bool isShortSound(const SF_INFO& info) {
    if (!isWave(info)) return false;
    if (info.samplerate < kMinRate || info.samplerate > kMaxRate) return false;
    if (info.channels < 1 || info.channels > kMaxChannels) return false;
    return info.frames > 0 && info.frames <= sf_count_t{kMaxCueSeconds} * info.samplerate;
}

// Full scale is 1.0 in every sample format the file may hold.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
}

std::vector<std::int16_t> mixedDown(SNDFILE* file, const SF_INFO& info) {
    std::vector<std::int16_t> mono;
    mono.reserve(static_cast<size_t>(info.frames));
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    sf_count_t read = 0;
    while ((read = sf_readf_float(file, chunk.data(), kChunkFrames)) > 0) {
        for (sf_count_t frame = 0; frame < read; ++frame) {
            const float* channels = chunk.data() + frame * info.channels;
            const float sum = std::accumulate(channels, channels + info.channels, 0.0f);
            mono.push_back(toSample(sum / static_cast<float>(info.channels)));
        }
    }
    return mono;
}

}  // namespace

int CueSamples::milliseconds() const {
    return rate > 0 ? static_cast<int>(mono.size() * 1000 / static_cast<size_t>(rate)) : 0;
}

CueSamples loadCueSamples(const std::string& path) {
    if (!isSmallPlainFile(path)) return {};
    SF_INFO info{};
    const SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file || !isShortSound(info)) return {};
    return {mixedDown(file.get(), info), info.samplerate};
}

}  // namespace zidolom
