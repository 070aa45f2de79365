/*
 * Checks how QtClock starts, stops, changes period and is released, by counting the ticks it
 * delivers under a running event loop. A test builds a clock, hangs a TickCounter on its tick
 * signal, sets a period and enables it, then spins events and compares counts. An action given to
 * the counter runs inside the tick, which is how stopping, releasing and nested loops are tried
 * from within a handler. Ticks arrive only while events are processed, so sleeping the thread
 * makes one fall due without delivering it.
 */
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

#include "platform/qt_clock.h"

using zidolom::QtClock;

namespace {

// running() reports the same two values: -1 for a started clock and 0 for a stopped one.
constexpr int16_t kStart = -1;
constexpr int16_t kStop = 0;

// Counts a clock's ticks and runs an optional action inside each one.
class TickCounter {
  public:
    // The connection names no receiver object, so it lasts until the clock is destroyed. No events
    // may be processed once the counter is gone while its clock still lives.
    explicit TickCounter(QtClock& clock) {
        QObject::connect(&clock, &QtClock::tick, [this] { onTick(); });
    }

    int ticks = 0;
    // Number of onTick calls now on the stack; deepest keeps its peak, so 1 means no tick arrived
    // inside another.
    int depth = 0;
    int deepest = 0;
    std::function<void()> action;

  private:
    void onTick() {
        // Counted before the action runs, so the action sees the number of its own tick, 1 for the
        // first.
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (action) action();
        --depth;
    }
};

// Lets the event loop run for a while, ticks included.
void runEvents(int milliseconds) {
    QTest::qWait(milliseconds);
}

// Runs a nested event loop, as a modal dialog inside a tick handler would.
void runNestedLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Unscoped, so its values convert to the int column of the test data without registering a type
// with Qt.
enum ClockChange { None, Restart, NewPeriod };

void changeClock(QtClock& clock, int change) {
    if (change == Restart) {
        clock.setEnabled(kStop);
        clock.setEnabled(kStart);
    } else if (change == NewPeriod) {
        // Must differ from the 5 ms the test sets, so the clock sees a real change rather than a
        // repeated period.
        clock.setPeriod(3);
    }
}

}  // namespace

class QtClockTest : public QObject {
    Q_OBJECT

