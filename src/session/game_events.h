#pragma once

#include "engine/game.h"
#include "records/high_scores.h"
#include "script/script_command.h"

// Where the events of a script reach the game: the same handlers the window calls.
namespace zidolom {

// Whether the game's clock runs; a clock released by a closing game does not.
inline bool clockRuns(const Game& game, GameClock clock) {
    const Clock* timer = clock == GameClock::Ball ? game.BallTimer() : game.PaddleTimer();
    return timer != nullptr && timer->running() == -1;
}

// One tick of the clock, only while it runs; returns whether it ticked.
inline bool deliverTick(Game& game, GameClock clock) {
    if (!clockRuns(game, clock)) return false;
    clock == GameClock::Ball ? game.BallTimer_Timer() : game.PaddleTimer_Timer();
    return true;
}

void deliverKey(Game& game, const script::Key& key);

// A menu command as a click; the record listing goes to the record table.
void deliverMenu(Game& game, HighScores& records, const script::Menu& menu);

}  // namespace zidolom
