#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "captured_audio.h"
#include "sound/openal_cue_player.h"
#include "sound/openal_output.h"
#include "test_tones.h"

using zidolom::Cue;
using zidolom::CueFiles;
using zidolom::OpenAlCuePlayer;
using zidolom::sound_test::CapturedAudio;
using zidolom::sound_test::Span;

namespace {

constexpr int kSilenceAfterToneMs = 80;
// Long enough for a cue and its tail to leave the sink before the next one.
constexpr int kCueSpacingMs = 350;
constexpr int kSettleMs = 600;
// Longer than a cue and the time the output lingers after it.
constexpr int kIdleMs = 900;

struct Tone {
    const char* file;
    int ms;
    int hertz;
};

// The four game cues, each of its own length so the capture shows which is which.
constexpr Tone kCueTones[] = {
    {"2.dat", 80, 440}, {"3.dat", 95, 660}, {"4.dat", 110, 880}, {"5.dat", 120, 550}};
constexpr Cue kCues[] = {Cue::LostBall, Cue::Wall, Cue::Brick, Cue::Paddle};
// How long an output may take to open on the test server.
constexpr int kOpensMs = 10000;
constexpr Tone kLateTone = {"late.wav", 100, 500};
// How long the sound server stands stopped, and how often the game's clock
// ticks meanwhile; a cue is played every so often during the stop.
constexpr auto kStall = std::chrono::milliseconds(2500);
constexpr int kFrameMs = 20;
// After this long past its end a cue has left the output, which lingers some
// 100 ms in all before it pauses.
constexpr int kPlayedOutMs = 40;
constexpr int kCueEveryMs = 400;
// A wait this long between two ticks is no busy machine's hiccup but a
// thread held up by the server.
constexpr qint64 kHeldUpMs = 1000;
constexpr Tone kLongTone = {"long.wav", 400, 330};

// A stall of the whole machine (a shared virtual one) now and then makes the
// sound server drop a slice of one cue, whatever the player does. A player
// that cuts cues cuts them in every round; such a dropout seldom comes twice
// running. So a sequence is heard again, up to this many rounds.
constexpr int kListeningRounds = 3;

// Empty when the captured sounds are the tones in this order, each whole;
// otherwise what was wrong.
QByteArray firstCutTone(const QVector<Span>& spans, const std::vector<Tone>& order) {
    if (spans.size() != qsizetype(order.size())) {
        return "heard " + QByteArray::number(spans.size()) + " sounds for " +
               QByteArray::number(qsizetype(order.size())) + " cues";
    }
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const Tone& tone = order[size_t(i)];
        if (spans[i].lengthMs < 0.9 * tone.ms || spans[i].lengthMs > tone.ms + 5) {
            return QByteArray::number(i) + ": " + tone.file + " lasted " +
                   QByteArray::number(spans[i].lengthMs) + " ms of " + QByteArray::number(tone.ms);
        }
    }
    return {};
}

}  // namespace

class CuePlayerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void everyCueArrivesWhole();
    void brokenCuesStaySilent();
    void newCueCutsOffPrevious();
    void pausesBetweenCues();
    void gameGoesOnWhileTheServerStalls();
    void silentWithoutSoundServer();

  private:
    std::string path(const char* file) const { return dir_.filePath(file).toStdString(); }
    CueFiles gameCueFiles() const;
    bool writeGarbage(const char* file) const;
    void playSpaced(OpenAlCuePlayer& player, const std::vector<Cue>& order);
    QByteArray cutInEveryRound(OpenAlCuePlayer& player, const std::vector<Cue>& played,
                               const std::vector<Tone>& heard);
    QStringList corkedStates() const;
    bool opens(OpenAlCuePlayer& player) const;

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
    QVERIFY(QDir(dir_.path()).mkdir("broken/folder.dat"));
    // A header claiming one sample a second: hours of sound if it were converted.
    QFile slow(dir_.filePath("broken/slow.dat"));
    QVERIFY(slow.open(QIODevice::WriteOnly));
    QByteArray header = QByteArray::fromHex(
        "52494646 649c0000 57415645 666d7420 10000000 01000100 01000000 02000000 02001000"
        " 64617461 409c0000");
    QVERIFY(slow.write(header + QByteArray(40000, '\x40')) > 0);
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

CueFiles CuePlayerTest::gameCueFiles() const {
    CueFiles files;
    for (const Cue cue : kCues) {
        files[zidolom::cueIndex(cue)] = path(kCueTones[zidolom::cueIndex(cue)].file);
    }
    return files;
}

