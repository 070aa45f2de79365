#include <utility>

#include "engine/game.h"

namespace zidolom {

namespace {

ClockSnapshot clockOf(const Clock* timer, int32_t period) {
    if (timer == nullptr) return {};
    return {true, timer->running() == -1, period};
}

// The clock as the game's load and level left it, or none where the game had let it go.
Clock* restored(Clock& clock, const ClockSnapshot& snapshot) {
    if (!snapshot.held) return nullptr;
    clock.setMode(1);
    clock.setSubordinateValue(2);
    clock.setPeriod(snapshot.period);
    clock.setEnabled(snapshot.running ? -1 : 0);
    return &clock;
}

}  // namespace

GameSnapshot Game::snapshot() const {
    return {st_, controls_, field_.snapshot(), clockOf(BallTimer_, periods_.ball),
            clockOf(PaddleTimer_, periods_.paddle)};
}

void Game::restore(const GameSnapshot& snapshot) {
    st_ = snapshot.state;
    controls_ = snapshot.controls;
    field_.restore(snapshot.field);
    BallTimer_ = restored(ports_.ballClock, snapshot.ballClock);
    PaddleTimer_ = restored(ports_.paddleClock, snapshot.paddleClock);
    periods_ = {snapshot.ballClock.period, snapshot.paddleClock.period};
    ports_.view.controlsChanged();
}

}  // namespace zidolom
