// Cost of one PlayCue call, which runs inside the ball tick. Run it plain for a
// machine without sound output, or through tests/sound/with_pulse.sh to include
// a real sound server.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/qt_cue_player.h"

namespace {

QTemporaryDir& cueDir() {
    static QTemporaryDir dir;
    return dir;
}

std::string cuePath(const char* name) {
    return cueDir().filePath(name).toStdString();
}

// A 100 ms tone followed by 80 ms of silence, 16-bit mono at 44100 Hz.
void writeWave(const QString& path) {
    constexpr int rate = 44100;
    constexpr int samples = rate * 180 / 1000;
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
    for (int i = 0; i < samples; ++i) {
        out << qint16(i < rate / 10 ? ((i / 50) % 2 ? 8000 : -8000) : 0);
    }
}

void writeGarbage(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(4096, '\x5a'));
}

void playOne(benchmark::State& state, const char* name) {
    const std::string path = cuePath(name);
    zidolom::QtCuePlayer player({path});
    for (auto _ : state) {
        player.PlayCue(path);
        QCoreApplication::processEvents();
    }
}

// Only the call itself, as the ball tick sees it; the event loop runs untimed.
void BM_PlayCueCallOnly(benchmark::State& state) {
    const std::string path = cuePath("2.dat");
    zidolom::QtCuePlayer player({path});
    for (auto _ : state) {
        player.PlayCue(path);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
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

BENCHMARK(BM_PlayCueMissingFile);
BENCHMARK(BM_PlayCueGarbageFile);
BENCHMARK(BM_PlayCueWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayCueCallOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    writeWave(cueDir().filePath("2.dat"));
    writeGarbage(cueDir().filePath("3.dat"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