bool CuePlayerTest::writeGarbage(const char* file) const {
    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    QFile out(dir_.filePath(file));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

void CuePlayerTest::playSpaced(OpenAlCuePlayer& player, const std::vector<Cue>& order) {
    for (const Cue cue : order) {
        player.PlayCue(cue);
        QTest::qWait(kCueSpacingMs);
    }
    QTest::qWait(kSettleMs);
}

// Plays the cues spaced out and listens, round after round, until one round
// hears the expected tones whole; empty then, else the last round's fault.
QByteArray CuePlayerTest::cutInEveryRound(OpenAlCuePlayer& player, const std::vector<Cue>& played,
                                          const std::vector<Tone>& heard) {
    QByteArray fault;
    for (int round = 1; round <= kListeningRounds; ++round) {
        capture_.mark();
        playSpaced(player, played);
        fault = firstCutTone(capture_.spansSinceMark(), heard);
        if (fault.isEmpty()) return {};
        qInfo("round %d of %d: %s", round, kListeningRounds, fault.constData());
    }
    return fault;
}

// The output opens on its own thread: the cues asked for meanwhile are not
// heard, and once it has opened it rests paused at the server.
bool CuePlayerTest::opens(OpenAlCuePlayer& player) const {
    return QTest::qWaitFor(
        [&] {
            player.PlayCue(Cue::LostBall);
            QTest::qWait(kIdleMs);
            return corkedStates() == QStringList{"yes"};
        },
        kOpensMs);
}

void CuePlayerTest::everyCueArrivesWhole() {
    OpenAlCuePlayer player(gameCueFiles());
    QVERIFY(opens(player));
    // All cues twice, then a run of wall bounces: every output is reused several times.
    std::vector<Cue> order;
    for (int pass = 0; pass < 2; ++pass) {
        order.insert(order.end(), std::begin(kCues), std::end(kCues));
    }
    order.insert(order.end(), 8, Cue::Wall);
    std::vector<Tone> heard;
    for (const Cue cue : order) {
        heard.push_back(kCueTones[zidolom::cueIndex(cue)]);
    }
    const QByteArray fault = cutInEveryRound(player, order, heard);
    QVERIFY2(fault.isEmpty(), fault.constData());
}

// Every way a cue file can be unplayable, two sets of four cues.
void CuePlayerTest::brokenCuesStaySilent() {
    const std::string missing = path("missing.dat");
    const std::string garbage = path("broken/3.dat");
    const std::string notWave = path("broken/text.dat");
    const std::string folder = path("broken/folder.dat");
    const std::string slow = path("broken/slow.dat");
    const std::string good = path(kLateTone.file);
    QTest::failOnWarning(QRegularExpression(".*"));
    for (const CueFiles& files :
         {CueFiles{missing, garbage, good, notWave}, CueFiles{folder, slow, missing, good}}) {
        OpenAlCuePlayer player(files);
        QVERIFY(opens(player));
        const Cue goodCue = files[zidolom::cueIndex(Cue::Brick)] == good ? Cue::Brick : Cue::Paddle;
        const QByteArray fault =
            cutInEveryRound(player, {Cue::LostBall, Cue::Wall, Cue::Brick, Cue::Paddle, goodCue},
                            {kLateTone, kLateTone});
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
}

void CuePlayerTest::newCueCutsOffPrevious() {
    const std::string longTone = path(kLongTone.file);
    const std::string lateTone = path(kLateTone.file);
    OpenAlCuePlayer player({longTone, lateTone, lateTone, lateTone});
    QVERIFY(opens(player));
    capture_.mark();
    player.PlayCue(Cue::LostBall);
    QTest::qWait(20);
    player.PlayCue(Cue::Wall);
    QTest::qWait(kLongTone.ms + kSettleMs);

    // Heard as one sound: a scrap of the long tone, then the short one whole.
    const QVector<Span> spans = capture_.spansSinceMark(kLongTone.ms);
    QCOMPARE(spans.size(), 1);
    const QByteArray heard = QByteArray::number(spans[0].lengthMs) + " ms";
    QVERIFY2(spans[0].lengthMs >= 0.9 * kLateTone.ms, heard);
    QVERIFY2(spans[0].lengthMs < kLateTone.ms + kLongTone.ms / 4, heard);
}

// The player's streams at the sound server: "yes" for each one paused, "no" for each one fed.
QStringList CuePlayerTest::corkedStates() const {
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0) return {"pactl failed"};
    QStringList states;
    const QRegularExpression corked("Corked: (\\w+)");
    auto matches = corked.globalMatch(QString::fromUtf8(pactl.readAllStandardOutput()));
    while (matches.hasNext()) states << matches.next().captured(1);
    return states;
}

// While no cue plays, nothing is fed to the sound server; the next cue wakes
// the output and is heard whole.
void CuePlayerTest::pausesBetweenCues() {
    const std::string file = path(kLateTone.file);
    OpenAlCuePlayer player({file, file, file, file});
    QVERIFY(opens(player));
    capture_.mark();
    const Cue cue = Cue::Wall;
    player.PlayCue(cue);
    QTest::qWait(kLateTone.ms / 2);
    QCOMPARE(corkedStates(), QStringList{"no"});
    QTest::qWait(kIdleMs);
    QCOMPARE(corkedStates(), QStringList{"yes"});
    player.PlayCue(cue);
    QTest::qWait(kLateTone.ms / 2);
    QCOMPARE(corkedStates(), QStringList{"no"});
    QTest::qWait(kSettleMs);

    const QVector<Span> spans = capture_.spansSinceMark();
    QCOMPARE(spans.size(), 2);
    for (const Span& span : spans) {
        QVERIFY2(span.lengthMs >= 0.9 * kLateTone.ms, qPrintable(QString::number(span.lengthMs)));
    }
}

// A sound server that stops answering holds up neither a cue nor the pause
// after it: the game's clock keeps ticking, and so the game keeps painting.
void CuePlayerTest::gameGoesOnWhileTheServerStalls() {
    const pid_t server = qEnvironmentVariableIntValue("ZIDOLOM_PULSE_PID");
    if (server <= 0) QSKIP("the sound server's process is not known");
    const std::string file = path(kLateTone.file);
    OpenAlCuePlayer player({file, file, file, file});
    QVERIFY(opens(player));
    const Cue cue = Cue::Brick;

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks{0};
    QTimer frames;
    connect(&frames, &QTimer::timeout, [&] {
        ticks.push_back(clock.elapsed());
        if (ticks.back() / kCueEveryMs != ticks[ticks.size() - 2] / kCueEveryMs) {
            player.PlayCue(cue);
        }
    });
    frames.start(kFrameMs);
    // The server stops once a cue has been played out, while the output
    // lingers before its pause, and wakes by itself however long the game's
    // thread is held up.
    player.PlayCue(cue);
    QTest::qWait(kLateTone.ms + kSilenceAfterToneMs + kPlayedOutMs);
    QCOMPARE(::kill(server, SIGSTOP), 0);
    std::thread waker([server] {
        std::this_thread::sleep_for(kStall);
        ::kill(server, SIGCONT);
    });
    QTest::qWait(int(kStall.count()) + 200);
    waker.join();
    frames.stop();
    ticks.push_back(clock.elapsed());

    qint64 longestWait = 0;
    for (size_t i = 1; i < ticks.size(); ++i) {
        longestWait = std::max(longestWait, ticks[i] - ticks[i - 1]);
    }
    QVERIFY2(longestWait < kHeldUpMs,
             qPrintable(QString("the game's thread waited %1 ms").arg(longestWait)));
    // Once the server answers again, the output plays cues as before.
    capture_.mark();
    player.PlayCue(cue);
    QTest::qWait(kSettleMs);
    QCOMPARE(capture_.spansSinceMark().size(), 1);
}

// Over some seconds, so the player tries more than one output.
void CuePlayerTest::silentWithoutSoundServer() {
    zidolom::OpenAlOutput output(gameCueFiles());
    QTRY_VERIFY_WITH_TIMEOUT(output.isOpen() || output.failed(), kOpensMs);
    if (output.isOpen()) {
        QSKIP("an audio output is present; this case is about machines without one");
    }
    for (const CueFiles& files :
         {gameCueFiles(), CueFiles{path(kLateTone.file), path("missing.dat"), path("broken/3.dat"),
                                   path("broken/text.dat")}}) {
        OpenAlCuePlayer player(files);
        for (int round = 0; round < 4; ++round) {
            for (const Cue cue : kCues) {
                QVERIFY_THROWS_NO_EXCEPTION(player.PlayCue(cue));
            }
            QTest::qWait(kIdleMs);
        }
    }
}

QTEST_GUILESS_MAIN(CuePlayerTest)
#include "cue_player_test.moc"
