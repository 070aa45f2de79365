// How evenly the game clocks tick: alone on a bare event loop, and as the game
// clocks of the running window with a ball in flight; and how much CPU the
// window uses in play. Figures only. Run it on a real display (see
// bench/window_cpu.py, which runs it under Xvfb with a window manager) or with
// QT_QPA_PLATFORM=offscreen where there is none.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include "ball_follower.h"
#include "menu_item.h"
#include "paint_intervals.h"
#include "platform/display_setup.h"
#include "platform/qt_clock.h"
#include "tick_intervals.h"
#include "ui/game_texts.h"
#include "ui/main_window.h"
#include "ui/playfield_widget.h"
#include "unbeatable_records.h"
#include "window_game.h"

namespace {

void reportSpread(benchmark::State& state, const std::string& prefix,
                  const TickIntervals& intervals) {
    state.counters[prefix + "median_ms"] = intervals.percentile(0.5);
    state.counters[prefix + "p99_ms"] = intervals.percentile(0.99);
    state.counters[prefix + "worst_ms"] = intervals.percentile(1.0);
}

// Ticks a lone clock at the period in its argument.
void BM_ClockInterval(benchmark::State& state) {
    const auto period = static_cast<int32_t>(state.range(0));
    constexpr int kIntervals = 200;
    TickIntervals intervals;
    for (auto _ : state) {
        zidolom::QtClock clock;
        QEventLoop loop;
        QElapsedTimer elapsed;
        intervals = TickIntervals();
        QObject::connect(&clock, &zidolom::QtClock::tick, [&] {
            intervals.tick();
            if (intervals.count() == kIntervals) loop.quit();
        });
        clock.setPeriod(period);
        elapsed.start();
        clock.setEnabled(-1);
        loop.exec();
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
    }
    reportSpread(state, "", intervals);
}
BENCHMARK(BM_ClockInterval)->Arg(8)->Arg(10)->Arg(12)->Arg(16)->UseManualTime()->Iterations(1);

const zidolom::QtClock& qtClock(const zidolom::Clock* clock) {
    return dynamic_cast<const zidolom::QtClock&>(*clock);
}

// Both game clocks of the shown window at the level in its argument (0 Lako:
// ball 16 ms, paddle 12 ms; 1 Normalno: 10 and 10; 2 Teško: 8 and 8), while a
// BallFollower keeps the ball in flight; and the times between the
// playfield's paints.
void BM_WindowClockInterval(benchmark::State& state) {
    constexpr int kIntervals = 500;
    const QString cues = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    zidolom::DesktopPorts ports(cues);
    const auto shown =
        zidolom::gameWindow(zidolom::desktopGamePorts(ports), zidolom::LivePlay{}, {});
    zidolom::MainWindow& window = *shown;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window never became active");
        return;
    }
    menuItem(window, zidolom::texts::levelItem(state.range(0)).toUtf8().constData())->trigger();
    BallFollower follower(window);
    PaintIntervals painted(*window.centralWidget()->findChild<zidolom::PlayfieldWidget*>());
    TickIntervals ball;
    TickIntervals paddle;
    int servesSeen = 0;
    QEventLoop loop;
    const auto noteTick = [&](TickIntervals& intervals, bool followsOn) {
        intervals.tick(followsOn);
        if (ball.count() >= kIntervals && paddle.count() >= kIntervals) loop.quit();
    };
    // A serve restarts the ball clock: the wait before it is no interval.
    QObject::connect(&qtClock(window.game().BallTimer()), &zidolom::QtClock::tick, [&] {
        noteTick(ball, follower.serves() == servesSeen);
        servesSeen = follower.serves();
    });
    QObject::connect(&qtClock(window.game().PaddleTimer()), &zidolom::QtClock::tick,
                     [&] { noteTick(paddle, true); });
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        loop.exec();
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
    }
    state.counters["ball_period_ms"] = qtClock(window.game().BallTimer()).period();
    reportSpread(state, "ball_", ball);
    state.counters["paddle_period_ms"] = qtClock(window.game().PaddleTimer()).period();
    reportSpread(state, "paddle_", paddle);
    reportSpread(state, "paint_", painted.intervals());
}
BENCHMARK(BM_WindowClockInterval)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The whole window for two seconds: the paddle held moving, a ball in flight.
void BM_WindowCpu(benchmark::State& state) {
    zidolom::DesktopPorts ports(QStringLiteral("/nonexistent"));
    const auto shown =
        zidolom::gameWindow(zidolom::desktopGamePorts(ports), zidolom::LivePlay{}, {});
    zidolom::MainWindow& window = *shown;
    window.show();
    double share = 0;
    for (auto _ : state) {
        QTest::keyClick(&window, Qt::Key_F5);
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyPress(&window, Qt::Key_Left);
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(2000);
        share = (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
        QTest::keyRelease(&window, Qt::Key_Left);
        state.SetIterationTime(wall.nsecsElapsed() / 1e9);
    }
    state.counters["cpu_percent"] = share * 100;
}
BENCHMARK(BM_WindowCpu)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    // The windows play whole games: their records go to a store of their own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Connected to the display as the game is.
    zidolom::prepareDisplayConnection();
    QApplication app(argc, argv);
    presetUnbeatableRecords();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
