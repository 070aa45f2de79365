#include "platform/cue_samples.h"

#include <QAudioFormat>
#include <QFile>
#include <QFileInfo>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zidolom {

namespace {

// Five seconds of 96 kHz stereo 32-bit samples fit; a file any bigger is no cue.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;

bool looksLikeWave(QFile& file) {
    const QByteArray head = file.peek(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WAVE");
}

// Checked from the header alone, before any sample is read or converted.
bool isShortSound(const QAudioFormat& format, qint64 dataBytes) {
    if (!format.isValid() || format.bytesPerFrame() <= 0) return false;
    if (format.sampleRate() < kMinRate || format.sampleRate() > kMaxRate) return false;
    if (format.channelCount() < 1 || format.channelCount() > kMaxChannels) return false;
    const qint64 frames = dataBytes / format.bytesPerFrame();
    return frames > 0 && frames <= qint64(kMaxCueSeconds) * format.sampleRate();
}

// Each frame's channels averaged to one value in [-1, 1].
std::vector<float> monoFrames(const QByteArray& pcm, const QAudioFormat& format) {
    const int frameBytes = format.bytesPerFrame();
    const int sampleBytes = format.bytesPerSample();
    std::vector<float> frames(static_cast<size_t>(pcm.size() / frameBytes));
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const char* at = pcm.constData() + frame * static_cast<size_t>(frameBytes);
        float sum = 0;
        for (int channel = 0; channel < format.channelCount(); ++channel) {
            sum += format.normalizedSampleValue(at + channel * sampleBytes);
        }
        frames[frame] = sum / static_cast<float>(format.channelCount());
    }
    return frames;
}

// Linear resampling to the cue rate, as 16-bit samples.
QByteArray toCueRate(const std::vector<float>& frames, int rate) {
    const auto count = static_cast<qsizetype>(
        std::llround(static_cast<double>(frames.size()) * kCueSampleRate / rate));
    QByteArray out(count * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(out.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * rate / kCueSampleRate;
        const auto left = static_cast<size_t>(at);
        const size_t right = std::min(left + 1, frames.size() - 1);
        const double mix = frames[left] + (frames[right] - frames[left]) * (at - left);
        samples[i] = static_cast<qint16>(std::lround(std::clamp(mix, -1.0, 1.0) * 32767));
    }
    return out;
}

bool isCueFormat(const QAudioFormat& format) {
    return format.sampleRate() == kCueSampleRate && format.channelCount() == 1 &&
           format.sampleFormat() == QAudioFormat::Int16;
}

}  // namespace

QByteArray loadCueSamples(const std::string& path) {
    // Only a plain file is read: opening a pipe would wait for a writer.
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile() || info.size() > kMaxFileBytes) return {};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly) || !looksLikeWave(file)) return {};
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly)) return {};
    const QAudioFormat format = decoder.audioFormat();
    const qint64 dataBytes = std::min(decoder.size(), file.size());
    if (!isShortSound(format, dataBytes)) return {};
    const QByteArray pcm = decoder.read(dataBytes);
    if (isCueFormat(format)) return pcm;
    const std::vector<float> frames = monoFrames(pcm, format);
    return frames.empty() ? QByteArray() : toCueRate(frames, format.sampleRate());
}

}  // namespace zidolom
