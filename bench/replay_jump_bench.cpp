// How long a jump through a replay takes, anywhere back or forward in a
// steady player's game, from the snapshots the check kept and, as before
// there were any, by playing the game again from its start; and how long a
// replay opened at a moment near the end takes to show it (--from).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "session/game_session.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "steady_recording.h"
#include "support/fake_window.h"
#include "system/script_stream.h"

namespace zidolom {
namespace {

std::unique_ptr<ScriptStream> opened(const std::string& path) {
    return std::move(std::get<std::unique_ptr<ScriptStream>>(openScript(path, std::cerr)));
}

// A game of that many minutes, checked once as --replay checks it, keeping snapshots.
struct Checked {
    std::string path;
    RecordingCheck check;
};

const Checked& checked(int minutes) {
    static std::map<int, Checked> done;
    auto found = done.find(minutes);
    if (found == done.end()) {
        const std::string path = steadyRecording(minutes).string();
        found = done.emplace(minutes, Checked{path, checkRecording(*opened(path), solidPictures())})
                    .first;
    }
    return found->second;
}

// A replay in the window of the checked game, with the check's snapshots or without.
struct Viewer {
    Viewer(const Checked& game, bool withSnapshots, std::optional<long long> from = std::nullopt) {
        ReplayedPlay mode;
        mode.script = opened(game.path);
        mode.length = game.check.playTime;
        if (withSnapshots) mode.snapshots = game.check.snapshots;
        mode.from = from;
        session.emplace(window.stage(), window.player(), std::move(mode));
    }
    FakeWindow window;
    std::optional<GameSession> session;
};

// Jumps to moments drawn at random over the whole game, each back or forward
// from where the last one landed.
void jumpAnywhere(benchmark::State& state, bool withSnapshots) {
    const Checked& game = checked(static_cast<int>(state.range(0)));
    const long long length = game.check.playTime;
    Viewer viewer(game, withSnapshots);
    viewer.session->load(solidPictures());
    std::mt19937_64 dice(1);
    double worst = 0;
    for (auto _ : state) {
        const auto ms = static_cast<long long>(dice() % static_cast<unsigned long long>(length));
        const auto start = std::chrono::steady_clock::now();
        if (!viewer.session->playTo(ms, false)) state.SkipWithError("the jump was refused");
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst;
    state.counters["game_h"] = static_cast<double>(length) / 3.6e6;
    if (withSnapshots) {
        state.counters["snapshots"] = static_cast<double>(game.check.snapshots->count());
        state.counters["spacing_s"] =
            static_cast<double>(game.check.snapshots->spacingMs()) / 1000.0;
    }
}

void BM_JumpAnywhere(benchmark::State& state) {
    jumpAnywhere(state, true);
}
void BM_JumpAnywhereFromTheStart(benchmark::State& state) {
    jumpAnywhere(state, false);
}
// Minutes of play: an hour and ten hours.
BENCHMARK(BM_JumpAnywhere)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpAnywhereFromTheStart)
    ->Arg(60)
    ->Arg(600)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A replay opened a minute before the end of the game (--from 9:59:00 in a
// ten-hour game), from its load until it shows that moment.
void openNearTheEnd(benchmark::State& state, bool withSnapshots) {
    const Checked& game = checked(static_cast<int>(state.range(0)));
    const long long from = game.check.playTime - 60'000;
    for (auto _ : state) {
        state.PauseTiming();
        Viewer viewer(game, withSnapshots, from);
        state.ResumeTiming();
        viewer.session->load(solidPictures());
        if (viewer.session->playTime() < from) state.SkipWithError("it did not get there");
    }
}

void BM_OpenAMinuteBeforeTheEnd(benchmark::State& state) {
    openNearTheEnd(state, true);
}
void BM_OpenAMinuteBeforeTheEndFromTheStart(benchmark::State& state) {
    openNearTheEnd(state, false);
}
BENCHMARK(BM_OpenAMinuteBeforeTheEnd)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAMinuteBeforeTheEndFromTheStart)
    ->Arg(600)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidolom
