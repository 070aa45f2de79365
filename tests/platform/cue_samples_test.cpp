#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "platform/cue_samples.h"
#include "platform/cue_stream.h"

using zidolom::CueStream;
using zidolom::loadCueSamples;

namespace {

// A WAVE file of a square wave: `frames` frames, half high, half low.
bool writeSquare(const QString& path, int rate, int channels, int bits, int frames) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int bytesPerFrame = channels * bits / 8;
    const auto dataBytes = quint32(frames * bytesPerFrame);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate)
        << quint32(rate * bytesPerFrame) << quint16(bytesPerFrame) << quint16(bits);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int frame = 0; frame < frames; ++frame) {
        const bool high = frame < frames / 2;
        for (int channel = 0; channel < channels; ++channel) {
            if (bits == 8) {
                out << quint8(high ? 192 : 64);
            } else {
                out << qint16(high ? 16384 : -16384);
            }
        }
    }
    return out.status() == QDataStream::Ok;
}

qint16 sampleAt(const QByteArray& samples, qsizetype index) {
    qint16 value = 0;
    std::memcpy(&value, samples.constData() + index * 2, 2);
    return value;
}

}  // namespace

class CueSamplesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Every WAVE plays in one format: 16-bit mono at 44100 Hz.
    void convertsAnyWaveToTheCueFormat_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("already 16-bit mono 44100") << 44100 << 1 << 16;
        QTest::newRow("16-bit stereo 44100") << 44100 << 2 << 16;
        QTest::newRow("8-bit mono 22050") << 22050 << 1 << 8;
        QTest::newRow("16-bit stereo 48000") << 48000 << 2 << 16;
    }

    void convertsAnyWaveToTheCueFormat() {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        const QString path =
            dir_.filePath(QStringLiteral("%1-%2-%3.wav").arg(rate).arg(channels).arg(bits));
        const int frames = rate / 10;
        QVERIFY(writeSquare(path, rate, channels, bits, frames));

        const QByteArray samples = loadCueSamples(path.toStdString());
        QCOMPARE(samples.size(), qsizetype(4410 * 2));
        // A tenth of a second, high then low, at about half of full scale.
        QVERIFY(qAbs(sampleAt(samples, 1000) - 16384) < 400);
        QVERIFY(qAbs(sampleAt(samples, 3400) + 16384) < 400);
    }

    void unplayableFilesGiveNoSamples() {
        QFile garbage(dir_.filePath("garbage.dat"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, '\x5a'));
        garbage.close();
        QFile fake(dir_.filePath("fake.dat"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("RIFF....WAVEjunk");
        fake.close();
        for (const char* name : {"missing.dat", "garbage.dat", "fake.dat"}) {
            QVERIFY2(loadCueSamples(dir_.filePath(name).toStdString()).isEmpty(), name);
        }
    }

    // The output reads the stream endlessly: the cue named last, then silence.
    void streamPlaysTheLastCueThenSilence() {
        const QByteArray first(600, '\x11');
        const QByteArray second(300, '\x22');
        CueStream stream;
        QCOMPARE(stream.read(100), QByteArray(100, '\0'));

        stream.play(&first);
        QCOMPARE(stream.read(400), QByteArray(400, '\x11'));
        stream.play(&second);
        QCOMPARE(stream.read(500), QByteArray(300, '\x22') + QByteArray(200, '\0'));
        QCOMPARE(stream.read(50), QByteArray(50, '\0'));

        const QByteArray empty;
        stream.play(&empty);
        QCOMPARE(stream.read(10), QByteArray(10, '\0'));
        QVERIFY(stream.bytesAvailable() > 0);
    }

  private:
    QTemporaryDir dir_;
};

QTEST_APPLESS_MAIN(CueSamplesTest)
#include "cue_samples_test.moc"
