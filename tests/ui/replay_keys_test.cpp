#include <QTest>

#include "ui/replay_keys.h"

using zidolom::applyReplayKey;
using zidolom::ReplayPace;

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
        const int press = QEvent::KeyPress;
        const int release = QEvent::KeyRelease;
        QTest::newRow("plus") << press << int(Qt::Key_Plus) << false << true << 1 << false << false;
        QTest::newRow("minus") << press << int(Qt::Key_Minus) << false << true << -1 << false
                               << false;
        QTest::newRow("space") << press << int(Qt::Key_Space) << false << true << 0 << true
                               << false;
        QTest::newRow("end") << press << int(Qt::Key_End) << false << true << 0 << false << true;
        // Releases and a held key's repeats are taken from the game but change nothing.
        QTest::newRow("space released")
            << release << int(Qt::Key_Space) << false << true << 0 << false << false;
        QTest::newRow("space held")
            << press << int(Qt::Key_Space) << true << true << 0 << false << false;
        QTest::newRow("plus held")
            << press << int(Qt::Key_Plus) << true << true << 0 << false << false;
        // Every other key is left to the window, which keeps it from the replay.
        QTest::newRow("equals") << press << int(Qt::Key_Equal) << false << false << 0 << false
                                << false;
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
        QCOMPARE(applyReplayKey(pace, QEvent::Type(type), key, autoRepeat), taken);
        QCOMPARE(pace.speed(), speed);
        QCOMPARE(pace.paused(), paused);
        // Played to the end, a real tick is worth a whole slice of the script.
        QCOMPARE(pace.realTick(zidolom::GameClock::Ball, false).ticks == ReplayPace::kEndSlice,
                 toEnd);
    }
};

QTEST_APPLESS_MAIN(ReplayKeysTest)
#include "replay_keys_test.moc"
