// What a paddle tick costs when it goes through the window's session: live,
// and while every event is being recorded.
#include <benchmark/benchmark.h>

#include "session/game_session.h"
#include "support/fake_game.h"
#include "support/fake_window.h"
#include "support/recording_session.h"

namespace zidolom {
namespace {

// Counts the recording's lines instead of writing them.
class CountedLines : public LineSink {
  public:
    void writeLine(const std::string&) override { ++lines; }
    void stop(const std::string&) override {}

    long long lines = 0;
};

// The paddle sweeps to and fro; a key turns it at each side.
void sweep(benchmark::State& state, GameSession& session, FakeWindow& window) {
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
    FakeWindow window;
    GameSession session(window.stage(), window.player(), LivePlay{});
    sweep(state, session, window);
}
BENCHMARK(BM_LivePaddleTick);

void BM_RecordedPaddleTick(benchmark::State& state) {
    FakeWindow window;
    RecordingSession<CountedLines> recorded(window);
    sweep(state, recorded.session, window);
    state.counters["lines"] = static_cast<double>(recorded.lines.lines);
}
BENCHMARK(BM_RecordedPaddleTick);

}  // namespace
}  // namespace zidolom
