// How long a jump through a replay takes: from its start to its end, which is
// also what a jump back near the end costs, since it plays the game again
// from its start.
#include <benchmark/benchmark.h>

#include <iostream>
#include <limits>
#include <string>

#include "session/game_session.h"
#include "session/solid_pictures.h"
#include "steady_recording.h"
#include "support/fake_window.h"
#include "system/script_stream.h"

namespace zidolom {
namespace {

std::unique_ptr<ScriptStream> opened(const std::string& path) {
    return std::move(std::get<std::unique_ptr<ScriptStream>>(openScript(path, std::cerr)));
}

void BM_JumpToTheEnd(benchmark::State& state) {
    const std::string path = steadyRecording(static_cast<int>(state.range(0))).string();
    long long played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FakeWindow window;
        ReplayedPlay mode;
        mode.script = opened(path);
        GameSession session(window.stage(), window.player(), std::move(mode));
        session.load(solidPictures());
        state.ResumeTiming();
        session.playTo(std::numeric_limits<long long>::max(), false);
        played = session.playTime();
        if (!session.replayEnded()) state.SkipWithError("the replay did not reach its end");
    }
    state.counters["played_min"] = static_cast<double>(played) / 60'000.0;
}
// Minutes of play: five, half an hour, an hour.
BENCHMARK(BM_JumpToTheEnd)->Arg(5)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidolom
