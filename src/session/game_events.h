#pragma once

#include "engine/game.h"
#include "records/high_scores.h"
#include "script/script_command.h"

// Where the events of a script reach the game: the same handlers the window calls.
namespace zidolom {

// Whether the game's clock runs; a clock released by a closing game does not.
bool clockRuns(const Game& game, GameClock clock);

// One tick of the clock, only while it runs; returns whether it ticked.
bool deliverTick(Game& game, GameClock clock);

void deliverKey(Game& game, const script::Key& key);

// A menu command as a click; the record listing goes to the record table.
void deliverMenu(Game& game, HighScores& records, const script::Menu& menu);

}  // namespace zidolom
