#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "sound/cue_samples.h"

using zidolom::loadCueSamples;

namespace {

struct WaveShape {
    int rate = 44100;
    int channels = 1;
    int bits = 16;
};

// Float samples are WAVE format 3, whole numbers format 1.
void writeHeader(QDataStream& out, const WaveShape& shape, quint32 dataBytes) {
    const int bytesPerFrame = shape.channels * shape.bits / 8;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(shape.bits == 32 ? 3 : 1) << quint16(shape.channels)
        << quint32(shape.rate) << quint32(shape.rate * bytesPerFrame) << quint16(bytesPerFrame)
        << quint16(shape.bits);
    out.writeRawData("data", 4);
    out << dataBytes;
}

// A WAVE file of a square wave at half of full scale: `frames` frames, half
// high, half low; 8-bit and 16-bit whole numbers or 32-bit floats.
bool writeSquare(const QString& path, const WaveShape& shape, int frames) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    writeHeader(out, shape, quint32(frames * shape.channels * shape.bits / 8));
    for (int frame = 0; frame < frames; ++frame) {
        const bool high = frame < frames / 2;
        for (int channel = 0; channel < shape.channels; ++channel) {
            if (shape.bits == 8) {
                out << quint8(high ? 192 : 64);
            } else if (shape.bits == 32) {
                out << (high ? 0.5f : -0.5f);
            } else {
                out << qint16(high ? 16384 : -16384);
            }
        }
    }
    return out.status() == QDataStream::Ok;
}

// A sound file that is no WAVE: a tenth of a second of 8 kHz 16-bit mono AIFF.
QByteArray aiffSound() {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const quint32 frames = 800;
    out.writeRawData("FORM", 4);
    out << quint32(4 + 26 + 16 + frames * 2);
    out.writeRawData("AIFFCOMM", 8);
    // 8000 as an 80-bit extended number.
    out << quint32(18) << quint16(1) << frames << quint16(16) << quint16(0x400b)
        << quint32(0xfa000000) << quint32(0);
    out.writeRawData("SSND", 4);
    out << quint32(8 + frames * 2) << quint32(0) << quint32(0);
    for (quint32 i = 0; i < frames; ++i) out << qint16(i % 40 < 20 ? 8000 : -8000);
    return bytes;
}

// A valid WAVE header followed by `bytes` of silence, written without holding them in memory.
bool writeSilence(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    writeHeader(out, {}, quint32(bytes));
    return out.status() == QDataStream::Ok && file.resize(file.size() + bytes);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The most memory this process has held so far, in kB; -1 where the system does not say.
qint64 peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QRegularExpression line(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

class CueSamplesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    // Every WAVE plays as 16-bit mono at its own rate.
    void readsAnyWaveAsMonoAtItsOwnRate_data();
    void readsAnyWaveAsMonoAtItsOwnRate();
    // What is no short sound is refused from its header or file type alone.
    void refusesWhatIsNoCue_data();
    void refusesWhatIsNoCue();
    void refusingTakesNoBigMemory();

  private:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
    bool haveFifo_ = false;
};

void CueSamplesTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // A 40 KB file whose header claims one sample a second: over five hours of sound.
    QVERIFY(writeSquare(path("one-hertz.dat"), {1, 1, 16}, 20000));
    QVERIFY(writeSilence(path("hundred-mb.dat"), 100LL * 1024 * 1024));
    QVERIFY(writeSquare(path("six-seconds.dat"), {8000, 1, 8}, 6 * 8000));
    QVERIFY(writeSquare(path("too-fast.dat"), {384000, 1, 16}, 3840));
    QVERIFY(writeSquare(path("too-wide.dat"), {8000, 16, 8}, 800));
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.dat")));
    QVERIFY(writeBytes(path("garbage.dat"), QByteArray(4096, '\x5a')));
    QVERIFY(writeBytes(path("fake.dat"), "RIFF....WAVEjunk"));
    QVERIFY(writeBytes(path("empty-data.dat"), QByteArray()));
    QVERIFY(writeBytes(path("aiff.dat"), aiffSound()));
    haveFifo_ = QProcess::execute(QStringLiteral("mkfifo"), {path("fifo.dat")}) == 0;
}

void CueSamplesTest::readsAnyWaveAsMonoAtItsOwnRate_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::newRow("16-bit mono 44100") << 44100 << 1 << 16;
    QTest::newRow("16-bit stereo 44100") << 44100 << 2 << 16;
    QTest::newRow("8-bit mono 22050") << 22050 << 1 << 8;
    QTest::newRow("16-bit stereo 48000") << 48000 << 2 << 16;
    QTest::newRow("float mono 16000") << 16000 << 1 << 32;
    QTest::newRow("16-bit eight channels 8000") << 8000 << 8 << 16;
}

void CueSamplesTest::readsAnyWaveAsMonoAtItsOwnRate() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    const QString file =
        dir_.filePath(QStringLiteral("%1-%2-%3.wav").arg(rate).arg(channels).arg(bits));
    QVERIFY(writeSquare(file, {rate, channels, bits}, rate / 10));

    const zidolom::CueSamples samples = loadCueSamples(file.toStdString());
    QCOMPARE(samples.rate, rate);
    QCOMPARE(samples.mono.size(), size_t(rate / 10));
    QCOMPARE(samples.milliseconds(), 100);
    // A tenth of a second, high then low, at exactly half of full scale.
    QCOMPARE(samples.mono[samples.mono.size() / 5], 16384);
    QCOMPARE(samples.mono[samples.mono.size() * 4 / 5], -16384);
}

void CueSamplesTest::refusesWhatIsNoCue_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("header claiming 1 Hz") << "one-hertz.dat";
    QTest::newRow("100 MB of sound") << "hundred-mb.dat";
    QTest::newRow("six seconds long") << "six-seconds.dat";
    QTest::newRow("384 kHz") << "too-fast.dat";
    QTest::newRow("16 channels") << "too-wide.dat";
    QTest::newRow("fifo") << "fifo.dat";
    QTest::newRow("folder") << "folder.dat";
    QTest::newRow("garbage") << "garbage.dat";
    QTest::newRow("RIFF but no WAVE") << "fake.dat";
    QTest::newRow("AIFF sound") << "aiff.dat";
    QTest::newRow("empty file") << "empty-data.dat";
    QTest::newRow("missing") << "missing.dat";
}

void CueSamplesTest::refusesWhatIsNoCue() {
    QFETCH(QString, name);
    if (name == QLatin1String("fifo.dat") && !haveFifo_) QSKIP("mkfifo is not available here");
    // A pipe nobody writes to would hold the load for ever if it were opened.
    QVERIFY(loadCueSamples(dir_.filePath(name).toStdString()).empty());
}

// Converting the 1 Hz header would take gigabytes, reading the big file 100 MB.
void CueSamplesTest::refusingTakesNoBigMemory() {
    const qint64 before = peakResidentKb();
    if (before < 0) QSKIP("this system does not report peak memory");
    for (const char* name : {"one-hertz.dat", "hundred-mb.dat", "six-seconds.dat"}) {
        QVERIFY2(loadCueSamples(path(name).toStdString()).empty(), name);
    }
    const qint64 grown = peakResidentKb() - before;
    qInfo("peak memory grew by %lld kB while refusing", grown);
    QVERIFY2(grown < 8 * 1024, qPrintable(QString::number(grown) + " kB"));
}

QTEST_APPLESS_MAIN(CueSamplesTest)
#include "cue_samples_test.moc"
