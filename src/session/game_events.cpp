/*
 * Passes script events to the game's handlers, with ticks held back while their clock is stopped.
 */
#include "session/game_events.h"

namespace zidolom {

bool clockRuns(const Game& game, GameClock clock) {
    const Clock* timer = clock == GameClock::Ball ? game.BallTimer() : game.PaddleTimer();
    // A released clock is null and counts as stopped; of the running values only -1 means on.
    return timer != nullptr && timer->running() == -1;
}

bool deliverTick(Game& game, GameClock clock) {
    // The handler itself is called directly, so this check is what keeps a stopped clock from
    // ticking.
    if (!clockRuns(game, clock)) return false;
    clock == GameClock::Ball ? game.BallTimer_Timer() : game.PaddleTimer_Timer();
    return true;
}

void deliverKey(Game& game, const script::Key& key) {
    key.down ? game.Form_KeyDown(key.code) : game.Form_KeyUp(key.code);
}

void deliverMenu(Game& game, HighScores& records, const script::Menu& menu) {
    switch (menu.item) {
        case script::Menu::NewGame:
            return game.mnuNewGame_Click();
        case script::Menu::Level:
            return game.mnuLevel_Click(menu.level);
        case script::Menu::HighScore:
            return records.ShowHighScores(game.state());
        case script::Menu::Sound:
            return game.mnuSound_Click();
    }
}

}  // namespace zidolom
