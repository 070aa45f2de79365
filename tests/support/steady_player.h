#pragma once

#include "session/line_sink.h"

namespace zidolom {

// Ball ticks in a minute of play at the middle level (10 ms a tick).
inline constexpr int kTicksAMinute = 6000;

// A player who serves, keeps the paddle under the ball and starts a new game
// when the last ball is lost, in a recorded game whose clocks are moved by
// hand: the lines the game writes for minutes of play, in a fraction of the time.
void recordSteadyPlay(int minutes, LineSink& recording);

}  // namespace zidolom