  private slots:
    // The mode and subordinate value the game gives first start nothing.
    void newClockStandsStoppedWhateverItsSettings() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setMode(1);
        clock.setSubordinateValue(2);
        clock.setPeriod(10);
        QCOMPARE(clock.running(), int16_t{0});
        runEvents(100);
        QCOMPARE(counter.ticks, 0);
        QCOMPARE(clock.period(), 10);
    }

    void startedClockTicksAgainAndAgainUntilStopped() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setPeriod(10);
        clock.setEnabled(kStart);
        QCOMPARE(clock.running(), int16_t{-1});
        runEvents(200);
        // Nominally 200 / 10 = 20 ticks; asking for 3 proves repetition and leaves room for a slow
        // machine.
        QVERIFY2(counter.ticks >= 3, qPrintable(QString::number(counter.ticks)));

        clock.setEnabled(kStop);
        QCOMPARE(clock.running(), int16_t{0});
        const int atStop = counter.ticks;
        runEvents(100);
        QCOMPARE(counter.ticks, atStop);
    }

    void clockStartedBeforeItsPeriodTicksOnceItHasOne_data() {
        QTest::addColumn<int>("placeholderPeriod");
        QTest::newRow("no period yet") << 0;
        QTest::newRow("negative period") << -5;
    }

    void clockStartedBeforeItsPeriodTicksOnceItHasOne() {
        QFETCH(int, placeholderPeriod);
        QtClock clock;
        TickCounter counter(clock);
        clock.setEnabled(kStart);
        // A row value of 0 leaves setPeriod uncalled, while -5 is passed on; both must leave the
        // clock running yet silent.
        if (placeholderPeriod != 0) clock.setPeriod(placeholderPeriod);
        QCOMPARE(clock.running(), int16_t{-1});
        runEvents(50);
        QCOMPARE(counter.ticks, 0);

        clock.setPeriod(10);
        QTRY_VERIFY(counter.ticks >= 3);
    }

    void stopInsideTheTickHandlerEndsTheTicks() {
        QtClock clock;
        TickCounter counter(clock);
        counter.action = [&clock] { clock.setEnabled(kStop); };
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        QTRY_COMPARE(counter.ticks, 1);
        runEvents(100);
        QCOMPARE(counter.ticks, 1);
        QCOMPARE(clock.running(), int16_t{0});
    }

    void stopAfterATickFellDueDeliversNoTick() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        // Blocks the thread without processing events, so the 5 ms wait runs out with its tick
        // still undelivered.
        QThread::msleep(50);
        clock.setEnabled(kStop);
        runEvents(100);
        QCOMPARE(counter.ticks, 0);
    }

    // Two clocks fall due together; the handler that runs first stops both, so
    // the other must not deliver the tick it already had due.
    void stopFromAnotherClocksTickDropsTheDueTick() {
        QtClock first;
        QtClock second;
        TickCounter firstCounter(first);
        TickCounter secondCounter(second);
        const auto stopBoth = [&] {
            first.setEnabled(kStop);
            second.setEnabled(kStop);
        };
        firstCounter.action = stopBoth;
        secondCounter.action = stopBoth;
        for (QtClock* clock : {&first, &second}) {
            clock->setPeriod(5);
            clock->setEnabled(kStart);
        }
        QThread::msleep(50);
        runEvents(100);
        // Either clock may be served first, so only the sum is fixed.
        QCOMPARE(firstCounter.ticks + secondCounter.ticks, 1);
    }

    // A tick handler that opens a modal box runs a nested event loop; the
    // clock may even be restarted or given a period before the box opens.
    void tickHandlerWithNestedEventLoopIsNotReentered_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("clock left alone") << int{ClockChange::None};
        QTest::newRow("clock stopped and started") << int{ClockChange::Restart};
        QTest::newRow("new period") << int{ClockChange::NewPeriod};
    }

    void tickHandlerWithNestedEventLoopIsNotReentered() {
        QFETCH(int, change);
        QtClock clock;
        TickCounter counter(clock);
        bool longTickDone = false;
        counter.action = [&] {
            // Only the first tick is long; later ones return at once so the clock can go on to the
            // 4 ticks awaited below.
            if (counter.ticks > 1) return;
            changeClock(clock, change);
            runNestedLoop(100);
            longTickDone = true;
        };
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        while (!longTickDone) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Ticks that fell due during the nested loop are dropped, not replayed.
        QCOMPARE(counter.ticks, 1);
        // One pass may deliver one pending tick, giving 1 + 1 = 2. Replaying the roughly 100 / 5 =
        // 20 missed ones would exceed that.
        QCoreApplication::processEvents();
        QVERIFY(counter.ticks <= 2);

        QTRY_VERIFY(counter.ticks >= 4);
        QCOMPARE(counter.deepest, 1);
    }

    void releasedClockNeverTicksAndIgnoresEveryCall() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setMode(1);
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        QTRY_VERIFY(counter.ticks >= 1);
        clock.setEnabled(kStop);
        clock.release();
        clock.release();
        const int atRelease = counter.ticks;

        clock.setMode(7);
        clock.setSubordinateValue(7);
        clock.setPeriod(3);
        clock.setEnabled(kStart);
        QCOMPARE(clock.running(), int16_t{0});
        runEvents(100);
        QCOMPARE(counter.ticks, atRelease);
        // Still 5, not 3, because setPeriod after release is ignored.
        QCOMPARE(clock.period(), 5);
    }

    void releaseInsideTheTickHandlerEndsTheTicks() {
        QtClock clock;
        TickCounter counter(clock);
        counter.action = [&clock] { clock.release(); };
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        QTRY_COMPARE(counter.ticks, 1);
        runEvents(100);
        QCOMPARE(counter.ticks, 1);
    }

    void shorterPeriodAppliesFromTheNextTick() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setPeriod(1000);
        clock.setEnabled(kStart);
        clock.setPeriod(10);
        // The limit lies below the first 1000 ms period, so ticks seen in time can only come from
        // the new one.
        QTRY_VERIFY_WITH_TIMEOUT(counter.ticks >= 3, 900);
    }

    void longerPeriodAppliesFromTheNextTick() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setPeriod(5);
        clock.setEnabled(kStart);
        QTRY_VERIFY(counter.ticks >= 1);
        clock.setPeriod(1000);
        const int atChange = counter.ticks;
        // 300 ms would hold about 60 ticks of the old period but lies well inside the new one.
        runEvents(300);
        QCOMPARE(counter.ticks, atChange);
    }

    // Selecting the same difficulty again or starting a running clock must
    // not restart its wait: done more often than the period, the clock would
    // then never tick at all.
    void restartingARunningClockKeepsItsRhythm() {
        QtClock clock;
        TickCounter counter(clock);
        clock.setPeriod(30);
        clock.setEnabled(kStart);
        QTimer nagger;
        QObject::connect(&nagger, &QTimer::timeout, [&clock] {
            clock.setEnabled(kStart);
            clock.setPeriod(30);
        });
        // About ten calls fall into each 30 ms period; if they restarted the wait, the count would
        // stay at 0.
        nagger.start(3);
        QTRY_VERIFY_WITH_TIMEOUT(counter.ticks >= 3, 2000);
    }
};

// Supplies a QCoreApplication, and with it the event loop, without needing a display.
QTEST_GUILESS_MAIN(QtClockTest)
#include "qt_clock_test.moc"
