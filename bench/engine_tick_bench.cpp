// What one game clock tick costs the engine, ball and paddle.
#include <benchmark/benchmark.h>

#include "support/counting_records.h"
#include "support/fake_game.h"

namespace zidolom {
namespace {

// Keeps a ball in flight: serves again after a lost ball, starts a new game
// when none are left; the paddle sweeps to and fro.
void BM_BallTick(benchmark::State& state) {
    CountingRecords records;
    FakeGame fakes(records);
    Game& game = fakes.game;
    game.Form_Load(solidPictures());
    for (auto _ : state) {
        if (!fakes.ballClock.isRunning()) {
            if (game.state().intBalls == 0) game.mnuNewGame_Click();
            game.Form_KeyDown(13);
        }
        game.BallTimer_Timer();
        fakes.view.changed.clear();
    }
    state.counters["walls"] = game.state().intRows;
}
BENCHMARK(BM_BallTick);

void BM_PaddleTick(benchmark::State& state) {
    CountingRecords records;
    FakeGame fakes(records);
    Game& game = fakes.game;
    game.Form_Load(solidPictures());
    game.Form_KeyDown(39);
    for (auto _ : state) {
        const int16_t x = game.state().intPaddleX;
        if (x >= 589) game.Form_KeyDown(37);
        if (x <= -3) game.Form_KeyDown(39);
        game.PaddleTimer_Timer();
        fakes.view.changed.clear();
    }
}
BENCHMARK(BM_PaddleTick);

void BM_NewGame(benchmark::State& state) {
    CountingRecords records;
    FakeGame fakes(records);
    fakes.game.Form_Load(solidPictures());
    for (auto _ : state) {
        fakes.game.mnuNewGame_Click();
        fakes.view.changed.clear();
    }
}
BENCHMARK(BM_NewGame);

}  // namespace
}  // namespace zidolom
