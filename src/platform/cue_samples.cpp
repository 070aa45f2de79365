#include "platform/cue_samples.h"

#include <QFile>
#include <QWaveDecoder>
#include <cmath>
#include <vector>

namespace zidolom {

namespace {

constexpr int kRate = 44100;

bool looksLikeWave(QFile& file) {
    const QByteArray head = file.peek(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WAVE");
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
    const auto count =
        static_cast<qsizetype>(std::llround(static_cast<double>(frames.size()) * kRate / rate));
    QByteArray out(count * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(out.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * rate / kRate;
        const auto left = static_cast<size_t>(at);
        const size_t right = std::min(left + 1, frames.size() - 1);
        const double mix = frames[left] + (frames[right] - frames[left]) * (at - left);
        samples[i] = static_cast<qint16>(std::lround(std::clamp(mix, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace

QAudioFormat cueFormat() {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray loadCueSamples(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly) || !looksLikeWave(file)) return {};
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly)) return {};
    const QAudioFormat format = decoder.audioFormat();
    if (!format.isValid() || format.bytesPerFrame() <= 0) return {};
    const QByteArray pcm = decoder.readAll();
    if (format == cueFormat()) return pcm;
    const std::vector<float> frames = monoFrames(pcm, format);
    return frames.empty() ? QByteArray() : toCueRate(frames, format.sampleRate());
}

}  // namespace zidolom
