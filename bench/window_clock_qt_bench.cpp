// How evenly the game clocks tick on a real event loop, and how much CPU the
// game window uses while a ball is in flight. Figures only; run it with
// QT_QPA_PLATFORM=offscreen where there is no display.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <algorithm>

#include "platform/qt_clock.h"
#include "ui/main_window.h"

namespace {

// Ticks a clock at the period in its argument and reports the real intervals.
void BM_ClockInterval(benchmark::State& state) {
    const auto period = static_cast<int32_t>(state.range(0));
    constexpr int kTicks = 100;
    double meanMs = 0;
    double worstMs = 0;
    for (auto _ : state) {
        zidolom::QtClock clock;
        QEventLoop loop;
        QElapsedTimer elapsed;
        qint64 last = 0;
        int ticks = 0;
        double worst = 0;
        QObject::connect(&clock, &zidolom::QtClock::tick, [&] {
            const qint64 now = elapsed.nsecsElapsed();
            if (ticks > 0) worst = std::max(worst, (now - last) / 1e6);
            last = now;
            if (++ticks == kTicks + 1) loop.quit();
        });
        clock.setPeriod(period);
        elapsed.start();
        clock.setEnabled(-1);
        loop.exec();
        const double total = elapsed.nsecsElapsed() / 1e9;
        state.SetIterationTime(total);
        meanMs = total * 1000.0 / (kTicks + 1);
        worstMs = worst;
    }
    state.counters["mean_interval_ms"] = meanMs;
    state.counters["worst_interval_ms"] = worstMs;
}
BENCHMARK(BM_ClockInterval)->Arg(8)->Arg(10)->Arg(12)->Arg(16)->UseManualTime()->Iterations(3);

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The whole window for two seconds: the paddle held moving, a ball in flight.
void BM_WindowCpu(benchmark::State& state) {
    zidolom::MainWindow window(QStringLiteral("/nonexistent"));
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
