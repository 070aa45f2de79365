#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "captured_audio.h"
#include "platform/qt_cue_player.h"
#include "test_tones.h"

using zidolom::QtCuePlayer;
using zidolom::sound_test::CapturedAudio;
using zidolom::sound_test::Span;

namespace {

constexpr int kSilenceAfterToneMs = 80;
// Long enough for a cue and its tail to leave the sink before the next one.
constexpr int kCueSpacingMs = 350;
constexpr int kSettleMs = 600;

struct Tone {
    const char* file;
    int ms;
    int hertz;
};

// The four game cues, each of its own length so the capture shows which is which.
constexpr Tone kCueTones[] = {
    {"2.dat", 80, 440}, {"3.dat", 95, 660}, {"4.dat", 110, 880}, {"5.dat", 120, 550}};
constexpr Tone kLateTone = {"late.wav", 100, 500};
constexpr Tone kLongTone = {"long.wav", 400, 330};

}  // namespace

class CuePlayerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void everyCueArrivesWhole();
    void brokenCuesStaySilent();
    void newCueCutsOffPrevious();
    void silentWithoutSoundServer();

  private:
    std::string path(const char* file) const { return dir_.filePath(file).toStdString(); }
    std::vector<std::string> gameCuePaths() const;
    bool writeGarbage(const char* file) const;
    void playSpaced(QtCuePlayer& player, const std::vector<std::string>& order);

    QTemporaryDir dir_;
    CapturedAudio capture_{qEnvironmentVariable("ZIDOLOM_CAPTURE")};
};

void CuePlayerTest::initTestCase() {
    QVERIFY(dir_.isValid());
    for (const Tone& tone : kCueTones) {
        QVERIFY(zidolom::sound_test::writeTone(dir_.filePath(tone.file), tone.ms,
                                               kSilenceAfterToneMs, tone.hertz));
    }
    for (const Tone& tone : {kLateTone, kLongTone}) {
        QVERIFY(zidolom::sound_test::writeTone(dir_.filePath(tone.file), tone.ms,
                                               kSilenceAfterToneMs, tone.hertz));
    }
    // A wall cue file spoilt with random bytes, and a text that only starts like a WAV.
    QVERIFY(QDir(dir_.path()).mkdir("broken"));
    QVERIFY(writeGarbage("broken/3.dat"));
    QFile text(dir_.filePath("broken/text.dat"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("RIFF but not a wave at all\n") > 0);
}

// Every test but the serverless one listens to the test sound server.
void CuePlayerTest::init() {
    if (QByteArray(QTest::currentTestFunction()) == "silentWithoutSoundServer") {
        return;
    }
    if (qEnvironmentVariableIsSet("ZIDOLOM_NO_SOUND_SERVER")) {
        QSKIP(qPrintable("no sound server: " + qEnvironmentVariable("ZIDOLOM_NO_SOUND_SERVER")));
    }
    if (!qEnvironmentVariableIsSet("ZIDOLOM_CAPTURE")) {
        QSKIP("no sound server: run through with_pulse.sh to hear the cues");
    }
    capture_.mark();
}

std::vector<std::string> CuePlayerTest::gameCuePaths() const {
    std::vector<std::string> paths;
    for (const Tone& tone : kCueTones) {
        paths.push_back(path(tone.file));
    }
    return paths;
}

bool CuePlayerTest::writeGarbage(const char* file) const {
    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    QFile out(dir_.filePath(file));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

void CuePlayerTest::playSpaced(QtCuePlayer& player, const std::vector<std::string>& order) {
    for (const std::string& cue : order) {
        player.PlayCue(cue);
        QTest::qWait(kCueSpacingMs);
    }
    QTest::qWait(kSettleMs);
}

void CuePlayerTest::everyCueArrivesWhole() {
    QtCuePlayer player(gameCuePaths());
    // Two rounds of all cues, one not named at start, then a run of wall bounces:
    // every output is reused several times.
    std::vector<Tone> order;
    for (int round = 0; round < 2; ++round) {
        order.insert(order.end(), std::begin(kCueTones), std::end(kCueTones));
        order.push_back(kLateTone);
    }
    order.insert(order.end(), 8, kCueTones[1]);
    std::vector<std::string> paths;
    for (const Tone& tone : order) {
        paths.push_back(path(tone.file));
    }
    playSpaced(player, paths);

    const QVector<Span> spans = capture_.spansSinceMark();
    QCOMPARE(spans.size(), qsizetype(order.size()));
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const Tone& tone = order[size_t(i)];
        const QByteArray what = QByteArray::number(i) + ": " + tone.file + " lasted " +
                                QByteArray::number(spans[i].lengthMs) + " ms of " +
                                QByteArray::number(tone.ms);
        QVERIFY2(spans[i].lengthMs >= 0.9 * tone.ms, what);
        QVERIFY2(spans[i].lengthMs <= tone.ms + 5, what);
    }
}

void CuePlayerTest::brokenCuesStaySilent() {
    const std::string missing = path("missing.dat");
    const std::string garbage = path("broken/3.dat");
    const std::string notWave = path("broken/text.dat");
    const std::string good = path(kLateTone.file);
    QtCuePlayer player({missing, garbage, notWave});

    QTest::failOnWarning(QRegularExpression(".*"));
    playSpaced(player, {missing, garbage, good, notWave, missing, garbage, good});

    const QVector<Span> spans = capture_.spansSinceMark();
    QCOMPARE(spans.size(), 2);
    for (const Span& span : spans) {
        QVERIFY2(span.lengthMs >= 0.9 * kLateTone.ms, qPrintable(QString::number(span.lengthMs)));
    }
}

void CuePlayerTest::newCueCutsOffPrevious() {
    QtCuePlayer player({path(kLongTone.file), path(kLateTone.file)});
    player.PlayCue(path(kLongTone.file));
    QTest::qWait(20);
    player.PlayCue(path(kLateTone.file));
    QTest::qWait(kLongTone.ms + kSettleMs);

    // Heard as one sound: a scrap of the long tone, then the short one whole.
    const QVector<Span> spans = capture_.spansSinceMark(kLongTone.ms);
    QCOMPARE(spans.size(), 1);
    const QByteArray heard = QByteArray::number(spans[0].lengthMs) + " ms";
    QVERIFY2(spans[0].lengthMs >= 0.9 * kLateTone.ms, heard);
    QVERIFY2(spans[0].lengthMs < 0.75 * kLongTone.ms, heard);
}

void CuePlayerTest::silentWithoutSoundServer() {
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        QSKIP("an audio output is present; this case is about machines without one");
    }
    std::vector<std::string> paths = gameCuePaths();
    paths.insert(paths.end(), {path("missing.dat"), path("broken/3.dat"), path("broken/text.dat")});
    QtCuePlayer player(paths);
    for (int round = 0; round < 3; ++round) {
        for (const std::string& cue : paths) {
            QVERIFY_THROWS_NO_EXCEPTION(player.PlayCue(cue));
        }
        QVERIFY_THROWS_NO_EXCEPTION(player.PlayCue(path(kLateTone.file)));
    }
}

QTEST_GUILESS_MAIN(CuePlayerTest)
#include "cue_player_test.moc"
