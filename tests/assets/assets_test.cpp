// The pictures and cue sounds as the game relies on them: sizes that lay out the
// playfield, no transparency, and short cues that survive the sound server.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zidolom {
namespace {

constexpr int kSampleRate = 44100;

// One pixel format for every picture, so that comparing two of them compares colours and not how
// each PNG was stored. A picture that does not load stays null through the conversion.
QImage loadPicture(const QString& name) {
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_ARGB32);
}

// Alpha is left out of the comparison.
bool sameRgb(QRgb pixel, QColor colour) {
    return qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

// The PCM samples of a RIFF WAVE file that is 16-bit mono at 44100 Hz, or nothing.
std::optional<std::vector<qint16>> readMonoPcm16(const QByteArray& file) {
    // The first 12 bytes are "RIFF", a length that is not checked here, and "WAVE"; the chunks
    // follow.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return {};
    bool formatOk = false;
    // Each chunk is a four-letter id and a four-byte size, then its body. Chunks other than the
    // two handled below are stepped over.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const char* body = file.constData() + at + 8;
        // A chunk that claims more bytes than the file holds rejects the file, which also keeps
        // the reads from the body inside the buffer.
        if (at + 8 + qsizetype(size) > file.size()) return {};
        // The last field read ends at byte 16 of the body, so a shorter format chunk is not read
        // and leaves formatOk as it was.
        if (id == "fmt " && size >= 16) {
            formatOk = qFromLittleEndian<quint16>(body) == 1 &&      // PCM
                       qFromLittleEndian<quint16>(body + 2) == 1 &&  // mono
                       qFromLittleEndian<quint32>(body + 4) == kSampleRate &&
                       qFromLittleEndian<quint16>(body + 14) == 16;  // bits
        } else if (id == "data" && formatOk) {
            // Reached only after a matching format chunk; samples that come before it are passed
            // over. Two bytes make a sample, so an odd last byte is dropped.
            std::vector<qint16> samples(size / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            return samples;
        }
        // Chunk bodies are padded to an even length that the size does not count: a body of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {};
}

// For example, 4410 samples last 100 ms.
double milliseconds(size_t samples) {
    return 1000.0 * double(samples) / kSampleRate;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the test
// of the same name, which then runs once per row. Renaming one of such a pair without the other
// breaks the link.
class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureHasItsSizeAndNoTransparency_data();
    void pictureHasItsSizeAndNoTransparency();
    void ballHasBlackCornersAndCyanMiddle();
    void look2IsCyanInsideABlackBorder();
    void brickLooksAreDifferentPictures();
    void cueIsAShortToneThenSilence_data();
    void cueIsAShortToneThenSilence();
};

void AssetsTest::pictureHasItsSizeAndNoTransparency_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ball") << "ball.png" << QSize(6, 6);
    QTest::newRow("paddle") << "paddle.png" << QSize(34, 6);
    QTest::newRow("brick") << "brick.png" << QSize(84, 55);
    QTest::newRow("look0") << "look0.png" << QSize(84, 55);
    QTest::newRow("look1") << "look1.png" << QSize(84, 55);
    QTest::newRow("look2") << "look2.png" << QSize(24, 12);
    QTest::newRow("icon32") << "icon32.png" << QSize(32, 32);
    QTest::newRow("icon16") << "icon16.png" << QSize(16, 16);
    QTest::newRow("banner") << "banner.png" << QSize(400, 78);
}

void AssetsTest::pictureHasItsSizeAndNoTransparency() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = loadPicture(name);
    QVERIFY2(!picture.isNull(), qPrintable(name + " does not load"));
    QCOMPARE(picture.size(), size);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(qAlpha(picture.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
}

void AssetsTest::ballHasBlackCornersAndCyanMiddle() {
    const QImage ball = loadPicture("ball.png");
    QCOMPARE(ball.size(), QSize(6, 6));
    for (const QPoint corner : {QPoint(0, 0), QPoint(5, 0), QPoint(0, 5), QPoint(5, 5)})
        QVERIFY2(sameRgb(ball.pixel(corner), Qt::black),
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    // An even-sized picture has no single centre pixel; this is one of the four around the middle.
    QVERIFY(sameRgb(ball.pixel(3, 3), Qt::cyan));
}

void AssetsTest::look2IsCyanInsideABlackBorder() {
    const QImage look = loadPicture("look2.png");
    QCOMPARE(look.size(), QSize(24, 12));
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x) {
            // The border is one pixel wide: columns 0 and 23, rows 0 and 11. Every pixel inside it
            // must be pure cyan, so a smoothed or recoloured edge fails.
            const bool border = x == 0 || y == 0 || x == look.width() - 1 || y == look.height() - 1;
            QVERIFY2(sameRgb(look.pixel(x, y), border ? Qt::black : Qt::cyan),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// Compares whole images, so one differing pixel is enough to tell two looks apart.
void AssetsTest::brickLooksAreDifferentPictures() {
    const QImage brick = loadPicture("brick.png");
    const QImage look0 = loadPicture("look0.png");
    const QImage look1 = loadPicture("look1.png");
    QVERIFY(brick != look0);
    QVERIFY(brick != look1);
    QVERIFY(look0 != look1);
}

void AssetsTest::cueIsAShortToneThenSilence_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ball lost") << "2.dat";
    QTest::newRow("wall") << "3.dat";
    QTest::newRow("brick") << "4.dat";
    QTest::newRow("paddle") << "5.dat";
}

void AssetsTest::cueIsAShortToneThenSilence() {
    QFETCH(QString, name);
    // The directory macro has to be a string literal, as it is joined to the slash at compile
    // time.
    QFile file(QStringLiteral(ZIDOLOM_SOUNDS_DIR "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const auto samples = readMonoPcm16(file.readAll());
    QVERIFY2(samples.has_value(), "not a 16-bit mono 44100 Hz RIFF WAVE");

    // Walks back over the zero samples, so that end is one past the last sound and splits the tone
    // from the silence. Zeros inside the tone count as tone.
    size_t end = samples->size();
    while (end > 0 && (*samples)[end - 1] == 0) --end;
    // Also keeps a peak of 0 from the logarithm below.
    QVERIFY2(end > 0, "the cue is silent");
    // The tone has to stay under 6615 samples, and at least 2205 zero samples must follow it.
    QVERIFY2(milliseconds(end) < 150.0, qPrintable(QString::number(milliseconds(end))));
    QVERIFY2(milliseconds(samples->size() - end) >= 50.0,
             qPrintable(QString::number(milliseconds(samples->size() - end))));

    int peak = 0;
    // Widened to int because the magnitude of -32768 does not fit in 16 bits.
    for (const qint16 sample : *samples) peak = std::max(peak, std::abs(int(sample)));
    // Decibels relative to full scale: a peak of 16384 is half of it, about -6 dB, and passes. The
    // limits below admit peaks from about 8231 to 23197.
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    QVERIFY2(peakDb > -12.0 && peakDb < -3.0, qPrintable(QString::number(peakDb)));
}

}  // namespace zidolom

// No GUI application is needed, since QImage, unlike QPixmap, works without one.
QTEST_GUILESS_MAIN(zidolom::AssetsTest)
#include "assets_test.moc"
