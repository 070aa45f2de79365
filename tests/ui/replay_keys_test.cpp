#include <QTest>

#include "ui/replay_caption.h"
#include "ui/replay_keys.h"
#include "ui/version.h"

using zidolom::applyReplayKey;
using zidolom::RecordedBox;
using zidolom::ReplayPace;
using zidolom::ReplayPlace;

// Table columns travel through Qt's meta-type system, which must know ReplayPlace before addColumn
// and QFETCH can use it for the caption rows.
Q_DECLARE_METATYPE(ReplayPlace)

// The viewer's keys during a replay, as the pace hears them.
class ReplayKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void changeThePaceOnPressOnly_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("toEnd");
        // Held as int because a value streamed into a row must have exactly the type its column
        // was declared with, which is also why the keys are cast.
        const int press = QEvent::KeyPress;
        const int release = QEvent::KeyRelease;
        QTest::newRow("plus") << press << int(Qt::Key_Plus) << false << true << 1 << false << false;
        QTest::newRow("minus") << press << int(Qt::Key_Minus) << false << true << -1 << false
                               << false;
        QTest::newRow("space") << press << int(Qt::Key_Space) << false << true << 0 << true
                               << false;
        // End leaves speed and pause as in a fresh pace, so its effect shows only in the size of a
        // real tick.
        QTest::newRow("end") << press << int(Qt::Key_End) << false << true << 0 << false << true;
        // Releases and a held key's repeats are taken from the game but change nothing.
        QTest::newRow("space released")
            << release << int(Qt::Key_Space) << false << true << 0 << false << false;
        // A fresh pace is not paused, so false here shows that the repeat did not pause it, though
        // the key still counts as taken.
        QTest::newRow("space held")
            << press << int(Qt::Key_Space) << true << true << 0 << false << false;
        QTest::newRow("plus held")
            << press << int(Qt::Key_Plus) << true << true << 0 << false << false;
        // = is + unshifted on many keyboards.
        QTest::newRow("equals") << press << int(Qt::Key_Equal) << false << true << 1 << false
                                << false;
        // Every other key is left to the window, which keeps it from the replay.
        QTest::newRow("return") << press << int(Qt::Key_Return) << false << false << 0 << false
                                << false;
        QTest::newRow("home") << press << int(Qt::Key_Home) << false << false << 0 << false
                              << false;
    }

    void changeThePaceOnPressOnly() {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, taken);
        QFETCH(int, speed);
        QFETCH(bool, paused);
        QFETCH(bool, toEnd);
        ReplayPace pace;
        // The result tells only whether the key was taken; whether it did anything is read from
        // the pace afterwards, since a released Space is taken and changes nothing.
        QCOMPARE(applyReplayKey(pace, QEvent::Type(type), key, autoRepeat), taken);
        QCOMPARE(pace.speed(), speed);
        QCOMPARE(pace.paused(), paused);
        // Played to the end, a real tick is worth a whole slice of the script.
        QCOMPARE(pace.realTick(zidolom::GameClock::Ball, false).ticks == ReplayPace::kEndSlice,
                 toEnd);
    }

    // Left and Right go five seconds back and forward, never before the
    // start, held too; Home goes to the start once.
    void jumpKeysGoFiveSecondsOrToTheStart_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<qlonglong>("from");
        QTest::addColumn<qlonglong>("to");
        const int press = QEvent::KeyPress;
        QTest::newRow("left") << press << int(Qt::Key_Left) << false << 83'000LL << 78'000LL;
        // 3,000 less 5,000 would be -2,000, so the target stops at 0.
        QTest::newRow("left near the start")
            << press << int(Qt::Key_Left) << false << 3'000LL << 0LL;
        QTest::newRow("left held") << press << int(Qt::Key_Left) << true << 9'000LL << 4'000LL;
        QTest::newRow("right") << press << int(Qt::Key_Right) << false << 83'000LL << 88'000LL;
        QTest::newRow("home") << press << int(Qt::Key_Home) << false << 83'000LL << 0LL;
        // An expected -1 means no jump at all, which differs from a jump to 0.
        QTest::newRow("home held") << press << int(Qt::Key_Home) << true << 83'000LL << -1LL;
        QTest::newRow("right released")
            << int(QEvent::KeyRelease) << int(Qt::Key_Right) << false << 83'000LL << -1LL;
        QTest::newRow("up") << press << int(Qt::Key_Up) << false << 83'000LL << -1LL;
    }

    void jumpKeysGoFiveSecondsOrToTheStart() {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(qlonglong, from);
        QFETCH(qlonglong, to);
        const auto target = zidolom::replayJumpTarget(QEvent::Type(type), key, autoRepeat, from);
        // An empty target becomes -1, a value no real jump can give because targets stop at 0.
        QCOMPARE(target.value_or(-1), to);
    }

    void theCaptionTellsThePlaceAndWhatTheRecordedPlayerSaw_data() {
        QTest::addColumn<ReplayPlace>("place");
        QTest::addColumn<QString>("caption");
        const QString replay = QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka ");
        QTest::newRow("start") << ReplayPlace{0, 296'000} << replay + "0:00 / 4:56";
        QTest::newRow("fast") << ReplayPlace{83'999, 296'000, 1} << replay + "1:23 / 4:56 2×";
        QTest::newRow("paused at a pace")
            << ReplayPlace{83'000, 296'000, 2, true} << replay + "1:23 / 4:56 (pauza) 4×";
        QTest::newRow("slow from a pipe")
            << ReplayPlace{5'000, std::nullopt, -2} << replay + "0:05 ¼×";
        QTest::newRow("an hour") << ReplayPlace{3'725'000, 4'000'000}
                                 << replay + "1:02:05 / 1:06:40";
        QTest::newRow("name prompt")
            << ReplayPlace{61'000, 62'000, 0, false, RecordedBox::NamePrompt}
            << replay + "1:01 / 1:02 – igrač upisuje ime";
        QTest::newRow("message") << ReplayPlace{61'000, 62'000, 0, true, RecordedBox::Message}
                                 << replay + "1:01 / 1:02 (pauza) – igrač čita poruku";
        QTest::newRow("pipe cannot go back")
            << ReplayPlace{7'000, std::nullopt, 0, false, RecordedBox::None, true}
            << replay + "0:07 – snimka iz cijevi ne ide natrag";
        QTest::newRow("pipe cannot go on")
            << ReplayPlace{7'000, std::nullopt, 0, false, RecordedBox::None, false, true}
            << replay + "0:07 – snimka iz cijevi ne ide naprijed";
    }

    void theCaptionTellsThePlaceAndWhatTheRecordedPlayerSaw() {
        QFETCH(ReplayPlace, place);
        QFETCH(QString, caption);
        QCOMPARE(zidolom::replayCaption(place), caption);
    }
};

// Supplies a main without an application object, enough here because the tests handle only values
// and open no window.
QTEST_APPLESS_MAIN(ReplayKeysTest)
#include "replay_keys_test.moc"
