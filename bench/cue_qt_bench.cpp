// What sound costs the game. Google Benchmark times PlayCue, which runs inside
// the ball tick; then, with a sound server, the bench prints the cue delay as
// the server reports it and the CPU used while no cue plays. Run it through
// the test server for the server figures:
//   sh tests/sound/with_pulse.sh build/bench/cue_qt_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "sound/openal_cue_player.h"
#include "sound/openal_output.h"

namespace {

QTemporaryDir& cueDir() {
    static QTemporaryDir dir;
    return dir;
}

std::string cuePath(const char* name) {
    return cueDir().filePath(name).toStdString();
}

// Every cue plays the same file.
zidolom::CueFiles allCues(const char* name) {
    const std::string path = cuePath(name);
    return {path, path, path, path};
}

// An output on the server, once its own thread has opened it; false without one.
bool opens(zidolom::OpenAlOutput& output) {
    return QTest::qWaitFor([&] { return output.isOpen() || output.failed(); }, 10000) &&
           output.isOpen();
}

// A player whose output has opened (or found none).
void letOpen(zidolom::OpenAlCuePlayer& player) {
    for (int tries = 0; tries < 20; ++tries) {
        player.PlayCue(zidolom::Cue::LostBall);
        QTest::qWait(100);
    }
}

// A square-wave tone of the given length, 16-bit mono at 44100 Hz.
void writeWave(const QString& path, int milliseconds) {
    constexpr int rate = 44100;
    const int samples = rate * milliseconds / 1000;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i) out << qint16((i / 50) % 2 ? 8000 : -8000);
}

void writeGarbage(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(4096, '\x5a'));
}

void playOne(benchmark::State& state, const char* name) {
    zidolom::OpenAlCuePlayer player(allCues(name));
    letOpen(player);
    for (auto _ : state) {
        player.PlayCue(zidolom::Cue::LostBall);
        QCoreApplication::processEvents();
    }
}

// Only the call itself, as the ball tick sees it; the event loop runs untimed.
void BM_PlayCueCallOnly(benchmark::State& state) {
    zidolom::OpenAlCuePlayer player(allCues("2.dat"));
    letOpen(player);
    for (auto _ : state) {
        player.PlayCue(zidolom::Cue::LostBall);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The first cue after a quiet spell also wakes the paused output.
void BM_PlayWakingPausedOutput(benchmark::State& state) {
    zidolom::OpenAlOutput output(allCues("2.dat"));
    if (!opens(output)) {
        state.SkipWithError("no sound output");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        output.pause();
        state.ResumeTiming();
        output.play(0);
    }
}

// Pausing is asked on the game's thread too, once the output has been quiet for a moment.
void BM_PauseQuietOutput(benchmark::State& state) {
    zidolom::OpenAlOutput output(allCues("2.dat"));
    if (!opens(output)) {
        state.SkipWithError("no sound output");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        output.play(0);
        QTest::qWait(300);
        state.ResumeTiming();
        output.pause();
    }
}

void BM_PlayCueMissingFile(benchmark::State& state) {
    playOne(state, "missing.dat");
}
void BM_PlayCueGarbageFile(benchmark::State& state) {
    playOne(state, "3.dat");
}
void BM_PlayCueWave(benchmark::State& state) {
    playOne(state, "2.dat");
}

BENCHMARK(BM_PlayCueMissingFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayCueGarbageFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayCueWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayCueCallOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayWakingPausedOutput)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_PauseQuietOutput)->Unit(benchmark::kMicrosecond)->Iterations(10);

// What `pactl list sink-inputs` says; false without pactl or a server.
bool sinkInputs(QString* report) {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0) return false;
    *report = QString::fromUtf8(pactl.readAllStandardOutput());
    return true;
}

double usecField(const QString& report, const char* name) {
    const QRegularExpression field(QLatin1String(name) + QStringLiteral(": (\\d+) usec"));
    const QRegularExpressionMatch match = field.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() / 1000 : -1;
}

// CPU time of all threads of a process so far, in nanoseconds; -1 where unknown.
qint64 cpuNanoseconds(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists()) return -1;
    qint64 total = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readLine().split(' ')[0].toLongLong();
    }
    return total;
}

// Share of one core used by this process and by the sound server over `seconds`.
void printCpu(const char* what, int seconds) {
    const qint64 self = QCoreApplication::applicationPid();
    const qint64 server = qEnvironmentVariableIntValue("ZIDOLOM_PULSE_PID");
    const qint64 selfBefore = cpuNanoseconds(self);
    const qint64 serverBefore = cpuNanoseconds(server);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ns = static_cast<double>(wall.nsecsElapsed());
    std::printf("%-44s game %.3f %% of a core, sound server %.3f %%\n", what,
                100.0 * static_cast<double>(cpuNanoseconds(self) - selfBefore) / ns,
                100.0 * static_cast<double>(cpuNanoseconds(server) - serverBefore) / ns);
}

void printServerFigures() {
    QString report;
    if (!sinkInputs(&report)) {
        std::printf("no sound server (or no pactl): no cue delay or idle figures\n");
        return;
    }
    printCpu("no player at all:", 5);
    {
        zidolom::OpenAlCuePlayer player(allCues("long.dat"));
        letOpen(player);
        QTest::qWait(2500);
        std::vector<double> buffer;
        for (int round = 0; round < 7; ++round) {
            player.PlayCue(zidolom::Cue::LostBall);
            QTest::qWait(300);
            sinkInputs(&report);
            buffer.push_back(usecField(report, "Buffer Latency"));
            std::printf("cue delay as the server reports it: queued ahead %.1f ms, sink %.1f ms\n",
                        buffer.back(), usecField(report, "Sink Latency"));
        }
        std::sort(buffer.begin(), buffer.end());
        std::printf(
            "cue delay over %zu cues: median %.1f ms, most %.1f ms queued ahead of the "
            "sound server\n",
            buffer.size(), buffer[buffer.size() / 2], buffer.back());
        QTest::qWait(2500);
        sinkInputs(&report);
        const bool corked = report.contains(QStringLiteral("Corked: yes"));
        std::printf("after the cue: the game's stream is %s\n", corked ? "corked" : "NOT corked");
        printCpu("no cue playing (output paused):", 5);
    }
    // Nothing pauses an output without its player: after the cue it is fed silence.
    zidolom::OpenAlOutput running(allCues("long.dat"));
    if (opens(running)) running.play(0);
    printCpu("for comparison, an output kept running:", 5);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    writeWave(cueDir().filePath("2.dat"), 100);
    writeWave(cueDir().filePath("long.dat"), 2000);
    writeGarbage(cueDir().filePath("3.dat"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printServerFigures();
    return 0;
}
