// What a paddle tick costs when it goes through the window's session: live,
// and while every event is being recorded.
#include <benchmark/benchmark.h>

#include "fakes/counting_view.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_ports.h"
#include "fakes/memory_store.h"
#include "fakes/queued_random.h"
#include "fakes/recorded_messages.h"
#include "fakes/recording_cues.h"
#include "fakes/scripted_prompt.h"
#include "script/game_session.h"

namespace zidolom {
namespace {

// Counts the recording's lines instead of writing them.
class CountedLines : public LineSink {
  public:
    void writeLine(const std::string&) override { ++lines; }
    void stop(const std::string&) override {}

    long long lines = 0;
};

struct BenchWindow {
    WindowPorts ports() {
        return {ballClock, paddleClock, cues, random, store,
                prompt,    messages,    view, "/zid", [](GameClock) { return ClockReading{}; }};
    }

    FakeClock ballClock;
    FakeClock paddleClock;
    RecordingCues cues;
    QueuedRandom random;
    MemoryStore store;
    ScriptedPrompt prompt;
    RecordedMessages messages;
    CountingView view;
};

// The paddle sweeps to and fro; a key turns it at each side.
void sweep(benchmark::State& state, GameSession& session, BenchWindow& window) {
    session.load(solidPictures());
    session.key({true, 39});
    for (auto _ : state) {
        const int16_t x = session.game().state().intPaddleX;
        if (x >= 589) session.key({true, 37});
        if (x <= -3) session.key({true, 39});
        session.tick(GameClock::Paddle);
        window.view.changed.clear();
    }
}

void BM_LivePaddleTick(benchmark::State& state) {
    BenchWindow window;
    GameSession session(window.ports(), PlayMode{});
    sweep(state, session, window);
}
BENCHMARK(BM_LivePaddleTick);

void BM_RecordedPaddleTick(benchmark::State& state) {
    BenchWindow window;
    auto lines = std::make_unique<CountedLines>();
    CountedLines& counted = *lines;
    PlayMode mode;
    mode.recording = std::move(lines);
    GameSession session(window.ports(), std::move(mode));
    sweep(state, session, window);
    state.counters["lines"] = static_cast<double>(counted.lines);
}
BENCHMARK(BM_RecordedPaddleTick);

}  // namespace
}  // namespace zidolom
