/*
 * Feeds the sound output without end: play() sets the samples and rewinds, and each read copies
 * what is left of them and fills the rest with zeros.
 */
#include "platform/cue_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zidolom {

CueStream::CueStream() {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void CueStream::play(const QByteArray* samples) {
    samples_ = samples;
    position_ = 0;
}

// There is always more to play: silence between cues.
qint64 CueStream::bytesAvailable() const {
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
}

qint64 CueStream::readData(char* data, qint64 maxSize) {
    qint64 copied = 0;
    if (samples_ != nullptr) {
        // With 300 bytes left and 1000 asked for, 300 are copied and 700 zeroed; empty samples
        // copy nothing and are dropped below.
        copied = std::min(maxSize, samples_->size() - position_);
        std::memcpy(data, samples_->constData() + position_, static_cast<size_t>(copied));
        position_ += copied;
        if (position_ >= samples_->size()) samples_ = nullptr;
    }
    std::memset(data + copied, 0, static_cast<size_t>(maxSize - copied));
    return maxSize;
}

qint64 CueStream::writeData(const char*, qint64) {
    return -1;
}

}  // namespace zidolom
