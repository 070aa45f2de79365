/*
 * Builds the WAV front to back in one pass, so the sample count is worked out first: the header
 * states the data size before any sample is written.
 */
#include "test_tones.h"

#include <QDataStream>
#include <QFile>
#include <QtMath>

namespace zidolom::sound_test {

namespace {

void writeHeader(QDataStream& out, quint32 dataBytes) {
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate)
        << quint32(kSampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
}

}  // namespace

bool writeTone(const QString& path, int toneMs, int silenceMs, int hertz) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Rounds down to whole samples: 5 ms gives 220, not 220.5.
    const int toneSamples = kSampleRate * toneMs / 1000;
    const int allSamples = toneSamples + kSampleRate * silenceMs / 1000;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    writeHeader(out, quint32(allSamples * 2));
    for (int i = 0; i < allSamples; ++i) {
        const double phase = 2.0 * M_PI * hertz * i / kSampleRate;
        out << qint16(i < toneSamples ? qRound(12000.0 * qSin(phase)) : 0);
    }
    return out.status() == QDataStream::Ok;
}

}  // namespace zidolom::sound_test
