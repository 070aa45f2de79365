/*
 * Turns raw captured samples into spans of sound: mark() keeps the file's current length as a byte
 * offset, and spansSinceMark() reads from there to the end, so start times count from the mark.
 */
#include "captured_audio.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdlib>

#include "test_tones.h"

namespace zidolom::sound_test {

namespace {

constexpr int kLoud = 300;

double toMs(qint64 samples) {
    return samples * 1000.0 / kSampleRate;
}

}  // namespace

void CapturedAudio::mark() {
    // Rounds an odd size down, 1001 to 1000, so reading starts on a whole sample.
    markBytes_ = QFileInfo(path_).size() & ~qint64(1);
}

QVector<Span> CapturedAudio::spansSinceMark(double bridgeMs) const {
    QFile file(path_);
    QVector<Span> spans;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(markBytes_)) {
        return spans;
    }
    const QByteArray bytes = file.readAll();
    const qint64 count = bytes.size() / 2;
    qint64 first = -1;
    qint64 last = -1;
    for (qint64 i = 0; i < count; ++i) {
        const qint16 sample = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
        if (std::abs(sample) < kLoud) {
            continue;
        }
        // At 40 ms, a loud sample 1764 after the last one still extends the span; 1765 after
        // starts another.
        if (first >= 0 && toMs(i - last) > bridgeMs) {
            spans.append({toMs(first), toMs(last + 1 - first)});
            first = -1;
        }
        if (first < 0) {
            first = i;
        }
        last = i;
    }
    if (first >= 0) {
        spans.append({toMs(first), toMs(last + 1 - first)});
    }
    return spans;
}

}  // namespace zidolom::sound_test
